// Showing at the screen's pace. A fast run changes the board and the status fields
// far more often than a screen can show them, and showing each change would cost
// more than computing it; what is held back is shown with the next frame.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class TScreenPace {
  public:
    static constexpr int FrameMs = 15;

    // Show is called again when a held-back frame falls due.
    explicit TScreenPace(std::function<void()> Show);

    // True when a frame may be shown now (and the next one is counted from now);
    // otherwise Show is called once the frame is due.
    bool Due();
    // Forgets a frame that is waiting, as everything has just been shown.
    void Cancel() { NextFrame.stop(); }

  private:
    QElapsedTimer SinceShown;
    QTimer NextFrame;
};
