// The window's areas, its main menu and its popup menus.
#include "u_Main.h"

#include "VerView.h"
#include "u_Icons.h"
#include "u_MainCommands.h"
#include "u_MainMenuTables.h"

#include <QAction>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>

#include <stdexcept>

namespace {
// A name and caption for items that CreatePopups adds without a handler, so MenuItem leaves them
// disabled until a handler is given through Command.
struct TCaption {
    const char* Name;
    const char* Caption;
};

} // namespace

// The order matters, because the later steps find items and menus by name and NamedItem and
// NamedMenu throw on a miss. The board box must exist before its context menu, and the popups and
// menus before the commands that attach to them.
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
    CreateFilePanel(Splitter1);
    CreateBoardPaintBox(Splitter1);
    // Pane 0 cannot be dragged shut, and pane 1 takes the extra width when the window grows. Panes
    // are numbered in the order they were added above.
    Splitter1->setCollapsible(0, false);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({120, 520});
    setCentralWidget(Splitter1);

    CreatePopups();
    CreateMenus();
    CreateBoardPopup();
    CreateToolbars();
    CreateStatusBar();
    CreateRunCommands();
    CreateMouseCommands();
    CreateGameCommands();
    CreateFileCommands();
    CreateViewCommands();
    UpdateSelectionCommands();
    // Comes after every item is built: it looks up each name in the shortcut table, and an item
    // hidden at this moment gets a separate QShortcut instead of its own key.
    AssignShortcuts();
    resize(640, 480);
}

// Every handler runs inside Guard. The window is the connection's context, so the connection ends
// with it. Qt has already toggled a checkable item when this signal arrives.
void TfrmMain::Connect(QAction* Action, std::function<void()> Handler) {
    connect(Action, &QAction::triggered, this, [this, Handler] { Guard(Handler); });
}

// The object name is the key for all later lookups, so it must be unique in the window. An empty
// handler leaves the item disabled.
QAction* TfrmMain::MenuItem(QMenu* Menu, const char* Name, const char* Caption,
                            std::function<void()> Handler) {
    QAction* Item = Menu->addAction(QString::fromUtf8(Caption));
    Item->setObjectName(Name);
    if (Handler)
        Connect(Item, std::move(Handler));
    else
        Item->setEnabled(false);
    return Item;
}

// Searches all descendants of the window, toolbar actions as well as menu items. It throws instead
// of returning null, so callers use the result unchecked.
QAction* TfrmMain::NamedItem(const QString& Name) const {
    QAction* Item = findChild<QAction*>(Name);
    if (!Item) throw std::logic_error("The main window has no item " + Name.toStdString() + ".");
    return Item;
}

// A submenu carries its name on the QMenu, not on the action that opens it, so NamedItem does not
// find it and this does.
QMenu* TfrmMain::NamedMenu(const QString& Name) const {
    QMenu* Menu = findChild<QMenu*>(Name);
    if (!Menu) throw std::logic_error("The main window has no menu " + Name.toStdString() + ".");
    return Menu;
}

// Brings to life an item that was built without a handler. Connect adds to the connections already
// there, so a second call for the same item would run both handlers.
QAction* TfrmMain::Command(const char* Name, std::function<void()> Handler) {
    QAction* Item = NamedItem(Name);
    Item->setEnabled(true);
    Connect(Item, std::move(Handler));
    return Item;
}

// One table fills both the main menu and a popup. For a popup, entries without a PopupCopy name
// are skipped and do not count as Previous, so sections 0, 1, 2 with 1 skipped give one separator,
// not two.
void TfrmMain::CommandItems(QMenu* Menu, std::span<const TCommandItem> Group, bool PopupCopies) {
    const TCommandItem* Previous = nullptr;
    for (const TCommandItem& C : Group) {
        const char* Name = PopupCopies ? C.PopupCopy : C.Name;
        if (!Name) continue;
        if (Previous && Previous->Section != C.Section) Menu->addSeparator()->setVisible(!C.Hidden);
        const char* Caption = PopupCopies && C.CopyCaption ? C.CopyCaption : C.Caption;
        std::function<void()> Run;
        if (C.Handler) Run = [this, Handler = C.Handler] { Handler(*this); };
        QAction* Item = MenuItem(Menu, Name, Caption, std::move(Run));
        Item->setVisible(!C.Hidden);
        Item->setCheckable(C.Checkable);
        // Must follow MenuItem, which leaves an item with a handler enabled.
        if (C.Enable == TEnableGroup::Never) Item->setEnabled(false);
        Previous = &C;
    }
}

// Switches the main menu's item and its popup copy together. Both menus must be built first, or
// NamedItem throws.
void TfrmMain::EnableItems(std::span<const TCommandItem> Group, TEnableGroup When, bool Enabled) {
    for (const TCommandItem& C : Group)
        if (C.Enable == When)
            for (const char* Name : {C.Name, C.PopupCopy})
                if (Name) NamedItem(Name)->setEnabled(Enabled);
}

QMenu* TfrmMain::SubMenu(QMenu* Menu, const char* Name, const char* Caption) {
    QMenu* Sub = Menu->addMenu(QString::fromUtf8(Caption));
    Sub->setObjectName(Name);
    return Sub;
}

// The window as parent both owns the menu and lets NamedMenu find it.
QMenu* TfrmMain::PopupMenu(const char* Name) {
    auto* Menu = new QMenu(this);
    Menu->setObjectName(Name);
    return Menu;
}

// "&Cancel" only closes its menu.
void TfrmMain::CancelItem(QMenu* Menu, const char* Name) {
    Menu->addSeparator();
    Menu->addAction("&Cancel")->setObjectName(Name);
}

// The drop-down menus of the toolbar buttons and of the status bar's fields.
void TfrmMain::CreatePopups() {
    QMenu* Speed = PopupMenu("popSpeed");
    for (const TSpeedItem& Item : SpeedItems)
        MenuItem(Speed, Item.PopupName, Item.Caption)->setCheckable(true);
    CancelItem(Speed);

    QMenu* CellSize = PopupMenu("popCellSize");
    // The first entry spells out TCaption so that the braced list has a type to deduce; the bare
    // pairs after it convert to that type.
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
    // The names here run from cmdCloCount11 to cmdCloCount18: the prefix ends in 1, then comes the
    // count. popColorsPopup builds the same names to set the check marks, so the two must change
    // together.
    for (int Count = 1; Count <= 8; ++Count)
        MenuItem(Colors, ("cmdCloCount1" + std::to_string(Count)).c_str(), ColorCountCaptions[Count - 1],
                 [this, Count] { cmdCountOfColors(Count); })
            ->setCheckable(true);
    Colors->addSeparator();
    MenuItem(Colors, "popColorizePattern", "Colorize pattern randomely",
             [this] { popColorizePatternClick(); });
    CancelItem(Colors);

    QMenu* Game = PopupMenu("popGame");
    // Games count from 1 and the table from 0, hence Number - 1. The closure keeps its own copy of
    // the number.
    for (TGameType Number = 1; Number <= std::size(GameItems); ++Number) {
        const TGameItem& Item = GameItems[Number - 1];
        MenuItem(Game, Item.PopupName, Item.Caption, [this, Number] {
            cmdGameClick(Number);
        })->setCheckable(true);
    }
    CancelItem(Game);
}

void TfrmMain::CreateBoardPopup() {
    popBoardPopup = PopupMenu("popBoardPopup");
    QMenu* P = popBoardPopup;
    CommandItems(P, RunCommands(), true);
    // Kept apart from cmdRun, the main menu's item; it can be looked up only once CommandItems has
    // added it.
    cmdRun1 = NamedItem("cmdRun1");
    P->addSeparator();
    CommandItems(P, UndoCommands(), true);
    P->addSeparator();
    CommandItems(P, ZoomCommands(), true);
    P->addSeparator();
    CommandItems(P, FileCommands(), true);
    CommandItems(P, SettingsCommands(), true);
    P->addSeparator();
    CommandItems(SubMenu(P, "Selection1", "Selection"), SelectionCommands(), true);
    CancelItem(P, "Cancel6");
    // Qt leaves out the keys of a context menu's items unless asked to show them.
    for (QAction* Item : P->findChildren<QAction*>())
        Item->setShortcutVisibleInContextMenu(true);

    // With this policy Qt sends a signal instead of opening a menu itself. The position comes in
    // the box's own coordinates, while popup wants screen coordinates.
    pbBoard->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pbBoard, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { popBoardPopup->popup(pbBoard->mapToGlobal(At)); });
}
