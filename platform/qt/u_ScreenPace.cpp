/*
 * Limits showing to one frame per FrameMs, with a clock for shown frames and a one-shot timer for
 * held-back ones.
 */
#include "u_ScreenPace.h"

TScreenPace::TScreenPace(std::function<void()> Show) {
    NextFrame.setSingleShot(true);
    NextFrame.setTimerType(Qt::PreciseTimer);
    QObject::connect(&NextFrame, &QTimer::timeout, [Show = std::move(Show)] { Show(); });
}

bool TScreenPace::Due() {
    if (SinceShown.isValid() && SinceShown.elapsed() < FrameMs) {
        // Asked 4 ms after a frame, the timer gets 11.
        if (!NextFrame.isActive()) NextFrame.start(FrameMs - static_cast<int>(SinceShown.elapsed()));
        return false;
    }
    NextFrame.stop();
    SinceShown.start();
    return true;
}
