// A started main window with a folder of its own for the files of a test, the file
// dialogs answered by the test, and the keys held as the test says.
#pragma once

#include "BoardFixture.h"

#include "KeyboardState.h"
#include "u_FileDialogs.h"
#include "u_FilePanel.h"
#include "u_InOut.h"
#include "u_Life.h"

#include <QAction>
#include <QFileDialog>
#include <QTemporaryDir>

#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

inline const std::string GliderText = "#Life 1.05\r\n.*\r\n..*\r\n***\r\n";

class THeldKeys : public TKeyboardState {
  public:
    bool Ctrl = false;
    bool IsDown(TModifierKey Key) const override { return Key == TModifierKey::Ctrl && Ctrl; }
};

class FileTest : public BoardTest {
  protected:
    QTemporaryDir Folder;
    THeldKeys Keys;
    // What the dialogs were asked: the dialog's object name and its start folder.
    std::vector<std::pair<QString, QString>> Asked;
    // The answer to the next dialogs; an empty name cancels.
    TFileChoice NextChoice;

    void SetUp() override {
        BoardTest::SetUp();
        SetKeyboardState(&Keys);
        SetFileDialogAnswer([this](QFileDialog& Dialog, TFileChoice& Choice) {
            Asked.emplace_back(Dialog.objectName(), Dialog.directory().absolutePath());
            Choice = NextChoice;
            return !Choice.FileName.empty();
        });
    }
    void TearDown() override {
        SetFileDialogAnswer({});
        SetKeyboardState(nullptr);
        BoardTest::TearDown();
    }

    std::string Path(const std::string& Name) const {
        return Folder.filePath(QString::fromStdString(Name)).toStdString();
    }
    std::string Write(const std::string& Name, const std::string& Text = GliderText) const {
        std::ofstream(Path(Name), std::ios::binary) << Text;
        return Path(Name);
    }
    static std::string Read(const std::string& File) {
        std::ifstream In(File, std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }
    void Trigger(const char* Name) { Find<QAction>(Name)->trigger(); }
    void Choose(const std::string& File, int FilterIndex = 1) { NextChoice = {File, FilterIndex}; }

    // The live cells, from the top-left of the smallest rectangle around them.
    static std::set<std::tuple<int, int, int>> Shape() {
        std::set<std::tuple<int, int, int>> Cells;
        if (Board->Population == 0) return Cells;
        const TRect R = Board->PatternRect();
        for (int32_t X = R.Left; X <= R.Right; ++X)
            for (int32_t Y = R.Top; Y <= R.Bottom; ++Y)
                if (const TCellState State = Board->GetCell(X, Y))
                    Cells.insert({X - R.Left, Y - R.Top, State});
        return Cells;
    }
    static void PlaceGlider() { Live({{0, -1}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}); }
};
