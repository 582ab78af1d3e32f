/*
 * Draws the board's ten mouse cursors in code and hands them out by number. Each row of Entries
 * joins a shape, a set of colours and a hot spot; Draw turns a row into a cursor, and
 * RegisterBoardCursors does this once for the whole table. BoardCursor triggers that step itself,
 * so callers need no set-up call, but a QGuiApplication must exist by then.
 */
#include "u_Cursors.h"

#include <QPainter>
#include <QPixmap>

#include <array>
#include <iterator>

namespace {
// The stopped cursors are in colour, the running ones black on white.
struct TInk {
    QColor Line, Body, Accent, Extra;
    // Switches antialiasing on, except for the marker, and selects the additional colours in
    // Marker and Lens.
    bool Smooth;
};
const TInk Colour{QColor(20, 20, 20), QColor(250, 205, 40), QColor(240, 200, 150), QColor(235, 120, 150),
                  true};
const TInk Mono{Qt::black, Qt::white, Qt::white, Qt::white, false};

enum class TArt { Pencil, Marker, Lens, OpenHand, ClosedHand };

struct TEntry {
    const char* Name;
    TArt Art;
    const TInk* Ink;
    int HotX, HotY;
};
// The position in this table is the cursor's number less one, so rows must not be reordered. The
// hot spots belong to the drawings: (4, 27) is the pencil's tip, (7, 6) the middle of the cross
// and (13, 13) the centre of the lens.
const std::array<TEntry, 10> Entries{{{"CRS_C_EDIT", TArt::Pencil, &Colour, 4, 27},
                                      {"CRS_M_EDIT", TArt::Pencil, &Mono, 4, 27},
                                      {"CRS_C_MARK", TArt::Marker, &Colour, 7, 6},
                                      {"CRS_M_MARK", TArt::Marker, &Mono, 7, 6},
                                      {"CRS_C_ZOOM", TArt::Lens, &Colour, 13, 13},
                                      {"CRS_M_ZOOM", TArt::Lens, &Mono, 13, 13},
                                      {"CRS_C_PANU", TArt::OpenHand, &Colour, 16, 17},
                                      {"CRS_M_PANU", TArt::OpenHand, &Mono, 16, 18},
                                      {"CRS_C_PAND", TArt::ClosedHand, &Colour, 16, 17},
                                      {"CRS_M_PAND", TArt::ClosedHand, &Mono, 16, 18}}};

// A pencil whose lead touches the hot spot at the lower left.
void Pencil(QPainter& G, const TInk& Ink) {
    G.setPen(Ink.Line);
    G.setBrush(Ink.Accent);
    G.drawPolygon(QPolygon({{4, 27}, {7, 19}, {12, 24}}));
    G.setBrush(Ink.Body);
    G.drawPolygon(QPolygon({{7, 19}, {21, 5}, {26, 10}, {12, 24}}));
    G.setBrush(Ink.Extra);
    G.drawPolygon(QPolygon({{21, 5}, {23, 3}, {28, 8}, {26, 10}}));
    G.setBrush(Ink.Line);
    G.drawPolygon(QPolygon({{4, 27}, {5, 24}, {7, 26}}));
}

// A cross on the hot spot beside the dashed frame of a selection.
void Marker(QPainter& G, const TInk& Ink) {
    // The wide white lines go first and leave a light rim around the thin ones, so the cross shows
    // on dark cells too. The frame below is drawn the same way.
    G.setPen(QPen(Qt::white, 3));
    G.drawLine(7, 0, 7, 12);
    G.drawLine(1, 6, 13, 6);
    G.setPen(QPen(Ink.Line, 1));
    G.drawLine(7, 0, 7, 12);
    G.drawLine(1, 6, 13, 6);
    const QColor Frame = Ink.Smooth ? QColor(255, 0, 255) : Ink.Line;
    G.setPen(QPen(Qt::white, 3));
    G.setBrush(Qt::NoBrush);
    G.drawRect(13, 12, 16, 15);
    G.setPen(QPen(Frame, 1, Qt::DashLine));
    G.drawRect(13, 12, 16, 15);
}

// A magnifying glass centred on the hot spot.
void Lens(QPainter& G, const TInk& Ink) {
    G.setPen(QPen(Ink.Line, 5, Qt::SolidLine, Qt::RoundCap));
    G.drawLine(20, 20, 28, 28);
    if (Ink.Smooth) {
        // A narrower brown line over the dark one leaves a dark edge along the handle.
        G.setPen(QPen(QColor(140, 80, 30), 3, Qt::SolidLine, Qt::RoundCap));
        G.drawLine(21, 21, 28, 28);
    }
    G.setPen(QPen(Ink.Line, 2));
    G.setBrush(Ink.Smooth ? QColor(200, 230, 255) : Ink.Body);
    G.drawEllipse(QPoint(13, 13), 9, 9);
    G.setPen(QPen(Ink.Line, 1));
    G.drawLine(10, 13, 16, 13);
    G.drawLine(13, 10, 13, 16);
}

// A hand, open or gripping, with its palm over the hot spot.
void Hand(QPainter& G, const TInk& Ink, bool Closed) {
    G.setPen(Ink.Line);
    G.setBrush(Ink.Accent);
    const int Top[4] = {7, 4, 5, 8};
    for (int Finger = 0; Finger < 4; ++Finger) {
        // Fingers are 4 wide and stand side by side at 9, 13, 17 and 21. Open ones reach from
        // their Top down to 18, so the first is 11 high; closed ones all run from 11 to 19.
        const int X = 9 + 4 * Finger;
        G.drawRoundedRect(X, Closed ? 11 : Top[Finger], 4, Closed ? 8 : 18 - Top[Finger], 2, 2);
    }
    G.drawPolygon(Closed ? QPolygon({{8, 19}, {5, 16}, {6, 14}, {10, 17}})
                         : QPolygon({{8, 21}, {3, 14}, {5, 12}, {10, 17}}));
    G.drawRoundedRect(8, 16, 17, 12, 4, 4);
    // Paints over the palm's upper outline with the fill colour, so that fingers and palm look
    // like one piece.
    G.setPen(Ink.Accent);
    G.drawLine(10, 16, 23, 16);
}

QCursor Draw(const TEntry& E) {
    QPixmap Picture(32, 32);
    Picture.fill(Qt::transparent);
    QPainter G(&Picture);
    // The thin lines of the marker stay crisp.
    G.setRenderHint(QPainter::Antialiasing, E.Ink->Smooth && E.Art != TArt::Marker);
    switch (E.Art) {
    case TArt::Pencil:
        Pencil(G, *E.Ink);
        break;
    case TArt::Marker:
        Marker(G, *E.Ink);
        break;
    case TArt::Lens:
        Lens(G, *E.Ink);
        break;
    case TArt::OpenHand:
    case TArt::ClosedHand:
        Hand(G, *E.Ink, E.Art == TArt::ClosedHand);
        break;
    }
    // Painting has to be finished before the pixmap is used for the cursor.
    G.end();
    return QCursor(Picture, E.HotX, E.HotY);
}

// Made on first use and not at program start, because Qt cannot create cursors before the
// application object exists.
std::array<QCursor, 10>& Cursors() {
    static std::array<QCursor, 10> Table;
    return Table;
}
bool Registered = false;
} // namespace

void RegisterBoardCursors() {
    if (Registered) return;
    for (size_t I = 0; I < Entries.size(); ++I)
        Cursors()[I] = Draw(Entries[I]);
    Registered = true;
}

// Numbers run from 1 to 10, so 1 gives the first row, CRS_C_EDIT; any other number gives the plain
// arrow.
QCursor BoardCursor(int32_t Id) {
    if (Id < 1 || Id > 10) return QCursor(Qt::ArrowCursor);
    RegisterBoardCursors();
    return Cursors()[Id - 1];
}

// Needs no drawn cursors. A number outside 1 to 10 gives an empty text, not null.
const char* BoardCursorName(int32_t Id) {
    return Id >= 1 && Id <= 10 ? Entries[Id - 1].Name : "";
}
