// Windows kept where they can be used: every frame inside the free area of a screen.
#pragma once

#include <QRect>

class QWidget;

// The free area (without panels and docks) of the screen that Frame lies most on, or of the
// first screen when it lies on none.
QRect FreeAreaFor(const QRect& Frame);

// Frame no larger than Free, moved inside it as little as it takes.
QRect FittedInto(QRect Frame, const QRect& Free);

// Window's whole frame, as the window manager draws it, brought inside the free area;
// what is cut off its size is cut off its client area.
void KeepFrameOnScreen(QWidget& Window);
