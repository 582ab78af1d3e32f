// The main menu. Items whose commands are not built yet stay disabled.
#include "u_Main.h"

#include "u_MainCommands.h"
#include "u_MainMenuTables.h"

#include <QAction>
#include <QMenuBar>

// Items from the command tables get their handlers here; those added by MenuItem without one stay
// disabled until Command connects them. The object names are what the shortcuts and the check
// marks rely on.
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
    // Takes two neighbouring entries of the mode table, starting at EditMode. The table must keep
    // the order of the mode numbers, as the Pan and Zoom menus below pick their own entry the same
    // way.
    CommandItems(M, ModeCommands().subspan(EditMode, 2), false); // editing and marking
    M->addSeparator();
    CommandItems(M, SelectionCommands(), false);
    M->addSeparator();
    MenuItem(M, "cmdMoveDlg", "M&ove...");
    QMenu* Sub = SubMenu(M, "mnuMovePattern", "Move pattern");
    Sub->setEnabled(false);
    CommandItems(Sub, MoveCommands(), false);

    M = TopMenu("mnuView", "&View");
    connect(M, &QMenu::aboutToShow, this, [this] { mnuViewClick(); });
    CommandItems(M, DrawCommands(), false);
    cmdShowGrid = NamedItem("cmdShowGrid");
    cmdShowGrid->setChecked(true); // until the status shows the board's
    M->addSeparator();
    for (const TBarItem& Item : BarItems) {
        // The separator entry has bar number 0, which would give index -1 below, so it must be
        // left out here.
        if (!Item.Name) {
            M->addSeparator();
            continue;
        }
        // This Bar is the bar's number and hides the menu bar of the same name. The closure copies
        // it, since the loop's item is gone when the command runs.
        const uint8_t Bar = Item.Bar;
        QAction* A =
            MenuItem(M, Item.Name, Item.Caption, [this, Bar] { SetBarVisible(Bar, !GetBarVisible(Bar)); });
        A->setCheckable(true);
        A->setChecked(true);
        // Slots follow the bar's number, not the menu's order: the file manager is listed first
        // but has number 7 and goes to slot 6.
        BarMenuItems[Bar - 1] = A;
    }

    M = TopMenu("mnuLife", "&Life");
    CommandItems(M, RunCommands(), false);
    cmdRun = NamedItem("cmdRun");
    M->addSeparator();
    CommandItems(M, UndoCommands(), false);
    M->addSeparator();
    // These two have no handler yet, and AssignShortcuts later appends the keypad keys to their
    // captions.
    MenuItem(M, "cmdRunFaster", "Run &faster");
    MenuItem(M, "cmdRunSlower", "Run &slower");
    Sub = SubMenu(M, "Setspeed1", "Set s&peed");
    for (const TSpeedItem& Item : SpeedItems)
        MenuItem(Sub, Item.MenuName, Item.Caption);

    M = TopMenu("mnuPan", "&Pan");
    CommandItems(M, ModeCommands().subspan(PanMode, 1), false);
    CommandItems(SubMenu(M, "mnuPanPattern", "Pan pattern"), PanCommands(), false);
    M->addSeparator();
    CommandItems(M, CentreCommands(), false);

    M = TopMenu("mnuZoom", "&Zoom");
    CommandItems(M, ModeCommands().subspan(ZoomMode, 1), false);
    M->addSeparator();
    CommandItems(M, ZoomCommands(), false);

    M = TopMenu("mnuSettings", "&Settings");
    CommandItems(M, SettingsCommands(), false);
    M->addSeparator();
    // The same games as in popGame, under their MenuName, so that both copies can exist in the
    // window and mnuSettingsClick can check the current one.
    for (TGameType Game = 1; Game <= std::size(GameItems); ++Game) {
        const TGameItem& Item = GameItems[Game - 1];
        MenuItem(M, Item.MenuName, Item.Caption, [this, Game] { cmdGameClick(Game); })->setCheckable(true);
    }
    M->addSeparator();
    const std::span<const TCommandItem> BoardGroup = BoardCommands();
    // The first entry of BoardCommands must stay the count of colours: it becomes a submenu, and
    // only the entries after it are added as ordinary items.
    cmdCntOfColors = SubMenu(M, BoardGroup.front().Name, BoardGroup.front().Caption);
    cmdCntOfColors->menuAction()->setCheckable(true);
    // Named cmdCloCount1 to cmdCloCount8. The popup's copies have one more digit, so count 3 is
    // cmdCloCount3 here and cmdCloCount13 there.
    for (int Count = 1; Count <= 8; ++Count)
        MenuItem(cmdCntOfColors, ("cmdCloCount" + std::to_string(Count)).c_str(),
                 ColorCountCaptions[Count - 1], [this, Count] { cmdCountOfColors(Count); })
            ->setCheckable(true);
    CommandItems(M, BoardGroup.subspan(1), false); // the shape and wrapping

    M = TopMenu("mnuHelp", "&Help");
    CommandItems(M, HelpCommands(), false);
}
