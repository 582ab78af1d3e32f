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

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        ShowCaughtError();
    }
    return false;
}
