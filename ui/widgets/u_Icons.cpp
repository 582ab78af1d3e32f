/*
 * Draws the toolbar glyphs and the window icon in code and hands them out by name. MakeIcon looks
 * the name up in the table that Painters builds on its first call, then runs the painter it finds
 * once for each pixmap size. Painters work in units of a 16 by 16 square, as the scale is set
 * before they run. Later shapes cover earlier ones, so the order of calls within a painter
 * matters. A painter may leave its pen, brush or transform changed, because each size gets a new
 * QPainter.
 */
#include "u_Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

namespace {
using TPaint = std::function<void(QPainter&)>;

// The glyphs share these colours, so changing one alters several icons: Folder, for example, fills
// the folder shape and also the cells of the size and shape buttons.
const QColor Ink(40, 40, 40), Paper(250, 250, 250), Folder(230, 190, 60), Disk(50, 90, 170), Go(30, 150, 50),
    Halt(200, 40, 40), Arrow(40, 90, 200), Mark(120, 0, 120);

void Page(QPainter& G) {
    G.setPen(Ink);
    G.setBrush(Paper);
    G.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
    G.drawPolyline(QPolygon({{10, 1}, {10, 4}, {13, 4}}));
}

void FolderShape(QPainter& G) {
    G.setPen(Ink);
    G.setBrush(Folder);
    G.drawPolygon(QPolygon({{1, 4}, {5, 4}, {6, 5}, {14, 5}, {14, 13}, {1, 13}}));
}

// R is the reach from the centre to each end: X 11, Y 10 and R 3 give strokes from 8 to 14 across
// and 7 to 13 down. The pen is two units wide, so leave some room to the edge.
void Plus(QPainter& G, int X, int Y, int R, const QColor& Colour) {
    G.setPen(QPen(Colour, 2));
    G.drawLine(X - R, Y, X + R, Y);
    G.drawLine(X, Y - R, X, Y + R);
}

// The height is fixed from 3 to 13 and the tip lies at Left + Width, so only the place and the
// length vary.
void Triangle(QPainter& G, int Left, int Width, const QColor& Colour) {
    G.setPen(Colour.darker());
    G.setBrush(Colour);
    G.drawPolygon(QPolygon({{Left, 3}, {Left + Width, 8}, {Left, 13}}));
}

void DownArrow(QPainter& G) {
    G.setPen(Ink);
    G.setBrush(Ink);
    G.drawPolygon(QPolygon({{5, 7}, {11, 7}, {8, 10}}));
}

// With the default fill only the dashed outline shows, and what lies beneath stays visible.
void DashedRect(QPainter& G, const QColor& Fill = Qt::transparent) {
    G.setPen(QPen(Mark, 1, Qt::DashLine));
    G.setBrush(Fill);
    G.drawRect(2, 2, 11, 11);
}

// A curved arrow from the right to the left; Mirror turns it the other way.
void CurvedArrow(QPainter& G, bool Mirror) {
    // This maps x to 16 - x, so the curve's start at 13 moves to 3. The last argument combines it
    // with the scale set by MakeIcon; without it the 32-pixel icon would be drawn at half size in
    // a corner.
    if (Mirror) G.setTransform(QTransform(-1, 0, 0, 1, 16, 0), true);
    G.setPen(QPen(Arrow, 2));
    G.setBrush(Qt::NoBrush);
    QPainterPath Path;
    Path.moveTo(13, 12);
    Path.cubicTo(13, 4, 6, 4, 4, 8);
    G.drawPath(Path);
    G.setPen(Arrow);
    G.setBrush(Arrow);
    G.drawPolygon(QPolygon({{1, 5}, {7, 10}, {2, 11}}));
}

void Rotation(QPainter& G, bool Clockwise) {
    if (!Clockwise) G.setTransform(QTransform(-1, 0, 0, 1, 16, 0), true);
    G.setPen(QPen(Arrow, 2));
    G.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
    // therefore starts at the top and runs through the left and the bottom to the right, leaving
    // the upper right quarter open.
    G.drawArc(3, 3, 10, 10, 90 * 16, 270 * 16);
    G.setPen(Arrow);
    G.setBrush(Arrow);
    G.drawPolygon(QPolygon({{12, 1}, {12, 7}, {8, 4}}));
}

void Mirror(QPainter& G, bool Vertical) {
    // This swaps x and y: the dashed line at x = 8 becomes a level one at y = 8, and the corner
    // (6, 4) goes to (4, 6). It too is combined with the scale already set.
    if (Vertical) G.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
    G.setPen(QPen(Mark, 1, Qt::DashLine));
    G.drawLine(8, 1, 8, 15);
    G.setPen(Ink);
    G.setBrush(Ink);
    G.drawPolygon(QPolygon({{6, 4}, {6, 12}, {1, 12}}));
    G.setBrush(Paper);
    G.drawPolygon(QPolygon({{10, 4}, {10, 12}, {15, 12}}));
}

void FourArrows(QPainter& G, const QColor& Colour) {
    G.setPen(QPen(Colour, 2));
    G.drawLine(8, 2, 8, 14);
    G.drawLine(2, 8, 14, 8);
    G.setPen(Colour);
    G.setBrush(Colour);
    G.drawPolygon(QPolygon({{8, 0}, {11, 3}, {5, 3}}));
    G.drawPolygon(QPolygon({{8, 16}, {11, 13}, {5, 13}}));
    G.drawPolygon(QPolygon({{0, 8}, {3, 5}, {3, 11}}));
    G.drawPolygon(QPolygon({{16, 8}, {13, 5}, {13, 11}}));
}

void Diskette(QPainter& G) {
    G.setPen(Ink);
    G.setBrush(Disk);
    G.drawRect(1, 1, 13, 13);
    G.setBrush(Paper);
    G.drawRect(4, 1, 7, 5);
    G.setBrush(QColor(200, 200, 200));
    G.drawRect(3, 9, 9, 5);
}

// The pen and brush of a cell in the shape glyphs.
QPainter& CellInk(QPainter& G) {
    G.setPen(Ink);
    G.setBrush(Folder);
    return G;
}

// The keys are views that own no text, so they must be literals or other text that lives as long
// as the table. Names must also be unique, as the map keeps only the first of two equal keys.
const std::map<std::string_view, TPaint>& Painters() {
    static const std::map<std::string_view, TPaint> Table = {
        {"btnNew", Page},
        {"btnRandom",
         [](QPainter& G) {
             // The page comes first, since its filled shape would cover the dots. Their places are
             // fixed, so the icon looks the same each time.
             Page(G);
             G.setPen(Ink);
             for (QPoint P : {QPoint(5, 4), {8, 6}, {6, 9}, {10, 10}, {9, 12}, {5, 12}, {11, 7}})
                 G.drawPoint(P);
         }},
        {"btnOpen", FolderShape},
        {"ToolbarButton971",
         [](QPainter& G) {
             FolderShape(G);
             Plus(G, 11, 10, 3, Go);
         }},
        {"btnSave", Diskette},
        {"btnSaveAs",
         [](QPainter& G) {
             Diskette(G);
             G.setPen(QPen(Halt, 2));
             G.drawLine(9, 15, 15, 9);
         }},
        {"btnPatternDescription",
         [](QPainter& G) {
             Page(G);
             G.setPen(Ink);
             for (int Y = 6; Y <= 12; Y += 2)
                 G.drawLine(5, Y, 11, Y);
         }},
        {"btnOneCycle",
         [](QPainter& G) {
             Triangle(G, 3, 7, Go);
             G.setPen(QPen(Go.darker(), 2));
             G.drawLine(12, 3, 12, 13);
         }},
        {"btnRun", [](QPainter& G) { Triangle(G, 4, 9, Go); }},
        {"btnStop",
         [](QPainter& G) {
             G.setPen(Halt.darker());
             G.setBrush(Halt);
             G.drawRect(3, 3, 10, 10);
         }},
        {"btnUndo", [](QPainter& G) { CurvedArrow(G, false); }},
        {"btnRedo", [](QPainter& G) { CurvedArrow(G, true); }},
        {"btnUndoToCycle", DownArrow},
        {"btnSpeedSelect", DownArrow},
        {"btnCellSizeSelect", DownArrow},
        {"btnUndoAddManually",
         [](QPainter& G) {
             Page(G);
             Plus(G, 8, 9, 3, Go);
         }},
        {"btnRunFaster",
         [](QPainter& G) {
             // The first triangle spans 1 to 7 and the second 8 to 14, which leaves a gap of one
             // unit.
             Triangle(G, 1, 6, Go);
             Triangle(G, 8, 6, Go);
         }},
        {"btnRunSlower", [](QPainter& G) { Triangle(G, 5, 5, QColor(220, 140, 30)); }},
        {"btnRedraw", [](QPainter& G) { Rotation(G, true); }},
        {"btnModeZoom",
         [](QPainter& G) {
             G.setPen(QPen(Ink, 2));
             G.setBrush(QColor(200, 230, 255));
             G.drawEllipse(2, 2, 8, 8);
             G.drawLine(10, 10, 14, 14);
         }},
        {"btnModePan", [](QPainter& G) { FourArrows(G, Arrow); }},
        {"btnCellBigger",
         [](QPainter& G) {
             G.setPen(Ink);
             G.setBrush(Folder);
             G.drawRect(1, 1, 13, 13);
             Plus(G, 8, 8, 4, Ink);
         }},
        {"btnCellSmaller",
         [](QPainter& G) {
             G.setPen(Ink);
             G.setBrush(Folder);
             G.drawRect(4, 4, 7, 7);
             G.drawLine(6, 8, 10, 8);
         }},
        {"btnZoomBestFit",
         [](QPainter& G) {
             G.setPen(Ink);
             G.setBrush(Folder);
             G.drawRect(5, 5, 5, 5);
             G.drawPolyline(QPolygon({{1, 5}, {1, 1}, {5, 1}}));
             G.drawPolyline(QPolygon({{10, 1}, {14, 1}, {14, 5}}));
             G.drawPolyline(QPolygon({{14, 10}, {14, 14}, {10, 14}}));
             G.drawPolyline(QPolygon({{5, 14}, {1, 14}, {1, 10}}));
         }},
        {"btnModeEdit",
         [](QPainter& G) {
             G.setPen(QPen(Ink, 1));
             G.setBrush(Folder);
             G.drawPolygon(QPolygon({{11, 1}, {14, 4}, {5, 13}, {2, 10}}));
             G.setBrush(Ink);
             G.drawPolygon(QPolygon({{2, 10}, {5, 13}, {1, 14}}));
         }},
        {"btnModeMark", [](QPainter& G) { DashedRect(G); }},
        {"btnSelectionClear",
         [](QPainter& G) {
             DashedRect(G);
             G.setPen(QPen(Halt, 2));
             G.drawLine(5, 5, 10, 10);
             G.drawLine(10, 5, 5, 10);
         }},
        {"btnSelectionFill", [](QPainter& G) { DashedRect(G, Mark.lighter(180)); }},
        {"btnSelMirrorH", [](QPainter& G) { Mirror(G, false); }},
        {"btnSelMirrorV", [](QPainter& G) { Mirror(G, true); }},
        {"btnSelRotate90", [](QPainter& G) { Rotation(G, true); }},
        {"btnSelRotate270", [](QPainter& G) { Rotation(G, false); }},
        {"btnSelectionRectangle",
         [](QPainter& G) {
             G.setPen(QPen(Ink, 1));
             // No brush has been set and a new QPainter has none, so this draws just the outline.
             G.drawRect(1, 1, 13, 13);
             G.setPen(Mark);
             for (QPoint P : {QPoint(5, 5), {9, 6}, {6, 10}, {10, 9}})
                 G.drawPoint(P);
         }},
        {"btnSelectionInvert",
         [](QPainter& G) {
             G.setPen(Ink);
             G.setBrush(Paper);
             G.drawRect(2, 2, 11, 11);
             G.setBrush(Ink);
             G.drawPolygon(QPolygon({{2, 2}, {13, 2}, {2, 13}}));
         }},
        {"btnMove", [](QPainter& G) { FourArrows(G, Ink); }},
        {"btnSettings",
         [](QPainter& G) {
             G.save();
             G.setPen(QPen(Ink, 3));
             // Each stroke passes through the centre and makes two opposite teeth, so four strokes
             // 45 degrees apart make eight. The translations put the turning point at (8, 8)
             // instead of the corner. The turns add up from pass to pass, and the save and restore
             // around the loop undo them.
             for (int A = 0; A < 4; ++A) {
                 G.drawLine(8, 1, 8, 15);
                 G.translate(8, 8);
                 G.rotate(45);
                 G.translate(-8, -8);
             }
             G.restore();
             G.setPen(Ink);
             G.setBrush(QColor(180, 180, 180));
             // The disc covers the middle of the strokes, so only their ends stick out as teeth.
             G.drawEllipse(3, 3, 10, 10);
             G.setBrush(Paper);
             G.drawEllipse(6, 6, 4, 4);
         }},
        {"btnCntOfColors",
         [](QPainter& G) {
             G.setPen(Ink);
             const QColor Colours[] = {Halt, Go, Arrow, Folder};
             for (int I = 0; I < 4; ++I) {
                 G.setBrush(Colours[I]);
                 // I % 2 is the column and I / 2 the row: I = 2 gives column 0 and row 1, a square
                 // at (1, 8). The step of 7 is one more than the side.
                 G.drawRect(1 + 7 * (I % 2), 1 + 7 * (I / 2), 6, 6);
             }
         }},
        {"btnCmbCellShape",
         [](QPainter& G) {
             G.setPen(Ink);
             G.setBrush(Folder);
             G.drawRect(1, 1, 6, 6);
             G.drawEllipse(8, 8, 6, 6);
         }},
        // The four cell shapes, shown by the shape button for the shape in use.
        {"BitBtnBigSqr", [](QPainter& G) { CellInk(G).drawRect(2, 2, 11, 11); }},
        {"BitBtnSmlSqr", [](QPainter& G) { CellInk(G).drawRect(4, 4, 7, 7); }},
        {"BitBtnBigCir", [](QPainter& G) { CellInk(G).drawEllipse(2, 2, 11, 11); }},
        {"BitBtnBigRtg",
         [](QPainter& G) {
             G.setPen(QPen(Folder.darker(130), 2));
             G.setBrush(Qt::NoBrush);
             G.drawRect(3, 3, 10, 10);
         }},
        {"Program",
         [](QPainter& G) {
             // A glider on a small grid.
             G.setPen(Qt::NoPen);
             G.setBrush(QColor(20, 30, 70));
             G.drawRoundedRect(0, 0, 16, 16, 3, 3);
             G.setBrush(QColor(255, 210, 0));
             // The points are cells in a 3 by 3 grid, each step 4 units: (2, 1) lands at (10, 6).
             // Without a pen the squares are exactly 3 wide, which keeps a gap of one unit between
             // them.
             for (QPoint P : {QPoint(1, 0), {2, 1}, {0, 2}, {1, 2}, {2, 2}})
                 G.drawRect(2 + 4 * P.x(), 2 + 4 * P.y(), 3, 3);
         }},
    };
    return Table;
}
} // namespace

QIcon MakeIcon(std::string_view Name) {
    const auto Found = Painters().find(Name);
    if (Found == Painters().end()) return {};
    QIcon Icon;
    // Drawn on a 16-unit grid at two sizes, so the icon stays sharp when scaled.
    for (int Side : {16, 32}) {
        QPixmap Pixmap(Side, Side);
        // A new pixmap's contents are undefined, so it must be cleared before drawing.
        Pixmap.fill(Qt::transparent);
        QPainter G(&Pixmap);
        G.setRenderHint(QPainter::Antialiasing);
        // Dividing by 16.0 keeps the fraction if a size that is no multiple of 16 is added; 32
        // gives a factor of 2.
        G.scale(Side / 16.0, Side / 16.0);
        Found->second(G);
        // Painting has to end before the pixmap is passed on, as G would otherwise still be active
        // on it.
        G.end();
        Icon.addPixmap(Pixmap);
    }
    return Icon;
}
