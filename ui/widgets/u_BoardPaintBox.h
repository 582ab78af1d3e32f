// The board paint box: shows the canvas that the engine draws on, repaints the
// areas the engine changed and reports the mouse to the main window.
#pragma once

#include "Canvas.h"

#include "u_ScreenPace.h"

#include <QWidget>

class TBoardPaintBox : public QWidget {
    Q_OBJECT

  public:
    explicit TBoardPaintBox(QWidget* Parent);

    TCanvas& Canvas() { return Pixels; }
    // Asks Qt to repaint what the engine drew since the last call. The screen is
    // updated at most once a frame; what is drawn in between is shown with the next.
    void Flush();

  signals:
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

  protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

  private:
    TCanvas Pixels;
    QRect Requested; // what Flush asked to repaint and is not painted yet
    QRect Pending;   // drawn, but held back until the next frame
    TScreenPace Pace{[this] { Flush(); }};
    bool SizeChanged = true; // the canvas is new: the board must be drawn again
};
