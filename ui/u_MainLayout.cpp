// The window's areas, its main menu and its popup menus.
#include "u_Main.h"

#include "VerView.h"
#include "u_Icons.h"
#include "u_MainMenuTables.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>

namespace {
// One row of a popup table. In the lists below only the first row spells out the type: that is
// enough for the loop to deduce a list of TCaption, and the plain braces of the other rows are
// then converted to it.
struct TCaption {
    const char* Name;
    const char* Caption;
};

} // namespace

// Builds the window's contents once, in a fixed order. CreateBoardPopup connects to pbBoard, so it
// must stay behind the step that sets that pointer.
void TfrmMain::CreateLayout() {
    QFont Font = font();
    Font.setPixelSize(11);
    setFont(Font);
    setWindowIcon(MakeIcon("Program"));

    lblVsn = new TVersionView(icVersion, true, this);
    lblVsn->setObjectName("lblVsn");
    lblVsn->hide();

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setHandleWidth(3);
    // Created first, so it is index 0 of the splitter, and the calls below go by index: 0 cannot
    // be dragged shut, and 1 takes the extra width when the window grows.
    pnlFileMgr = new QWidget(Splitter1);
    pnlFileMgr->setObjectName("pnlFileMgr");
    CreateBoardPaintBox(Splitter1);
    Splitter1->setCollapsible(0, false);
    Splitter1->setStretchFactor(1, 1);
    // 120 + 520 matches the starting width of 640; the splitter spreads any difference, such as
    // its handle, over the two.
    Splitter1->setSizes({120, 520});
    setCentralWidget(Splitter1);

    CreatePopups();
    CreateMenus();
    CreateBoardPopup();
    CreateToolbars();
    CreateStatusBar();
    CreateRunCommands();
    CreateMouseCommands();
    resize(640, 480);
}

// Runs Handler through Guard on each trigger. The lambda holds its own copy of Handler, and the
// connection ends with the window. A setChecked from code does not emit triggered, so it does not
// run Handler.
void TfrmMain::Connect(QAction* Action, std::function<void()> Handler) {
    connect(Action, &QAction::triggered, this, [this, Handler] { Guard(Handler); });
}

// Adds one item and decides by Handler whether it can be used: without one the item is disabled,
// and Qt then ignores its key too. Keys may be empty but not null, since its first character is
// read. Caption is UTF-8, which the degree signs need.
QAction* TfrmMain::MenuItem(QMenu* Menu, const char* Name, const char* Caption, const char* Keys,
                            std::function<void()> Handler) {
    QAction* Item = Menu->addAction(QString::fromUtf8(Caption));
    Item->setObjectName(Name);
    if (*Keys) Item->setShortcut(QKeySequence(Keys));
    if (Handler)
        Connect(Item, std::move(Handler));
    else
        Item->setEnabled(false);
    return Item;
}

QMenu* TfrmMain::SubMenu(QMenu* Menu, const char* Name, const char* Caption) {
    QMenu* Sub = Menu->addMenu(QString::fromUtf8(Caption));
    Sub->setObjectName(Name);
    return Sub;
}

// The window owns the menu, so a caller may drop the pointer; the menu can still be found among
// the window's children by its object name.
QMenu* TfrmMain::PopupMenu(const char* Name) {
    auto* Menu = new QMenu(this);
    Menu->setObjectName(Name);
    return Menu;
}

// "&Cancel" only closes its menu.
void TfrmMain::CancelItem(QMenu* Menu, const char* Name) {
    Menu->addSeparator();
    // Added directly and not through MenuItem, which would disable an item that has no handler. Qt
    // closes the menu on a click by itself.
    Menu->addAction("&Cancel")->setObjectName(Name);
}

// The drop-down menus of the toolbar buttons and of the status bar's fields.
void TfrmMain::CreatePopups() {
    QMenu* Speed = PopupMenu("popSpeed");
    for (const TSpeedItem& Item : SpeedItems)
        MenuItem(Speed, Item.PopupName, Item.Caption)->setCheckable(true);
    CancelItem(Speed);

    QMenu* CellSize = PopupMenu("popCellSize");
    for (const TCaption& Item : {TCaption{"cmdCellSize01", "1 (smallest)"},
                                 {"cmdCellSize02", "2"},
                                 {"cmdCellSize03", "3"},
                                 {"cmdCellSize04", "4"},
                                 {"cmdCellSize05", "5"},
                                 {"cmdCellSize07", "7"},
                                 {"cmdCellSize09", "9"},
                                 {"cmdCellSize11", "11"},
                                 {"cmdCellSize13", "13"},
                                 {"cmdCellSize15", "15"},
                                 {"cmdCellSize17", "17"},
                                 {"cmdCellSize21", "21 (biggest)"}})
        MenuItem(CellSize, Item.Name, Item.Caption);
    CancelItem(CellSize);

    QMenu* Shapes = PopupMenu("popShapes");
    for (const TCaption& Item : {TCaption{"cmdShpBigSqr", "&Big square"},
                                 {"cmdShpSmlSqr", "&Small square"},
                                 {"cmdShpBigCir", "Big &circles"},
                                 {"cmdShpBigRtg", "&Rectangles"}})
        MenuItem(Shapes, Item.Name, Item.Caption);
    CancelItem(Shapes);

    QMenu* Colors = PopupMenu("popColors");
    // The additional 1 keeps these names apart from those in the main menu: a Count of 3 gives
    // cmdCloCount13 here and cmdCloCount3 there. The captions count from 0, so it uses
    // ColorCountCaptions[2].
    for (int Count = 1; Count <= 8; ++Count)
        MenuItem(Colors, ("cmdCloCount1" + std::to_string(Count)).c_str(), ColorCountCaptions[Count - 1]);
    Colors->addSeparator();
    MenuItem(Colors, "popColorizePattern", "Colorize pattern randomely");
    CancelItem(Colors);

    QMenu* Game = PopupMenu("popGame");
    // The Settings menu is filled from the same table, so captions and keys agree; just the object
    // names differ.
    for (const TGameItem& Item : GameItems)
        MenuItem(Game, Item.PopupName, Item.Caption, Item.Keys);
    CancelItem(Game);
}

// Repeats commands of the main menu under names that end in an additional 1, so cmdSelRotate901 is
// the twin of cmdSelRotate90. The caption and key of a command are written out in both places and
// have to be changed in both.
void TfrmMain::CreateBoardPopup() {
    popBoardPopup = PopupMenu("popBoardPopup");
    QMenu* P = popBoardPopup;
    MenuItem(P, "cmdRunOnce1", "One &cycle only");
    cmdRun1 = MenuItem(P, "cmdRun1", "&Run continuously");
    MenuItem(P, "cmdRunNCycles1", "Run &n cycles", "N");
    P->addSeparator();
    MenuItem(P, "cmdUndo1", "&Undo last action", "Ctrl+Z");
    MenuItem(P, "cmdUndoToCycle1", "Undo to cycle n");
    MenuItem(P, "cmdUndoAddManually1", "&Add to undo", "Ctrl+U");
    P->addSeparator();
    MenuItem(P, "Bestfit1", "Best &fit", "F");
    P->addSeparator();
    MenuItem(P, "cmdPatternDescription1", "Pattern &description", "Ctrl+D");
    MenuItem(P, "cmdSettings1", "Program &settings...", "F12", [this] { cmdSettingsClick(); });
    P->addSeparator();
    QMenu* Sel = SubMenu(P, "Selection1", "Selection");
    MenuItem(Sel, "cmdSelectionClear1", "&Clear selection", "Del");
    MenuItem(Sel, "cmdSelOutsideClear1", "Clear outside selection", "Shift+Del");
    MenuItem(Sel, "cmdSelectionFill1", "&Fill selection", "Ins");
    Sel->addSeparator();
    MenuItem(Sel, "cmdSelMirrorH1", "Mirror &horizontally", "X");
    MenuItem(Sel, "cmdSelMirrorV1", "Mirror &vertically", "Y");
    MenuItem(Sel, "cmdSelRotate901", "Rotate 90°");
    MenuItem(Sel, "cmdSelRotate2701", "Rotate 270° (-90°)");
    CancelItem(P, "Cancel6");

    // The paint box emits the request itself when the right button is released, but only under
    // this policy. The position is relative to the board, hence the mapping to the screen.
    pbBoard->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pbBoard, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { popBoardPopup->popup(pbBoard->mapToGlobal(At)); });
}
