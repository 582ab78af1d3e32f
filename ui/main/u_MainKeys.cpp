// The keyboard of the main window: the one table of every shortcut, the captions
// that name keys, and the keys that act when released or typed, which the window
// sees before the focused control does.
#include "u_Main.h"

#include "uKVTools.h"
#include "u_Board.h"
#include "u_MainKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

// A popup copy of an item repeats its key; Qt matches it only while that popup is
// open, so the two never compete.
namespace {
const TShortcut Shortcuts[] = {
    // File
    {"Ctrl+N", {"cmdNew"}},
    {"Ctrl+R", {"cmdRandom"}},
    {"Ctrl+O", {"cmdFileOpen"}},
    {"Ctrl+I", {"cmdFileInsert"}},
    {"Shift+Ctrl+V", {"cmdClipboardOpen"}},
    {"Ctrl+L", {"cmdLibraryInsert"}},
    {"Ctrl+S", {"cmdSave"}},
    {"Shift+Ctrl+S", {"cmdSaveAs"}},
    {"Ctrl+D", {"cmdPatternDescription", "cmdPatternDescription1"}},
    // Mouse modes
    {"E", {"cmdModeEdit"}},
    {"M", {"cmdModeMark"}},
    {"Z", {"cmdModeZoom"}},
    {"P", {"cmdModePan"}},
    // Selection and clipboard
    {"Ctrl+X", {"cmdClipbrdCut"}},
    {"Ctrl+C", {"cmdClipbrdCopy"}},
    {"Ctrl+V", {"cmdClipbrdPaste"}},
    {"Ctrl+A", {"cmdSelectAll"}},
    {"Del", {"cmdSelClear", "cmdSelectionClear1"}},
    {"Shift+Del", {"cmdSelOutsideClear", "cmdSelOutsideClear1"}},
    {"Ins", {"cmdSelFill", "cmdSelectionFill1"}},
    {"I", {"cmdSelInvert"}},
    {"X", {"cmdSelMirrorH", "cmdSelMirrorH1"}},
    {"Y", {"cmdSelMirrorV", "cmdSelMirrorV1"}},
    {"Tab", {"cmdSelRotate90"}},
    {"Shift+Tab", {"cmdSelRotate270"}},
    {"Shift+Ctrl+0", {"cmdMoveTo00"}},
    // View
    {"F5", {"cmdRedraw"}},
    {"Ctrl+G", {"cmdShowGrid"}},
    {"Ctrl+M", {"cmdViewFileMgr"}},
    // Running and the speeds
    {"Space", {"cmdRunOnce", "cmdRunOnce1"}},
    {"Return; Enter", {"cmdRun", "cmdRun1"}},
    {"N", {"cmdRunNCycles", "cmdRunNCycles1"}},
    {"Ctrl+0", {"cmdSp0000"}},
    {"Ctrl+1", {"cmdSp0002"}},
    {"Ctrl+2", {"cmdSp0010"}},
    {"Ctrl+3", {"cmdSp0020"}},
    {"Ctrl+4", {"cmdSp0050"}},
    {"Ctrl+5", {"cmdSp0075"}},
    {"Ctrl+6", {"cmdSp0100"}},
    {"Ctrl+7", {"cmdSp0300"}},
    {"Ctrl+8", {"cmdSp0750"}},
    {"Ctrl+9", {"cmdSp2000"}},
    // Undo
    {"Ctrl+Z", {"cmdUndo", "cmdUndo1"}},
    {"Ctrl+Y", {"cmdRedo"}},
    {"Shift+Ctrl+Z", {"cmdUndoToCycle", "cmdUndoToCycle1"}},
    {"Ctrl+U", {"cmdUndoAddManually", "cmdUndoAddManually1"}},
    // Panning, centring and zooming
    {"Left", {"cmdPanLeft1_10"}},
    {"Right", {"cmdPanRight1_10"}},
    {"Up", {"cmdPanUp1_10"}},
    {"Down", {"cmdPanDown1_10"}},
    {"Shift+Left", {"cmdPanLeft1"}},
    {"Shift+Right", {"cmdPanRight1"}},
    {"Shift+Up", {"cmdPanUp1"}},
    {"Shift+Down", {"cmdPanDown1"}},
    {"Ctrl+Left", {"cmdPanLeft1_2"}},
    {"Ctrl+Right", {"cmdPanRight1_2"}},
    {"Ctrl+Up", {"cmdPanUp1_2"}},
    {"Ctrl+Down", {"cmdPanDown1_2"}},
    {"O", {"cmdPanCenter00"}},
    {"C", {"cmdPanCenterShape"}},
    {"F", {"cmdZoomBestFit", "Bestfit1"}},
    // Settings, games, colours and shapes
    {"F12", {"cmdSettings", "cmdSettings1"}},
    {"Ctrl+Alt+G", {"cmdSettGeneral"}},
    {"Ctrl+Alt+B", {"cmdSettBoard"}},
    {"Ctrl+Alt+C", {"cmdSettColors"}},
    {"Ctrl+Alt+R", {"cmdSettRules"}},
    {"Ctrl+Alt+O", {"cmdSettOpenSave"}},
    {"Ctrl+Alt+U", {"cmdSettUndo"}},
    {"L", {"cmdGameLife", "popGameLife"}},
    {"G", {"cmdGameGene", "popGameGene"}},
    {"W", {"cmdGameWLif", "popGameWLif"}},
    {"V", {"cmdGameVote", "popGameVote"}},
    {"R", {"cmdCntOfColors"}},
    {"H", {"cmdCellShape"}},
    {"Ctrl+W", {"cmdWrapAtEdges"}},
    // Help
    {"F1", {"cmdHelp"}},
    {"F11", {"Test1"}},
};

// The items whose captions name the keys that the key release handles.
struct TKeyCaption {
    const char* Item;
    const char* Suffix;
};
constexpr TKeyCaption KeyCaptions[] = {{"cmdRunFaster", "  (Ctrl+NumPad PLUS)"},
                                       {"cmdRunSlower", "  (Ctrl+NumPad MINUS)"},
                                       {"cmdZoomIn", "  (NumPad PLUS)"},
                                       {"cmdZoomOut", "  (NumPad MINUS)"}};

// Every key released and every character typed in the main window or its controls
// reaches the window first.
class TKeyPreview : public QObject {
  public:
    explicit TKeyPreview(TfrmMain* Main) : QObject(Main), Main(Main) {}

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        const QEvent::Type Type = Event->type();
        if (Type != QEvent::KeyRelease && Type != QEvent::KeyPress) return false;
        auto* Widget = qobject_cast<QWidget*>(Watched);
        if (!Widget || Widget->window() != Main) return false;
        const auto* Key = static_cast<QKeyEvent*>(Event);
        // A key held down repeats its presses; it is released once, at the end.
        if (Type == QEvent::KeyRelease)
            return !Key->isAutoRepeat() && Main->FormKeyUp(Key->key(), Key->modifiers());
        return Main->FormKeyPress(Widget, Key->text());
    }

  private:
    TfrmMain* Main;
};

uint16_t PageKeyCode(int Key) {
    switch (Key) {
    case Qt::Key_PageUp:
        return vkPageUp;
    case Qt::Key_PageDown:
        return vkPageDown;
    case Qt::Key_End:
        return vkEnd;
    case Qt::Key_Home:
        return vkHome;
    default:
        return 0;
    }
}
} // namespace

std::span<const TShortcut> ShortcutTable() {
    return Shortcuts;
}

void TfrmMain::AssignShortcuts() {
    for (const TShortcut& S : Shortcuts) {
        const QList<QKeySequence> Keys = QKeySequence::listFromString(S.Keys);
        for (const char* Name : S.Items) {
            QAction* Item = findChild<QAction*>(Name);
            if (Item && Item->isVisible()) {
                Item->setShortcuts(Keys);
                continue;
            }
            // Qt ignores the keys of hidden items, but a hidden item's key still works.
            // An item that only opens its submenu takes its key and does nothing with it.
            auto* Key = new QShortcut(this);
            Key->setObjectName(QString(Name) + "Key");
            Key->setKeys(Keys);
            if (Item) connect(Key, &QShortcut::activated, Item, &QAction::trigger);
        }
    }
    for (const TKeyCaption& C : KeyCaptions) {
        QAction* Item = findChild<QAction*>(C.Item);
        Item->setText(Item->text() + C.Suffix);
    }
    qApp->installEventFilter(new TKeyPreview(this));
}

bool TfrmMain::FormKeyUp(int Key, Qt::KeyboardModifiers Shift) {
    const bool Keypad = Shift.testFlag(Qt::KeypadModifier);
    // The whole shift state: the three modifier keys and the mouse buttons.
    const Qt::KeyboardModifiers Held = Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ButtonsHeld = QGuiApplication::mouseButtons() != Qt::NoButton;
    bool Used = true;
    Guard([&] {
        if (const uint16_t Page = PageKeyCode(Key)) {
            // The page keys pan diagonally.
            int32_t Step = 10;
            if (!ButtonsHeld && Held == Qt::ShiftModifier)
                Step = 1;
            else if (!ButtonsHeld && Held == Qt::ControlModifier)
                Step = 2;
            Board->Pan(Page, Step);
            return;
        }
        auto RunIfEnabled = [this, &Used](const char* Item, void (TfrmMain::*Handler)()) {
            Used = findChild<QAction*>(Item)->isEnabled();
            if (Used) (this->*Handler)();
        };
        switch (Key) {
        case Qt::Key_Clear:
            Board->CenterViewOn(0, 0, true);
            break;
        case Qt::Key_Escape:
            SetIsRunning(false);
            UpdateSttBar(true); // the run loop ends without showing it
            break;
        case Qt::Key_Insert:
            if (Shift.testFlag(Qt::ShiftModifier))
                RunIfEnabled("cmdClipbrdPaste", &TfrmMain::cmdClipbrdPasteClick);
            else if (Shift.testFlag(Qt::ControlModifier))
                RunIfEnabled("cmdClipbrdCopy", &TfrmMain::cmdClipbrdCopyClick);
            else
                Used = false; // a plain Insert was the shortcut of Fill selection
            break;
        case Qt::Key_Plus:
        case Qt::Key_Minus: {
            Used = Keypad;
            if (!Used) break;
            const bool Plus = Key == Qt::Key_Plus;
            if (CtrlDown())
                Plus ? cmdRunFasterClick() : cmdRunSlowerClick();
            else
                Plus ? cmdZoomInClick() : cmdZoomOutClick();
            break;
        }
        case Qt::Key_F4:
            Used = AltDown();
            if (Used) cmdExitClick();
            break;
        default:
            Used = false;
        }
    });
    return Used;
}

// "<" and ">" step through the file panel's list; a control that takes text gets a
// space instead. Other controls get nothing: a space would open a drop-down list.
bool TfrmMain::FormKeyPress(QWidget* Target, const QString& Text) {
    if (Text != "<" && Text != ">") return false;
    Guard([this, Back = Text == "<"] { Back ? cmdFileOpenPrevClick() : cmdFileOpenNextClick(); });
    if (Target->testAttribute(Qt::WA_InputMethodEnabled)) {
        // Straight to the control: sent through the application, the space would first be
        // matched against the shortcuts, and Space runs one cycle.
        QKeyEvent Space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        static_cast<QObject*>(Target)->event(&Space);
    }
    return true;
}
