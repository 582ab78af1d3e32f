// The keyboard of the main window: its shortcuts, which the tables of the command groups, the
// speeds, the games and the bars hold, the captions that name keys, and the keys that act
// when released or typed, which the window sees before the focused control does.
#include "u_Main.h"

#include "uKVTools.h"
#include "u_Board.h"
#include "u_MainCommands.h"
#include "u_MainKeys.h"
#include "u_MainMenuTables.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

namespace {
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

// A popup copy of an item repeats its key; Qt matches it only while that popup is
// open, so the two never compete.
std::vector<TShortcut> ShortcutTable() {
    std::vector<TShortcut> Table;
    for (const std::span<const TCommandItem> Group :
         {ModeCommands(), MoveCommands(), DrawCommands(), BoardCommands(), FileCommands(),
          SelectionCommands(), RunCommands(), UndoCommands(), ZoomCommands(), PanCommands(), CentreCommands(),
          SettingsCommands(), HelpCommands()})
        for (const TCommandItem& C : Group) {
            if (!*C.Keys) continue;
            Table.push_back({C.Keys, {C.Name}});
            if (C.CopyTakesKeys) Table.back().Items.push_back(C.PopupCopy);
        }
    for (const TSpeedItem& S : SpeedItems)
        if (*S.Keys) Table.push_back({S.Keys, {S.MenuName}});
    for (const TGameItem& G : GameItems)
        Table.push_back({G.Keys, {G.MenuName, G.PopupName}});
    for (const TBarItem& B : BarItems)
        if (*B.Keys) Table.push_back({B.Keys, {B.Name}});
    return Table;
}

void TfrmMain::AssignShortcuts() {
    for (const TShortcut& S : ShortcutTable()) {
        const QList<QKeySequence> Keys = QKeySequence::listFromString(S.Keys);
        for (const char* Name : S.Items) {
            QAction* Item = findChild<QAction*>(Name);
            if (!Item) NamedMenu(Name);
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
        QAction* Item = NamedItem(C.Item);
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
            Used = NamedItem(Item)->isEnabled();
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
