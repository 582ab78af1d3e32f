/*
 * Picks the screen that shares the largest area with a window's frame, then shrinks and shifts the
 * frame into that screen's free area, touching the window only if something changed.
 */
#include "u_ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QRect FreeAreaFor(const QRect& Frame) {
    const QScreen* Best = QGuiApplication::primaryScreen();
    int64_t BestArea = 0;
    for (const QScreen* Screen : QGuiApplication::screens()) {
        const QRect Common = Screen->availableGeometry().intersected(Frame);
        const int64_t Area = int64_t{Common.width()} * Common.height();
        // No overlap counts as 0 and never wins, so the primary screen stays.
        if (Area > BestArea) {
            Best = Screen;
            BestArea = Area;
        }
    }
    return Best ? Best->availableGeometry() : Frame;
}

QRect FittedInto(QRect Frame, const QRect& Free) {
    // Shrinking comes first: a frame wider than Free would give clamp an upper bound below its
    // lower one.
    Frame.setSize(Frame.size().boundedTo(Free.size()));
    Frame.moveLeft(std::clamp(Frame.left(), Free.left(), Free.left() + Free.width() - Frame.width()));
    Frame.moveTop(std::clamp(Frame.top(), Free.top(), Free.top() + Free.height() - Frame.height()));
    return Frame;
}

void KeepFrameOnScreen(QWidget& Window) {
    const QRect Frame = Window.frameGeometry();
    const QRect Fitted = FittedInto(Frame, FreeAreaFor(Frame));
    if (Fitted == Frame) return;
    if (Fitted.size() != Frame.size()) Window.resize(Window.size() - (Frame.size() - Fitted.size()));
    Window.move(Fitted.topLeft());
}
