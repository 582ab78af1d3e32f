#include "u_Application.h"

#include "MessageBox.h"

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

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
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
