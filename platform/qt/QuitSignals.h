// The signals by which the system asks a program to end (SIGTERM, SIGINT, SIGHUP) become
// a normal quit of the event loop, so the program ends as after its own Exit command.
// Installed while the object lives.
#pragma once

#include <memory>

class QSocketNotifier;

class TQuitSignals {
  public:
    TQuitSignals();
    ~TQuitSignals();
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

    // Whether the end under way was asked for by one of the signals: no one may be there to answer.
    static bool Received();

  private:
    std::unique_ptr<QSocketNotifier> Notifier;
};
