// The program's entry: the application, the eight forms and the message loop.
#include "QtMessageBoxes.h"
#include "QtPlatform.h"
#include "QuitSignals.h"
#include "VerView.h"
#include "VersionInfo.h"
#include "u_About.h"
#include "u_Application.h"
#include "u_Description.h"
#include "u_Icons.h"
#include "u_Main.h"
#include "u_Move.h"
#include "u_Settings.h"
#include "u_Test.h"
#include "u_UndoList.h"
#include "u_UserRule.h"

#include <QApplication>

#include <cstring>
#include <iostream>

namespace {
// "--help" and "--version" are answered before any window or display is needed;
// every other argument is the pattern file, whatever it looks like.
bool AnsweredOnTheTerminal(int argc, char** argv) {
    if (argc < 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "tessra " << VersionInfo::Version << '\n';
        return true;
    }
    if (std::strcmp(argv[1], "--help") != 0) return false;
    std::cout
        << "Usage: tessra [PATTERN]\n"
           "Explore two-dimensional cellular automata.\n\n"
           "PATTERN is a pattern file to open (Life 1.05, Life 1.06, RLE, ProLife, .tvx, .tsq).\n"
           "Without it the file open at the last end opens again, unless the settings say otherwise.\n\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n";
    return true;
}
} // namespace

int main(int argc, char** argv) {
    if (AnsweredOnTheTerminal(argc, argv)) return 0;
    LoadVersionBlock();
    TApplication App(argc, argv);
    QApplication::setOrganizationName("Quenta");
    QApplication::setApplicationName("Tessra");
    // The installed desktop entry is tessra.desktop; every window shows its icon.
    QApplication::setDesktopFileName("tessra");
    QApplication::setWindowIcon(MakeIcon("Program"));
    TQtMessageBoxes Boxes;
    SetMessageBoxes(&Boxes);
    TQtPlatform Platform;
    TQuitSignals Signals;

    // Created in this order, the main window first; only it is shown. Destroyed in
    // the reverse order, so the main window, which writes the settings, goes last.
    // The forms belong to the main window: the window manager keeps them with it.
    TfrmMain Main;
    frmMain = &Main;
    TfrmSettings Settings(&Main);
    frmSettings = &Settings;
    TfrmAbout About(&Main);
    frmAbout = &About;
    TfrmDescription Description(&Main);
    frmDescription = &Description;
    TfrmMove Move(&Main);
    frmMove = &Move;
    TfrmUndo UndoList(&Main);
    frmUndo = &UndoList;
    TfrmUserRule UserRule(&Main);
    frmUserRule = &UserRule;
    TfrmTest Test(&Main);
    frmTest = &Test;

    Main.show();
    const int Result = QApplication::exec();
    frmSettings = nullptr;
    frmAbout = nullptr;
    frmDescription = nullptr;
    frmMove = nullptr;
    frmUndo = nullptr;
    frmUserRule = nullptr;
    frmTest = nullptr;
    return Result;
}
