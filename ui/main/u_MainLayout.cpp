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
struct TCaption {
    const char* Name;
    const char* Caption;
};

} // namespace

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
    CreateSelectionCommands();
    AssignShortcuts();
    resize(640, 480);
}

void TfrmMain::Connect(QAction* Action, std::function<void()> Handler) {
    connect(Action, &QAction::triggered, this, [this, Handler] { Guard(Handler); });
}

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

QAction* TfrmMain::Command(const char* Name, std::function<void()> Handler) {
    QAction* Item = findChild<QAction*>(Name);
    Item->setEnabled(true);
    Connect(Item, std::move(Handler));
    return Item;
}

QMenu* TfrmMain::SubMenu(QMenu* Menu, const char* Name, const char* Caption) {
    QMenu* Sub = Menu->addMenu(QString::fromUtf8(Caption));
    Sub->setObjectName(Name);
    return Sub;
}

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
    for (int Count = 1; Count <= 8; ++Count)
        MenuItem(Colors, ("cmdCloCount1" + std::to_string(Count)).c_str(), ColorCountCaptions[Count - 1],
                 [this, Count] { cmdCountOfColors(Count); })
            ->setCheckable(true);
    Colors->addSeparator();
    MenuItem(Colors, "popColorizePattern", "Colorize pattern randomely",
             [this] { popColorizePatternClick(); });
    CancelItem(Colors);

    QMenu* Game = PopupMenu("popGame");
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
    MenuItem(P, "cmdRunOnce1", "One &cycle only");
    cmdRun1 = MenuItem(P, "cmdRun1", "&Run continuously");
    MenuItem(P, "cmdRunNCycles1", "Run &n cycles");
    P->addSeparator();
    MenuItem(P, "cmdUndo1", "&Undo last action", [this] { cmdUndoClick(); });
    MenuItem(P, "cmdUndoToCycle1", "Undo to cycle n", [this] { cmdUndoToCycleClick(); });
    MenuItem(P, "cmdUndoAddManually1", "&Add to undo", [this] { cmdUndoAddManuallyClick(); });
    P->addSeparator();
    MenuItem(P, "Bestfit1", "Best &fit");
    P->addSeparator();
    MenuItem(P, "cmdPatternDescription1", "Pattern &description", [this] { cmdPatternDescriptionClick(); });
    MenuItem(P, "cmdSettings1", "Program &settings...", [this] { cmdSettingsClick(); });
    P->addSeparator();
    QMenu* Sel = SubMenu(P, "Selection1", "Selection");
    MenuItem(Sel, "cmdSelectionClear1", "&Clear selection");
    MenuItem(Sel, "cmdSelOutsideClear1", "Clear outside selection");
    MenuItem(Sel, "cmdSelectionFill1", "&Fill selection");
    Sel->addSeparator();
    MenuItem(Sel, "cmdSelMirrorH1", "Mirror &horizontally");
    MenuItem(Sel, "cmdSelMirrorV1", "Mirror &vertically");
    MenuItem(Sel, "cmdSelRotate901", "Rotate 90°");
    MenuItem(Sel, "cmdSelRotate2701", "Rotate 270° (-90°)");
    CancelItem(P, "Cancel6");
    // Qt leaves out the keys of a context menu's items unless asked to show them.
    for (QAction* Item : P->findChildren<QAction*>())
        Item->setShortcutVisibleInContextMenu(true);

    pbBoard->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pbBoard, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { popBoardPopup->popup(pbBoard->mapToGlobal(At)); });
}
