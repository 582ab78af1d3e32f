#include "u_Application.h"

#include "MessageBox.h"

#include <QWidget>
#include <QWindow>

#include <exception>

void ShowCaughtError() {
    std::string Text = "An unexpected error ended the command.";
    try {
        throw;
    } catch (const std::exception& Error) {
        Text = Error.what();
    } catch (...) {
    }
    ShowMessageBox(Text, "Tessra", TMsgIcon::Error, TMsgButtons::Ok);
}

namespace {
constexpr char FramePlace[] = "FramePlace";

bool StaysOnTop(const QWidget& Window) {
    return Window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// The program's stay-on-top windows, and a modal window shown while one of them is open, so
// that it is never hidden under them.
bool InStayOnTopLayer(const QWidget& Window) {
    if (StaysOnTop(Window)) return true;
    if (!Window.isModal()) return false;
    for (const QWidget* Other : QApplication::topLevelWidgets())
        if (Other != &Window && Other->isVisible() && StaysOnTop(*Other)) return true;
    return false;
}

// The stay-on-top layer is above the program's other windows, not above other programs'
// ones: the window manager keeps its windows above only while the program is the active one.
// The flag goes on the native window, which is not hidden and shown again for it as the
// widget's would be.
void PlaceInLayer(QWidget& Window, bool Active) {
    QWindow* Native = Window.windowHandle();
    if (!Native) return;
    Native->setFlags(Active && InStayOnTopLayer(Window) ? Window.windowFlags() | Qt::WindowStaysOnTopHint
                                                        : Window.windowFlags() & ~Qt::WindowStaysOnTopHint);
}

bool MayBeInLayer(const QWidget& Window) {
    return Window.isWindow() && (StaysOnTop(Window) || Window.isModal());
}

// The stay-on-top windows first and the modal ones after them, so that a modal window goes back
// above them.
void PlaceOpenWindowsInLayer(Qt::ApplicationState State) {
    const bool Active = State == Qt::ApplicationActive;
    for (bool Modal : {false, true})
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (Window->isVisible() && MayBeInLayer(*Window) && Window->isModal() == Modal)
                PlaceInLayer(*Window, Active);
}
// A dialog or window shown again goes where its frame was when it was hidden. Qt would place
// it anew: a dialog centred again, now with its frame's size known, and a window lower by the
// title bar, as its new native window takes the client area's place for the frame's.
bool ReturnsToItsPlace(const QWidget& Window) {
    return Window.isWindow() && (Window.windowType() == Qt::Dialog || Window.windowType() == Qt::Window);
}

void KeepPlace(QWidget& Window, const QEvent& Event) {
    if (Event.spontaneous() || !ReturnsToItsPlace(Window)) return;
    if (Event.type() == QEvent::Hide)
        Window.setProperty(FramePlace, Window.frameGeometry().topLeft());
    else if (const QVariant Place = Window.property(FramePlace); Place.isValid())
        Window.move(Place.toPoint()); // also tells a dialog that it is placed already
}
} // namespace

// Qt has taken its own arguments out of the list by now.
TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
    if (Argc > 1) Argument = Argv[1];
    connect(this, &QGuiApplication::applicationStateChanged, this, &PlaceOpenWindowsInLayer);
}

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
    // The show event comes before the window is mapped.
    if ((Event->type() == QEvent::Show || Event->type() == QEvent::Hide) && Receiver->isWidgetType())
        KeepPlace(*static_cast<QWidget*>(Receiver), *Event);
    if (Event->type() == QEvent::Show && Receiver->isWidgetType()) {
        auto* Widget = static_cast<QWidget*>(Receiver);
        if (MayBeInLayer(*Widget))
            PlaceInLayer(*Widget, QGuiApplication::applicationState() == Qt::ApplicationActive);
    }
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        ShowCaughtError();
    }
    return false;
}

bool TApplication::event(QEvent* Event) {
    if (Event->type() == QEvent::Quit) emit Ending();
    return QApplication::event(Event);
}
