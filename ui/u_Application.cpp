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

// Qt has taken its own arguments out of the list by now.
TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
    if (Argc > 1) Argument = Argv[1];
}

namespace {
// A modal window shown while one of the program's stay-on-top windows is open goes into
// their layer as well, so that it is never hidden under them; otherwise it stays in the
// ordinary one. Set on the native window just before it is mapped.
void KeepAboveStayOnTopWindows(QWidget& Modal) {
    QWindow* Native = Modal.windowHandle();
    if (!Native) return;
    bool Above = false;
    for (const QWidget* Window : QApplication::topLevelWidgets())
        Above = Above || (Window != &Modal && Window->isVisible() &&
                          Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    Native->setFlags(Above ? Modal.windowFlags() | Qt::WindowStaysOnTopHint : Modal.windowFlags());
}
} // namespace

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
    // The show event comes before the window is mapped.
    if (Event->type() == QEvent::Show && Receiver->isWidgetType()) {
        auto* Widget = static_cast<QWidget*>(Receiver);
        if (Widget->isWindow() && Widget->isModal()) KeepAboveStayOnTopWindows(*Widget);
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
