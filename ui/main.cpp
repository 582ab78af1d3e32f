// The program's entry: the application, the eight forms and the message loop.
#include "QtMessageBoxes.h"
#include "QtPlatform.h"
#include "QuitSignals.h"
#include "VerView.h"
#include "u_About.h"
#include "u_Application.h"
#include "u_Description.h"
#include "u_Main.h"
#include "u_Move.h"
#include "u_Settings.h"
#include "u_Test.h"
#include "u_UndoList.h"
#include "u_UserRule.h"

#include <QApplication>

int main(int argc, char** argv) {
    LoadVersionBlock();
    TApplication App(argc, argv);
    QApplication::setOrganizationName("Quenta");
    QApplication::setApplicationName("Tessra");
    TQtMessageBoxes Boxes;
    SetMessageBoxes(&Boxes);
    TQtPlatform Platform;
    TQuitSignals Signals;

    // Created in this order, the main window first; only it is shown. Destroyed in
    // the reverse order, so the main window, which writes the settings, goes last.
    TfrmMain Main;
    frmMain = &Main;
    TfrmSettings Settings;
    frmSettings = &Settings;
    TfrmAbout About;
    frmAbout = &About;
    TfrmDescription Description;
    frmDescription = &Description;
    TfrmMove Move;
    frmMove = &Move;
    TfrmUndo UndoList;
    frmUndo = &UndoList;
    TfrmUserRule UserRule;
    frmUserRule = &UserRule;
    TfrmTest Test;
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
