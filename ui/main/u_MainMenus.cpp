// The main menu. Items whose commands are not built yet stay disabled.
#include "u_Main.h"

#include "u_MainCommands.h"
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
    CommandItems(M, FileCommands(), false);
    M->addSeparator()->setObjectName("sepFileExit"); // the recent files are listed before it
    MenuItem(M, "cmdExit", "E&xit", [this] { cmdExitClick(); });

    M = TopMenu("mnuEdit", "&Edit");
    MenuItem(M, "cmdModeEdit", "&Editing mode");
    MenuItem(M, "cmdModeMark", "&Marking mode");
    M->addSeparator();
    CommandItems(M, SelectionCommands(), false);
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
    CommandItems(M, RunCommands(), false);
    cmdRun = NamedItem("cmdRun");
    M->addSeparator();
    CommandItems(M, UndoCommands(), false);
    M->addSeparator();
    MenuItem(M, "cmdRunFaster", "Run &faster");
    MenuItem(M, "cmdRunSlower", "Run &slower");
    Sub = SubMenu(M, "Setspeed1", "Set s&peed");
    for (const TSpeedItem& Item : SpeedItems)
        MenuItem(Sub, Item.MenuName, Item.Caption);

    M = TopMenu("mnuPan", "&Pan");
    MenuItem(M, "cmdModePan", "&Pan mode");
    CommandItems(SubMenu(M, "mnuPanPattern", "Pan pattern"), PanCommands(), false);
    M->addSeparator();
    CommandItems(M, CentreCommands(), false);

    M = TopMenu("mnuZoom", "&Zoom");
    MenuItem(M, "cmdModeZoom", "&Zoom mode");
    M->addSeparator();
    CommandItems(M, ZoomCommands(), false);

    M = TopMenu("mnuSettings", "&Settings");
    CommandItems(M, SettingsCommands(), false);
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
    CommandItems(M, HelpCommands(), false);
}
