// The main menu. Items whose commands are not built yet stay disabled.
#include "u_Main.h"

#include "u_MainMenuTables.h"

#include <QAction>
#include <QMenuBar>

void TfrmMain::CreateMenus() {
    QMenuBar* Bar = menuBar();
    Bar->setObjectName("mnuMain");
    auto TopMenu = [Bar](const char* Name, const char* Caption) {
        QMenu* Menu = Bar->addMenu(Caption);
        Menu->setObjectName(Name);
        return Menu;
    };

    QMenu* M = TopMenu("mnuFile", "&File");
    MenuItem(M, "cmdNew", "&New empty", [this] { cmdNewClick(); });
    MenuItem(M, "cmdRandom", "&Random fill", [this] { cmdRandomClick(); });
    M->addSeparator();
    MenuItem(M, "cmdFileOpen", "&Open pattern...", [this] { cmdFileOpenClick(); });
    MenuItem(M, "cmdFileOpenNext", "Open next &pattern  (>)", [this] { cmdFileOpenNextClick(); });
    MenuItem(M, "cmdFileOpenPrev", "Open previous pa&ttern  (<)", [this] { cmdFileOpenPrevClick(); });
    MenuItem(M, "cmdClipboardOpen", "Open from clipboard", [this] { cmdClipboardOpenClick(); });
    MenuItem(M, "cmdFileInsert", "&Insert from file...", [this] { cmdFileInsertClick(); });
    MenuItem(M, "cmdLibraryInsert", "Insert from &library")->setVisible(false);
    M->addSeparator();
    MenuItem(M, "cmdSave", "&Save", [this] { cmdSaveClick(); });
    MenuItem(M, "cmdSaveAs", "Save &as...", [this] { cmdSaveAsClick(); });
    M->addSeparator();
    MenuItem(M, "cmdPatternDescription", "Pattern &description", [this] { cmdPatternDescriptionClick(); });
    M->addSeparator()->setObjectName("sepFileExit"); // the recent files are listed before it
    MenuItem(M, "cmdExit", "E&xit", [this] { cmdExitClick(); });

    M = TopMenu("mnuEdit", "&Edit");
    MenuItem(M, "cmdModeEdit", "&Editing mode");
    MenuItem(M, "cmdModeMark", "&Marking mode");
    M->addSeparator();
    MenuItem(M, "cmdClipbrdCut", "Cu&t");
    MenuItem(M, "cmdClipbrdCopy", "&Copy");
    MenuItem(M, "cmdClipbrdPaste", "&Paste");
    M->addSeparator();
    MenuItem(M, "cmdSelectAll", "Select &all");
    M->addSeparator();
    MenuItem(M, "cmdSelClear", "&Clear selection");
    MenuItem(M, "cmdSelOutsideClear", "Clear outside selection");
    MenuItem(M, "cmdSelFill", "&Fill selection");
    MenuItem(M, "cmdSelRect", "&Rectangle around selection");
    MenuItem(M, "cmdSelInvert", "&Invert selection");
    M->addSeparator();
    MenuItem(M, "cmdSelMirrorH", "Mirror &horizontally");
    MenuItem(M, "cmdSelMirrorV", "Mirror &vertically");
    MenuItem(M, "cmdSelRotate90", "Rotate 90°");
    MenuItem(M, "cmdSelRotate270", "Rotate 270° (-90°)");
    M->addSeparator();
    MenuItem(M, "cmdMoveDlg", "M&ove...");
    QMenu* Sub = SubMenu(M, "mnuMovePattern", "Move pattern");
    Sub->setEnabled(false);
    MenuItem(Sub, "cmdMoveTo00", "Move pattern to (0,0)");
    Sub->addSeparator();
    MenuItem(Sub, "cmdMoveUp", "Move pattern U&p");
    MenuItem(Sub, "cmdMoveDown", "Move pattern &Down");
    MenuItem(Sub, "cmdMoveLeft", "Move pattern &Left");
    MenuItem(Sub, "cmdMoveRight", "Move pattern &Right");

    M = TopMenu("mnuView", "&View");
    connect(M, &QMenu::aboutToShow, this, [this] { mnuViewClick(); });
    MenuItem(M, "cmdRedraw", "&Redraw");
    M->addSeparator();
    cmdShowGrid = MenuItem(M, "cmdShowGrid", "Show &grid");
    M->addSeparator();
    struct TBarItem {
        uint8_t Bar;
        const char* Name;
        const char* Caption;
    };
    for (const TBarItem& Item : {TBarItem{7, "cmdViewFileMgr", "File manager"},
                                 {6, "cmdViewSttBar", "Status &bar"},
                                 {0, nullptr, nullptr},
                                 {1, "cmdViewTlbStd", "\"&Standard\" toolbar"},
                                 {2, "cmdViewTlbLife", "\"Life\" toolbar"},
                                 {3, "cmdViewTlbView", "\"View\" toolbar"},
                                 {4, "cmdViewTlbEdit", "\"Edit\" toolbar"},
                                 {5, "cmdViewTlbSet", "\"Se&ttings\" toolbar"}}) {
        if (!Item.Name) {
            M->addSeparator();
            continue;
        }
        const uint8_t Bar = Item.Bar;
        QAction* A =
            MenuItem(M, Item.Name, Item.Caption, [this, Bar] { SetBarVisible(Bar, !GetBarVisible(Bar)); });
        A->setCheckable(true);
        A->setChecked(true);
        BarMenuItems[Bar - 1] = A;
    }
    cmdShowGrid->setCheckable(true);
    cmdShowGrid->setChecked(true);

    M = TopMenu("mnuLife", "&Life");
    MenuItem(M, "cmdRunOnce", "Run one &cycle");
    cmdRun = MenuItem(M, "cmdRun", "&Run continuously");
    MenuItem(M, "cmdRunNCycles", "Run &n cycles");
    M->addSeparator();
    MenuItem(M, "cmdUndo", "&Undo last action", [this] { cmdUndoClick(); });
    MenuItem(M, "cmdRedo", "Redo", [this] { cmdRedoClick(); });
    MenuItem(M, "cmdUndoToCycle", "Undo to cycle n", [this] { cmdUndoToCycleClick(); });
    MenuItem(M, "cmdUndoAllCycles", "Undo all cycles", [this] { cmdUndoAllCyclesClick(); });
    MenuItem(M, "cmdUndoAddManually", "&Add to undo", [this] { cmdUndoAddManuallyClick(); });
    MenuItem(M, "cmdUndoClearList", "&Clear Undo list", [this] { cmdUndoClearListClick(); });
    M->addSeparator();
    MenuItem(M, "cmdRunFaster", "Run &faster");
    MenuItem(M, "cmdRunSlower", "Run &slower");
    Sub = SubMenu(M, "Setspeed1", "Set s&peed");
    for (const TSpeedItem& Item : SpeedItems)
        MenuItem(Sub, Item.MenuName, Item.Caption);

    M = TopMenu("mnuPan", "&Pan");
    MenuItem(M, "cmdModePan", "&Pan mode");
    Sub = SubMenu(M, "mnuPanPattern", "Pan pattern");
    struct TPanStep {
        const char* Suffix;
        const char* Amount;
    };
    for (const TPanStep& Step :
         {TPanStep{"1_10", "1/10 of the screen"}, {"1", "1 cell"}, {"1_2", "1/2 of the screen"}}) {
        if (!Sub->isEmpty()) Sub->addSeparator();
        for (const std::string Way : {"Left", "Right", "Up", "Down"})
            MenuItem(Sub, ("cmdPan" + Way + Step.Suffix).c_str(),
                     ("Pan " + Way + " by " + Step.Amount).c_str());
    }
    M->addSeparator();
    MenuItem(M, "cmdPanCenter00", "Center around (0,0)");
    MenuItem(M, "cmdPanCenterShape", "Center pattern");

    M = TopMenu("mnuZoom", "&Zoom");
    MenuItem(M, "cmdModeZoom", "&Zoom mode");
    M->addSeparator();
    MenuItem(M, "cmdZoomIn", "Zoom &in");
    MenuItem(M, "cmdZoomOut", "Zoom &out");
    M->addSeparator();
    MenuItem(M, "cmdZoomBestFit", "Best &fit");

    M = TopMenu("mnuSettings", "&Settings");
    MenuItem(M, "cmdSettings", "Program &settings...", [this] { cmdSettingsClick(); });
    M->addSeparator();
    struct TPageItem {
        const char* Name;
        const char* Caption;
    };
    int Page = 0;
    for (const TPageItem& Item : {TPageItem{"cmdSettGeneral", "Settings - &General"},
                                  {"cmdSettBoard", "Settings - &Board"},
                                  {"cmdSettColors", "Settings - &Colors"},
                                  {"cmdSettRules", "Settings - &Rules"},
                                  {"cmdSettOpenSave", "Settings - &Open/save"},
                                  {"cmdSettUndo", "Settings - &Undo"}}) {
        MenuItem(M, Item.Name, Item.Caption, [this, Page] { ShowSettingsPage(Page); });
        ++Page;
    }
    M->addSeparator();
    for (TGameType Game = 1; Game <= std::size(GameItems); ++Game) {
        const TGameItem& Item = GameItems[Game - 1];
        MenuItem(M, Item.MenuName, Item.Caption, [this, Game] { cmdGameClick(Game); })->setCheckable(true);
    }
    M->addSeparator();
    cmdCntOfColors = SubMenu(M, "cmdCntOfColors", "Count of Colo&rs");
    cmdCntOfColors->menuAction()->setCheckable(true);
    for (int Count = 1; Count <= 8; ++Count)
        MenuItem(cmdCntOfColors, ("cmdCloCount" + std::to_string(Count)).c_str(),
                 ColorCountCaptions[Count - 1], [this, Count] { cmdCountOfColors(Count); })
            ->setCheckable(true);
    MenuItem(M, "cmdCellShape", "Cells' s&hape");
    MenuItem(M, "cmdWrapAtEdges", "Wrap at e&dges", [this] { cmdWrapAtEdgesClick(); })->setCheckable(true);

    M = TopMenu("mnuHelp", "&Help");
    MenuItem(M, "cmdHelp", "&Help", [this] { cmdHelpClick(); });
    MenuItem(M, "cmdTessraHomepage", "&Tessra Home Page", [this] { cmdTessraHomepageClick(); });
    M->addSeparator();
    MenuItem(M, "cmdAbout", "&About...", [this] { cmdAboutClick(); });
    M->addSeparator()->setVisible(false);
    MenuItem(M, "Test1", "Beta tests...", [this] { Test1Click(); })->setVisible(false);
}
