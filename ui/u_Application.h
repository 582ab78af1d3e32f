// The application object. An error that a command or an event handler lets pass
// is shown in the error box here, at the edge of the event loop, and goes no further.
#pragma once

#include <QApplication>

class TApplication : public QApplication {
  public:
    TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {}

    bool notify(QObject* Receiver, QEvent* Event) override;
};

// The platform's report of the error being handled (call it inside a catch block):
// the system's text in an error box.
void ShowCaughtError();
