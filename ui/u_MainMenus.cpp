// The main menu. Items whose commands are not built yet stay disabled.
#include "u_Main.h"

#include "u_MainMenuTables.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>

// Fills the menu bar from left to right, with M standing for the menu being filled and Sub for its
// current submenu. Items that are needed later are kept in members; the others can be found by
// their object names.
void TfrmMain::CreateMenus() {
    QMenuBar* Bar = menuBar();
    Bar->setObjectName("mnuMain");
    // The bar owns each menu made here, so the returned pointer is only borrowed.
    auto TopMenu = [Bar](const char* Name, const char* Caption) {
        QMenu* Menu = Bar->addMenu(Caption);
        Menu->setObjectName(Name);
        return Menu;
    };

    QMenu* M = TopMenu("mnuFile", "&File");
    MenuItem(M, "cmdNew", "&New empty", "Ctrl+N");
    MenuItem(M, "cmdRandom", "&Random fill", "Ctrl+R");
    M->addSeparator();
    MenuItem(M, "cmdFileOpen", "&Open pattern...", "Ctrl+O");
    // The signs in brackets here and in the next item are caption text; no shortcut is set for
    // them.
    MenuItem(M, "cmdFileOpenNext", "Open next &pattern  (>)");
    MenuItem(M, "cmdFileOpenPrev", "Open previous pa&ttern  (<)");
    MenuItem(M, "cmdClipboardOpen", "Open from clipboard");
    MenuItem(M, "cmdFileInsert", "&Insert from file...", "Ctrl+I");
    // Hidden as well as disabled, so neither the entry nor its key can be used.
    MenuItem(M, "cmdLibraryInsert", "Insert from &library", "Ctrl+L")->setVisible(false);
    M->addSeparator();
    MenuItem(M, "cmdSave", "&Save", "Ctrl+S");
    MenuItem(M, "cmdSaveAs", "Save &as...");
    M->addSeparator();
    MenuItem(M, "cmdPatternDescription", "Pattern &description", "Ctrl+D");
    M->addSeparator()->setObjectName("sepFileExit"); // the recent files are listed before it
    MenuItem(M, "cmdExit", "E&xit", "", [this] { cmdExitClick(); });

    M = TopMenu("mnuEdit", "&Edit");
    MenuItem(M, "cmdModeEdit", "&Editing mode", "E");
    MenuItem(M, "cmdModeMark", "&Marking mode", "M");
    M->addSeparator();
    MenuItem(M, "cmdClipbrdCut", "Cu&t", "Ctrl+X");
    MenuItem(M, "cmdClipbrdCopy", "&Copy", "Ctrl+C");
    MenuItem(M, "cmdClipbrdPaste", "&Paste", "Ctrl+V");
    M->addSeparator();
    MenuItem(M, "cmdSelectAll", "Select &all", "Ctrl+A");
    M->addSeparator();
    MenuItem(M, "cmdSelClear", "&Clear selection", "Del");
    MenuItem(M, "cmdSelOutsideClear", "Clear outside selection", "Shift+Del");
    MenuItem(M, "cmdSelFill", "&Fill selection", "Ins");
    MenuItem(M, "cmdSelRect", "&Rectangle around selection");
    MenuItem(M, "cmdSelInvert", "&Invert selection", "I");
    M->addSeparator();
    MenuItem(M, "cmdSelMirrorH", "Mirror &horizontally", "X");
    MenuItem(M, "cmdSelMirrorV", "Mirror &vertically", "Y");
    MenuItem(M, "cmdSelRotate90", "Rotate 90°");
    MenuItem(M, "cmdSelRotate270", "Rotate 270° (-90°)");
    M->addSeparator();
    MenuItem(M, "cmdMoveDlg", "M&ove...");
    QMenu* Sub = SubMenu(M, "mnuMovePattern", "Move pattern");
    // Disables the submenu's own entry, so it cannot be opened, whatever the state of the items in
    // it.
    Sub->setEnabled(false);
    MenuItem(Sub, "cmdMoveTo00", "Move pattern to (0,0)");
    Sub->addSeparator();
    MenuItem(Sub, "cmdMoveUp", "Move pattern U&p");
    MenuItem(Sub, "cmdMoveDown", "Move pattern &Down");
    MenuItem(Sub, "cmdMoveLeft", "Move pattern &Left");
    MenuItem(Sub, "cmdMoveRight", "Move pattern &Right");

    M = TopMenu("mnuView", "&View");
    // aboutToShow comes before every opening of the menu, so mnuViewClick runs before the user
    // sees the items.
    connect(M, &QMenu::aboutToShow, this, [this] { mnuViewClick(); });
    MenuItem(M, "cmdRedraw", "&Redraw", "F5");
    M->addSeparator();
    cmdShowGrid = MenuItem(M, "cmdShowGrid", "Show &grid", "Ctrl+G");
    M->addSeparator();
    // A row for a bar that can be shown or hidden. Bar counts from 1; a row with a null Name
    // stands for a separator, and its other fields are not used.
    struct TBarItem {
        uint8_t Bar;
        const char* Name;
        const char* Caption;
        const char* Keys;
    };
    // The rows are in menu order, not in the order of the bar numbers: 7 and 6 come first, then 1
    // to 5 below the separator.
    for (const TBarItem& Item : {TBarItem{7, "cmdViewFileMgr", "File manager", "Ctrl+M"},
                                 {6, "cmdViewSttBar", "Status &bar", ""},
                                 {0, nullptr, nullptr, nullptr},
                                 {1, "cmdViewTlbStd", "\"&Standard\" toolbar", ""},
                                 {2, "cmdViewTlbLife", "\"Life\" toolbar", ""},
                                 {3, "cmdViewTlbView", "\"View\" toolbar", ""},
                                 {4, "cmdViewTlbEdit", "\"Edit\" toolbar", ""},
                                 {5, "cmdViewTlbSet", "\"Se&ttings\" toolbar", ""}}) {
        // Must come before the rest of the loop: MenuItem would read through the null Keys, and
        // Bar 0 would give an index below the start of BarMenuItems.
        if (!Item.Name) {
            M->addSeparator();
            continue;
        }
        // The handler outlives the list of rows, so it captures this number by value. On a click
        // it asks for the bar's present state and sets the opposite; it does not look at the
        // item's check mark.
        const uint8_t Bar = Item.Bar;
        QAction* A = MenuItem(M, Item.Name, Item.Caption, Item.Keys,
                              [this, Bar] { SetBarVisible(Bar, !GetBarVisible(Bar)); });
        A->setCheckable(true);
        // Sets only the mark: setChecked does not emit triggered, so no bar is switched while the
        // menu is built.
        A->setChecked(true);
        // Slots count from 0: bar 7, the file manager, goes to slot 6 and bar 1 to slot 0.
        BarMenuItems[Bar - 1] = A;
    }
    cmdShowGrid->setCheckable(true);
    cmdShowGrid->setChecked(true);

    M = TopMenu("mnuLife", "&Life");
    MenuItem(M, "cmdRunOnce", "Run one &cycle");
    cmdRun = MenuItem(M, "cmdRun", "&Run continuously");
    MenuItem(M, "cmdRunNCycles", "Run &n cycles", "N");
    M->addSeparator();
    MenuItem(M, "cmdUndo", "&Undo last action", "Ctrl+Z");
    MenuItem(M, "cmdRedo", "Redo", "Ctrl+Y");
    MenuItem(M, "cmdUndoToCycle", "Undo to cycle n");
    MenuItem(M, "cmdUndoAllCycles", "Undo all cycles");
    MenuItem(M, "cmdUndoAddManually", "&Add to undo", "Ctrl+U");
    MenuItem(M, "cmdUndoClearList", "&Clear Undo list");
    M->addSeparator();
    MenuItem(M, "cmdRunFaster", "Run &faster");
    MenuItem(M, "cmdRunSlower", "Run &slower");
    Sub = SubMenu(M, "Setspeed1", "Set s&peed");
    // The same table fills popSpeed, where the items are checkable; here they are plain items.
    for (const TSpeedItem& Item : SpeedItems)
        MenuItem(Sub, Item.MenuName, Item.Caption);

    M = TopMenu("mnuPan", "&Pan");
    MenuItem(M, "cmdModePan", "&Pan mode", "P");
    Sub = SubMenu(M, "mnuPanPattern", "Pan pattern");
    struct TPanStep {
        const char* Suffix;
        const char* Amount;
    };
    // Three steps times four directions give twelve items. Suffix ends the object name and Amount
    // the caption: the first is cmdPanLeft1_10 with "Pan Left by 1/10 of the screen".
    for (const TPanStep& Step :
         {TPanStep{"1_10", "1/10 of the screen"}, {"1", "1 cell"}, {"1_2", "1/2 of the screen"}}) {
        // Puts a separator between the groups but not above the first, when the submenu is still
        // empty.
        if (!Sub->isEmpty()) Sub->addSeparator();
        // Way has to be a std::string, because two plain literals cannot be joined with +. The
        // joined texts are temporaries, which is enough as Qt copies them into the item.
        for (const std::string Way : {"Left", "Right", "Up", "Down"})
            MenuItem(Sub, ("cmdPan" + Way + Step.Suffix).c_str(),
                     ("Pan " + Way + " by " + Step.Amount).c_str());
    }
    M->addSeparator();
    MenuItem(M, "cmdPanCenter00", "Center around (0,0)", "O");
    MenuItem(M, "cmdPanCenterShape", "Center pattern", "C");

    M = TopMenu("mnuZoom", "&Zoom");
    MenuItem(M, "cmdModeZoom", "&Zoom mode", "Z");
    M->addSeparator();
    MenuItem(M, "cmdZoomIn", "Zoom &in");
    MenuItem(M, "cmdZoomOut", "Zoom &out");
    M->addSeparator();
    MenuItem(M, "cmdZoomBestFit", "Best &fit", "F");

    M = TopMenu("mnuSettings", "&Settings");
    MenuItem(M, "cmdSettings", "Program &settings...", "F12", [this] { cmdSettingsClick(); });
    M->addSeparator();
    struct TPageItem {
        const char* Name;
        const char* Caption;
        const char* Keys;
    };
    // Counts the rows from 0 in the order in which TfrmSettings adds its tabs, so Rules is 3 in
    // both. A page that is added or moved in one place must follow in the other.
    int Page = 0;
    for (const TPageItem& Item : {TPageItem{"cmdSettGeneral", "Settings - &General", "Ctrl+Alt+G"},
                                  {"cmdSettBoard", "Settings - &Board", "Ctrl+Alt+B"},
                                  {"cmdSettColors", "Settings - &Colors", "Ctrl+Alt+C"},
                                  {"cmdSettRules", "Settings - &Rules", "Ctrl+Alt+R"},
                                  {"cmdSettOpenSave", "Settings - &Open/save", "Ctrl+Alt+O"},
                                  {"cmdSettUndo", "Settings - &Undo", "Ctrl+Alt+U"}}) {
        // Page is captured by value, so each handler keeps its own number, 0 for General up to 5
        // for Undo, although the counter moves on and ends with this method.
        MenuItem(M, Item.Name, Item.Caption, Item.Keys, [this, Page] { ShowSettingsPage(Page); });
        ++Page;
    }
    M->addSeparator();
    for (const TGameItem& Item : GameItems)
        MenuItem(M, Item.MenuName, Item.Caption, Item.Keys);
    M->addSeparator();
    cmdCntOfColors = SubMenu(M, "cmdCntOfColors", "Count of Colo&rs");
    // A QMenu has no check mark or key of its own; both belong to the action that stands for it in
    // the parent menu.
    cmdCntOfColors->menuAction()->setCheckable(true);
    cmdCntOfColors->menuAction()->setShortcut(QKeySequence("R"));
    // Builds cmdCloCount1 to cmdCloCount8. The caption index is one lower, so a Count of 8 reads
    // ColorCountCaptions[7].
    for (int Count = 1; Count <= 8; ++Count)
        MenuItem(cmdCntOfColors, ("cmdCloCount" + std::to_string(Count)).c_str(),
                 ColorCountCaptions[Count - 1]);
    MenuItem(M, "cmdCellShape", "Cells' s&hape", "H");
    MenuItem(M, "cmdWrapAtEdges", "Wrap at e&dges", "Ctrl+W");

    M = TopMenu("mnuHelp", "&Help");
    MenuItem(M, "cmdHelp", "&Help", "F1", [this] { cmdHelpClick(); });
    MenuItem(M, "cmdTessraHomepage", "&Tessra Home Page", "", [this] { cmdTessraHomepageClick(); });
    M->addSeparator();
    MenuItem(M, "cmdAbout", "&About...", "", [this] { cmdAboutClick(); });
    // Hidden together with the item below it, which would otherwise leave a stray line at the end
    // of the menu.
    M->addSeparator()->setVisible(false);
    // The item is hidden, but its key still opens the test form.
    MenuItem(M, "Test1", "Beta tests...", "F11", [this] { Test1Click(); })->setVisible(false);
    // Qt disables an action that is not visible, so the hidden item's own F11 does not fire. This
    // shortcut on the window does the work, and the two do not compete for the key.
    auto* TestKey = new QShortcut(QKeySequence("F11"), this);
    TestKey->setObjectName("Test1Key");
    // Connect takes only a QAction, so the call is wrapped in Guard by hand here.
    connect(TestKey, &QShortcut::activated, this, [this] { Guard([this] { Test1Click(); }); });
}
