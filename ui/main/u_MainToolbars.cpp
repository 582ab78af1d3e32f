// The five toolbars and the status bar with its eight fields.
#include "u_Main.h"

#include "u_Icons.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {
// Narrow is a slim button that opens its menu, if it has one, wherever it is pressed. The DropDown
// kinds keep a separate arrow for the menu beside the button's own click. The Toggle kinds can be
// checked.
enum class TButtonKind { Plain, Narrow, Toggle, DropDown, ToggleDropDown };

// The tables fill these members by position, so their order matters; an empty pair of braces
// leaves Name null and makes a separator.
struct TToolButton {
    const char* Name = nullptr; // none: a separator
    const char* Hint = "";
    const char* Twin = nullptr; // the menu item whose command the button runs
    TButtonKind Kind = TButtonKind::Plain;
    const char* Popup = nullptr; // the drop-down menu
};

// A button runs its menu twin and is enabled like it; one with only a drop-down menu is always enabled.
void AddButtons(const TfrmMain* Window, QToolBar* Bar, std::initializer_list<TToolButton> Buttons) {
    for (const TToolButton& B : Buttons) {
        if (!B.Name) {
            Bar->addSeparator();
            continue;
        }
        // One name serves as glyph, action name and, below, widget name. NamedItem can thus find
        // the action, and findChild<QToolButton*> in CreateViewCommands the button.
        QAction* Action = Bar->addAction(MakeIcon(B.Name), QString::fromUtf8(B.Hint));
        Action->setObjectName(B.Name);
        // The cast holds because a toolbar makes a QToolButton for a plain action; an action that
        // brings its own widget would break it.
        auto* Button = static_cast<QToolButton*>(Bar->widgetForAction(Action));
        Button->setObjectName(B.Name);
        // The twin is looked up just once, so the menu items must exist before the toolbars are
        // built.
        QAction* Twin = B.Twin ? Window->NamedItem(B.Twin) : nullptr;
        if (Twin) {
            QObject::connect(Action, &QAction::triggered, Twin, &QAction::trigger);
            // Enabling passes one way, from the menu item to the button. The check mark is not
            // passed on.
            QObject::connect(Twin, &QAction::enabledChanged, Action, &QAction::setEnabled);
        }
        if (B.Popup) {
            Button->setMenu(Window->NamedMenu(B.Popup));
            Button->setPopupMode(B.Kind == TButtonKind::Narrow ? QToolButton::InstantPopup
                                                               : QToolButton::MenuButtonPopup);
        }
        // enabledChanged reports only later changes, so the starting state is copied here. Without
        // a twin only a Narrow button with a menu starts enabled: btnSpeedSelect does, while
        // btnCntOfColors waits for ShowGameInfo.
        Action->setEnabled(Twin ? Twin->isEnabled() : B.Popup && B.Kind == TButtonKind::Narrow);
        Action->setCheckable(B.Kind == TButtonKind::Toggle || B.Kind == TButtonKind::ToggleDropDown);
        if (B.Kind == TButtonKind::Narrow) {
            Button->setFixedWidth(10);
            // The menu arrow is taken away, as it would fill most of a button 10 pixels wide.
            Button->setStyleSheet("QToolButton::menu-indicator { image: none; width: 0px; }");
        }
    }
}

// Left and Width are pixels within the status bar; Text stands in the field until the first
// refresh.
struct TField {
    const char* Name;
    int Left, Width;
    const char* Hint;
    const char* Text;
    bool Maroon;
};
// Each field starts 3 pixels after the end of the one before: 2 + 59 + 3 = 64, then 64 + 61 + 3 =
// 128. A changed width shifts every Left after it. The order must match Targets in
// CreateStatusBar.
constexpr TField Fields[] = {
    {"sttFldStatus", 2, 59, "Status", "Status", false},
    {"sttFldCycle", 64, 61, "Cycle number", "Cycle", false},
    {"sttFldAlive", 128, 57, "Count of alive cells", "Alive", false},
    {"sttFldGame", 188, 65, "Current game", "Game", true},
    {"sttFldRules", 256, 89, "Current rules", "Rules", true},
    {"sttFldSpeed", 348, 65, "Speed, x/1000 ms", "Speed", false},
    {"sttFldCoords", 416, 69, "Cell state, mouse coordinates", "Coords", false},
    {"sttFldBoard", 488, 141, "[B]oard size, cell [S]ize, [W]rap status, [C]olors", "Board info", false}};
} // namespace

QToolBar* TfrmMain::CreateToolbar(const char* Name, const char* Caption) {
    auto* Bar = new QToolBar(Caption, this);
    Bar->setObjectName(Name);
    Bar->setToolTip(QString("\"%1\" toolbar").arg(Caption));
    Bar->setIconSize(QSize(16, 16));
    return Bar;
}

// The array order is fixed by BarControl, where bar 1 is Toolbars[0]. Both the twins and the
// drop-down menus are looked up by name, so the menus have to be built first.
void TfrmMain::CreateToolbars() {
    using K = TButtonKind;
    QToolBar* Bar = Toolbars[0] = CreateToolbar("tlbStandard", "Standard");
    AddButtons(this, Bar,
               {{"btnNew", "New", "cmdNew"},
                {"btnRandom", "Fill with random pattern", "cmdRandom"},
                {},
                {"btnOpen", "Open", "cmdFileOpen"},
                {"ToolbarButton971", "Insert", "cmdFileInsert"},
                {"btnSave", "Save", "cmdSave"},
                {"btnSaveAs", "Save as...", "cmdSaveAs"},
                {},
                {"btnPatternDescription", "Pattern description", "cmdPatternDescription"}});
    Bar = Toolbars[1] = CreateToolbar("tlbLife", "Life");
    // btnUndoToCycle is Narrow without a menu, so it runs its command; btnSpeedSelect has a menu
    // and no command.
    AddButtons(this, Bar,
               {{"btnOneCycle", "Perform one Life cycle", "cmdRunOnce"},
                {"btnRun", "Run", "cmdRun"},
                {},
                {"btnUndo", "Undo last action", "cmdUndo"},
                {"btnUndoToCycle", "Undo to cycle n", "cmdUndoToCycle", K::Narrow},
                {"btnRedo", "Redo", "cmdRedo"},
                {"btnUndoAddManually", "Add this state to Undo", "cmdUndoAddManually"},
                {},
                {"btnRunFaster", "Run faster", "cmdRunFaster"},
                {"btnSpeedSelect", "Select the speed", nullptr, K::Narrow, "popSpeed"},
                {"btnRunSlower", "Run slower", "cmdRunSlower"}});
    Bar = Toolbars[2] = CreateToolbar("tlbView", "View");
    // CellSizeChanged replaces the hints of btnCellBigger and btnCellSmaller with ones that carry
    // the size. CreateViewCommands finds these two and btnCellSizeSelect by name for the
    // right-press menu.
    AddButtons(this, Bar,
               {{"btnRedraw", "Redraw", "cmdRedraw"},
                {},
                {"btnModeZoom", "Zooming mode", "cmdModeZoom", K::Toggle},
                {"btnModePan", "Panning mode", "cmdModePan", K::Toggle},
                {},
                {"btnCellBigger", "Bigger cells", "cmdZoomIn"},
                {"btnCellSizeSelect", "Select the cell size", nullptr, K::Narrow, "popCellSize"},
                {"btnCellSmaller", "Smaller cells", "cmdZoomOut"},
                {},
                {"btnZoomBestFit", "Best fit", "cmdZoomBestFit"}});
    Bar = Toolbars[3] = CreateToolbar("tlbEdit", "Edit");
    // btnMove follows cmdMoveDlg, which is kept disabled, and so stays disabled too.
    AddButtons(this, Bar,
               {{"btnModeEdit", "Editing mode", "cmdModeEdit", K::Toggle},
                {"btnModeMark", "Marking mode", "cmdModeMark", K::Toggle},
                {},
                {"btnSelectionClear", "Clear selection", "cmdSelClear"},
                {"btnSelectionFill", "Fill selection", "cmdSelFill"},
                {},
                {"btnSelMirrorH", "Mirror selection horizontally", "cmdSelMirrorH"},
                {"btnSelMirrorV", "Mirror selection vertically", "cmdSelMirrorV"},
                {"btnSelRotate90", "Rotate selection +90°", "cmdSelRotate90"},
                {"btnSelRotate270", "Rotate selection -90°", "cmdSelRotate270"},
                {},
                {"btnSelectionRectangle", "Rectangle around selection", "cmdSelRect"},
                {"btnSelectionInvert", "Invert selection", "cmdSelInvert"},
                {},
                {"btnMove", "Move the pattern", "cmdMoveDlg"}});
    Bar = Toolbars[4] = CreateToolbar("tlbSettings", "Settings");
    // The icon of btnCmbCellShape is only a first one: CellShapeChanged sets the glyph of the
    // current shape.
    AddButtons(this, Bar,
               {{"btnSettings", "Settings", "cmdSettings"},
                {},
                {"btnCntOfColors", "Count of colors", nullptr, K::ToggleDropDown, "popColors"},
                {"btnCmbCellShape", "Shape of cells", "cmdCellShape", K::DropDown, "popShapes"}});

    addToolBar(Qt::TopToolBarArea, Toolbars[0]);
    addToolBar(Qt::TopToolBarArea, Toolbars[1]);
    addToolBar(Qt::TopToolBarArea, Toolbars[2]);
    addToolBar(Qt::BottomToolBarArea, Toolbars[3]);
    addToolBar(Qt::BottomToolBarArea, Toolbars[4]);
    // Kept as members once the buttons exist; UpdateSttBar and ShowGameInfo use btnCntOfColors
    // directly.
    btnRun = NamedItem("btnRun");
    btnCntOfColors = NamedItem("btnCntOfColors");
}

void TfrmMain::CreateStatusBar() {
    pnlSttBar = new QStatusBar(this);
    pnlSttBar->setObjectName("pnlSttBar");
    pnlSttBar->setSizeGripEnabled(false);
    // Exactly the fields' extent: they start at 2 and are 17 high.
    pnlSttBar->setFixedHeight(19);
    // The fields are narrow: a compact font keeps their texts whole.
    QFont Font = pnlSttBar->font();
    Font.setPixelSize(10);
    pnlSttBar->setFont(Font);
    setStatusBar(pnlSttBar);
    QLabel** Targets[] = {&sttFldStatus, &sttFldCycle, &sttFldAlive,  &sttFldGame,
                          &sttFldRules,  &sttFldSpeed, &sttFldCoords, &sttFldBoard};
    for (size_t I = 0; I < std::size(Fields); ++I) {
        const TField& F = Fields[I];
        // Children placed by hand: the status bar's own layout would size them.
        auto* Field = new QLabel(F.Text, pnlSttBar);
        Field->setObjectName(F.Name);
        Field->setToolTip(F.Hint);
        Field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Field->setIndent(1);
        Field->setGeometry(F.Left, 2, F.Width, 17);
        if (F.Maroon) Field->setStyleSheet("color: #800000;");
        *Targets[I] = Field;
    }
    // Gives a field a right-click menu. The label and menu pointers are captured by value, as the
    // lambda's parameters are gone when the signal comes. The position arrives in the field's
    // coordinates and is mapped to the screen.
    auto PopupOn = [this](QLabel* Field, const char* Menu) {
        Field->setContextMenuPolicy(Qt::CustomContextMenu);
        QMenu* Popup = NamedMenu(Menu);
        connect(Field, &QWidget::customContextMenuRequested, this,
                [Field, Popup](const QPoint& At) { Popup->popup(Field->mapToGlobal(At)); });
    };
    PopupOn(sttFldSpeed, "popSpeed");
    PopupOn(sttFldGame, "popGame");
    // Installed last, since eventFilter resizes sttFldBoard, which must exist by then.
    pnlSttBar->installEventFilter(this);
}
