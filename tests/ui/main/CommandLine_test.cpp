// The program's own options, asked from a terminal: answered without a display.
#include "VersionInfo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
struct TAnswer {
    std::string Out;
    int Status;
};

// The program with Argument and no display, its standard output and exit status.
TAnswer RunProgram(const std::string& Argument) {
    const std::string Command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" TESSRA_PROGRAM
                                "' " +
                                Argument + " 2>/dev/null";
    FILE* Pipe = popen(Command.c_str(), "r");
    TAnswer Answer;
    char Buffer[256];
    while (std::fgets(Buffer, sizeof Buffer, Pipe))
        Answer.Out += Buffer;
    Answer.Status = pclose(Pipe);
    return Answer;
}
} // namespace

TEST(CommandLine, HelpAndVersionAnswerAndEnd) {
    const TAnswer Help = RunProgram("--help");
    EXPECT_EQ(Help.Status, 0);
    EXPECT_EQ(Help.Out.rfind("Usage: tessra [PATTERN]\n", 0), 0u) << Help.Out;
    const TAnswer Version = RunProgram("--version");
    EXPECT_EQ(Version.Status, 0);
    EXPECT_EQ(Version.Out, std::string("tessra ") + VersionInfo::Version + "\n");
    // Anything else is a pattern file: the program wants its window, which needs a display here.
    EXPECT_NE(RunProgram("--helpme").Status, 0);
}
