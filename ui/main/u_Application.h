// The application object. An error that a command or an event handler lets pass
// is shown in the error box here, at the edge of the event loop, and goes no further.
// The end of the program is announced before any window closes. The program's stay-on-top
// windows, and a modal window opened over them, stay above its other windows while it is the
// active program, and give way to other programs' windows while it is not.
#pragma once

#include <QApplication>

#include <string>

class TApplication : public QApplication {
    Q_OBJECT

  public:
    TApplication(int& Argc, char** Argv);

    // The command line's first argument after Qt's own, as its bytes were given.
    const std::string& FileArgument() const { return Argument; }

    bool notify(QObject* Receiver, QEvent* Event) override;

  signals:
    // The event loop was asked to end (quit(), a signal of the system); the windows are
    // still as the user left them.
    void Ending();

  protected:
    bool event(QEvent* Event) override;

  private:
    std::string Argument;
};

// The platform's report of the error being handled (call it inside a catch block):
// the system's text in an error box.
void ShowCaughtError();
