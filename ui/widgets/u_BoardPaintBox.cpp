#include "u_BoardPaintBox.h"

#include "u_Board.h"

#include <QAbstractEventDispatcher>
#include <QContextMenuEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

TBoardPaintBox::TBoardPaintBox(QWidget* Parent) : QWidget(Parent) {
    setObjectName("pbBoard");
    // Every pixel comes from the canvas: Qt need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Whatever a command drew is shown once the event loop has nothing more to do.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TBoardPaintBox::Flush);
}

void TBoardPaintBox::Flush() {
    const TCanvas::TDirtyBox Box = Pixels.TakeDirty();
    if (!Box.Empty()) Pending |= QRect(QPoint(Box.X1, Box.Y1), QPoint(Box.X2 - 1, Box.Y2 - 1));
    if (Pending.isEmpty()) return;
    if (!Pace.Due()) return;
    Requested |= Pending;
    update(Pending);
    Pending = QRect();
}

void TBoardPaintBox::resizeEvent(QResizeEvent*) {
    Pixels.Resize(width(), height());
    SizeChanged = true;
}

void TBoardPaintBox::paintEvent(QPaintEvent* Event) {
    // A paint that Flush did not ask for is a new size or an exposed window: the
    // board is drawn afresh. What that drawing changed is painted by the next Flush.
    const bool Own = !SizeChanged && Requested.contains(Event->rect());
    Requested = QRect();
    if (!Own && Board) {
        SizeChanged = false;
        Board->Redraw(rfAll);
    }
    if (Pixels.Width() == 0 || Pixels.Height() == 0) return;
    const QImage Image(reinterpret_cast<const uchar*>(Pixels.Bits()), Pixels.Width(), Pixels.Height(),
                       Pixels.BytesPerLine(), QImage::Format_RGB32);
    QPainter Painter(this);
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& Part : Event->region())
        Painter.drawImage(Part, Image, Part);
}

// The board's popup menu comes on the release of the right button (below), so a
// menu can never take the release that ends a gesture.
bool TBoardPaintBox::event(QEvent* Event) {
    if (Event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(Event)->reason() == QContextMenuEvent::Mouse) {
        Event->accept();
        return true;
    }
    return QWidget::event(Event);
}

void TBoardPaintBox::mousePressEvent(QMouseEvent* Event) {
    const QPoint At = Event->position().toPoint();
    emit MouseDown(Event->button(), Event->modifiers(), At.x(), At.y());
}

void TBoardPaintBox::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint At = Event->position().toPoint();
    emit MouseMove(Event->modifiers(), At.x(), At.y());
}

void TBoardPaintBox::mouseReleaseEvent(QMouseEvent* Event) {
    const QPoint At = Event->position().toPoint();
    emit MouseUp(Event->button(), Event->modifiers(), At.x(), At.y());
    if (Event->button() == Qt::RightButton && contextMenuPolicy() == Qt::CustomContextMenu)
        emit customContextMenuRequested(At);
}
