// The engine fixture with the pattern reader and a private folder for fixture files.
#pragma once

#include "EngineFixture.h"
#include "u_InOut.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class PatternFixture : public EngineFixture {
  protected:
    std::unique_ptr<TInOut> OwnInOut;
    std::filesystem::path Dir;

    void SetUp() override {
        EngineFixture::SetUp();
        OwnInOut = std::make_unique<TInOut>();
        InOut = OwnInOut.get();
        const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process number keeps two runs of the suite at once (two builds) apart.
        std::string Name = "tessra_" + std::string(Info->test_suite_name()) + "_" + Info->name() + "_" +
                           std::to_string(getpid());
        for (char& C : Name)
            if (C == '/') C = '_';
        Dir = std::filesystem::temp_directory_path() / Name;
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
    }

    void TearDown() override {
        std::filesystem::remove_all(Dir);
        InOut = nullptr;
        OwnInOut.reset();
        EngineFixture::TearDown();
    }

    // Writes Bytes as the file Name in the private folder; returns its path.
    std::string WriteFile(const std::string& Name, const std::string& Bytes) {
        const std::string Path = (Dir / Name).string();
        std::ofstream(Path, std::ios::binary) << Bytes;
        return Path;
    }

    // Writes the lines, each ended by a carriage return and a line feed.
    std::string WriteLines(const std::string& Name, const TTextLines& Lines) {
        return WriteFile(Name, Lines.Joined());
    }

    // The cells of the reader's buffer, in the order read.
    std::vector<TCellRec> BufferCells() const {
        return {InOut->Cells.begin() + 1, InOut->Cells.begin() + 1 + InOut->CellCount};
    }

    void EmptyBuffer() {
        InOut->Cells.clear();
        InOut->CellCount = 0;
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> Texts;
        for (const auto& B : Boxes.Shown)
            Texts.push_back(B.Text);
        return Texts;
    }
};

// The lines as strings, for the tests that look at them one by one.
inline std::vector<std::string> LinesOf(const TTextLines& Lines) {
    return {Lines.begin(), Lines.end()};
}

inline void PrintTo(const TTextLines& Lines, std::ostream* Out) {
    *Out << ::testing::PrintToString(LinesOf(Lines));
}

inline bool operator==(const TCellRec& A, const TCellRec& B) {
    return A.x == B.x && A.y == B.y && A.State == B.State;
}

inline std::ostream& operator<<(std::ostream& Out, const TCellRec& C) {
    return Out << "(" << C.x << "," << C.y << ":" << int(C.State) << ")";
}
