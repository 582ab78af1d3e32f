/*
 * Checks the board's drawing pixel by pixel on a canvas in memory. The fixture puts known colours
 * into the global colour variables, Window attaches the canvas and sets size and view, and a test
 * then draws and compares. What it compares with is either a picture worked out by the test itself
 * or a snapshot taken by Pixels before or after another way of drawing. Colours, frame state,
 * CellBox and Selection are globals, so whatever a test changes in them must be put back for the
 * next one.
 */
#include "Canvas.h"
#include "EngineFixture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

namespace {
// These colours differ from one another and from the cell colours, so a pixel's value tells what
// painted it.
constexpr TColor Back = 0x00101010;
constexpr TColor Grid = 0x00404040;
constexpr TColor Bold = 0x00808080;
constexpr TColor Magenta = 0x00FF00FF;

TColor StateColour(int32_t S) {
    // State 1 gives 0x00200011 and state 8 gives 0x00200088, so no two states look alike.
    return 0x00200000 + 0x11 * S;
}

std::vector<uint32_t> Pixels(const TCanvas& C) {
    // Two pointers choose the vector's range constructor, so this is a copy that later painting
    // does not touch. The pixels lie row by row, as Changed indexes them.
    return {C.Bits(), C.Bits() + C.Width() * C.Height()};
}

class DrawFixture : public EngineFixture {
  protected:
    TCanvas Canvas;
    std::array<TColor, 4> SavedColours{};
    std::array<TColor, 9> SavedCellColours{};

    void SetUp() override {
        EngineFixture::SetUp();
        SavedColours = {BackColor, GridColor, GridBoldColor, 0};
        // The old colours must be copied before the lines below overwrite them; TearDown puts them
        // back.
        SavedCellColours = CellColors;
        BackColor = Back;
        GridColor = Grid;
        GridBoldColor = Bold;
        // Entry 0 is left alone: state 0 is shown in BackColor.
        for (int32_t S = 1; S <= 8; ++S)
            CellColors[S] = StateColour(S);
        Board->SetCellShape(1, false);
        Board->ShowGrid = false;
        Board->ShowBoldLines = false;
        Board->BoldLinesStep = 5;
        // These globals describe the frame now on the canvas. No frame has been drawn yet, and a
        // leftover from an earlier test would say otherwise.
        FrameDrawn = false;
        LastFrameRect = {};
        LastFrameColor = 0;
    }

    void TearDown() override {
        BackColor = SavedColours[0];
        GridColor = SavedColours[1];
        GridBoldColor = SavedColours[2];
        CellColors = SavedCellColours;
        FrameDrawn = false;
        EngineFixture::TearDown();
    }

    // A paint box of W x H pixels showing the board from (Left, Top) at cell size C.
    void Window(int32_t W, int32_t H, int32_t C, int32_t Left, int32_t Top) {
        // Size, cell size and view position go in before the redraw, which works out ViewCols and
        // ViewRows from them: 100 pixels at cell size 7 give 14 columns.
        Canvas.Resize(W, H);
        Main.Canvas = &Canvas;
        Main.Width = W;
        Main.Height = H;
        Board->SetCellSize(C);
        Board->ViewLeft = Left;
        Board->ViewTop = Top;
        Board->Redraw(rfView);
    }

    // The pixels that differ from Before.
    std::vector<std::pair<int32_t, int32_t>> Changed(const std::vector<uint32_t>& Before) const {
        // Before must come from a canvas of the same size, since both are indexed with the present
        // width. Going row by row gives the order by Y, then X, that ExpectedCell sorts into, so
        // the two lists can be compared directly.
        std::vector<std::pair<int32_t, int32_t>> Out;
        for (int32_t Y = 0; Y < Canvas.Height(); ++Y)
            for (int32_t X = 0; X < Canvas.Width(); ++X)
                if (Canvas.Bits()[Y * Canvas.Width() + X] != Before[Y * Canvas.Width() + X])
                    Out.push_back({X, Y});
        return Out;
    }
};

// The pixels a cell at (PX, PY) covers, as the cell-shape table gives them.
std::vector<std::pair<int32_t, int32_t>> ExpectedCell(int32_t C, int32_t Shape, int32_t PX, int32_t PY) {
    // PX, PY is the cell's top left corner, where the grid lines run. Above size 1 a cell leaves
    // that first row and column free, so its offsets start at 1 or 2.
    std::vector<std::pair<int32_t, int32_t>> Out;
    auto Box = [&](int32_t A, int32_t B, bool Border) { // pixels PX+A..PX+B, PY+A..PY+B
        for (int32_t Y = A; Y <= B; ++Y)
            for (int32_t X = A; X <= B; ++X)
                if (!Border || X == A || X == B || Y == A || Y == B) Out.push_back({PX + X, PY + Y});
    };
    if (C == 1) {
        Out.push_back({PX, PY});
    } else if (C == 2) {
        // Offsets 1 to 2 reach onto the next cell's corner line; that neighbour starts at its own
        // offset 1, so the blocks touch without overlapping.
        Box(1, 2, false);
    } else if (C <= 5 || Shape == 1 || Shape == 4) {
        // Up to size 5 the shapes 2 and 3 are plain squares as well. At size 7 the square takes
        // offsets 1 to 6, and shape 4 only the outline of it.
        Box(1, C - 1, Shape == 4);
    } else if (Shape == 2) {
        // One pixel smaller on each side than shape 1: offsets 2 to 5 at size 7.
        Box(2, C - 2, false);
    } else {
        // The round shape has no formula here: the canvas's own Ellipse draws it on a second
        // canvas, and the pixels that are no longer 0 are collected. This counts on a new canvas
        // being all 0.
        TCanvas Reference(PX + C + 1, PY + C + 1);
        Reference.SetPenColor(0xFFFFFF);
        Reference.SetBrushColor(0xFFFFFF);
        Reference.Ellipse(PX + 1, PY + 1, PX + C, PY + C);
        for (int32_t Y = 0; Y < Reference.Height(); ++Y)
            for (int32_t X = 0; X < Reference.Width(); ++X)
                if (Reference.Pixel(X, Y) != 0) Out.push_back({X, Y});
    }
    // The same order as in Changed: by row, then by column.
    std::sort(Out.begin(), Out.end(),
              [](auto A, auto B) { return A.second != B.second ? A.second < B.second : A.first < B.first; });
    return Out;
}
} // namespace

TEST_F(DrawFixture, CellsTakeTheirShapeAtEverySize) {
    for (int32_t C : {1, 2, 3, 5, 7, 21})
        for (TCellShape Shape = 1; Shape <= 4; ++Shape) {
            // With the view starting at -1, cell (0, 0) has its corner at pixel (C, C) and a free
            // cell on each side, so a pixel painted too far in any direction shows up.
            Window(4 * C + 3, 4 * C + 3, C, -1, -1);
            Board->SetCellShape(Shape, false);
            const std::vector<uint32_t> Before = Pixels(Canvas);
            Board->DrawCell(0, 0, 1, true);
            const auto Painted = Changed(Before);
            EXPECT_EQ(Painted, ExpectedCell(C, Shape, C, C)) << "size " << C << " shape " << int(Shape);
            for (const auto& [X, Y] : Painted)
                EXPECT_EQ(Canvas.Pixel(X, Y), StateColour(1));

            // Floating cells are drawn this way: in XOR, with the canvas's colours.
            Canvas.SetPenMode(TPenMode::Xor);
            Canvas.SetPenColor(Magenta);
            Canvas.SetBrushColor(Magenta);
            // XOR with a colour other than 0 changes each pixel it meets, whatever lies beneath.
            // The pixels that differ from this snapshot are therefore the cell's whole shape, and
            // drawing it a second time must bring the snapshot back.
            const std::vector<uint32_t> Solid = Pixels(Canvas);
            Board->DrawCell(0, 0, 1, false);
            EXPECT_EQ(Changed(Solid), Painted) << "size " << C << " shape " << int(Shape);
            Board->DrawCell(0, 0, 1, false);
            EXPECT_EQ(Pixels(Canvas), Solid) << "size " << C << " shape " << int(Shape);
            // The same canvas serves the next size and shape, whose redraw would otherwise be
            // XORed onto the old picture.
            Canvas.SetPenMode(TPenMode::Copy);
        }
}

TEST_F(DrawFixture, DrawCellWithoutColourPaintsInTheCanvasColours) {
    Window(80, 80, 7, 0, 0);
    Canvas.SetPenColor(0x00123456);
    Canvas.SetBrushColor(0x00123456);
    Board->DrawCell(2, 3, 5, false);
    // The cell's corner is at (14, 21), and 3 more pixels each way land inside it, clear of the
    // grid lines. State 5 has a colour of its own, so finding the canvas's colour shows that the
    // state was not used.
    EXPECT_EQ(Canvas.Pixel(7 * 2 + 3, 7 * 3 + 3), 0x00123456u);
    Board->DrawCell(2, 3, 0, true);
    EXPECT_EQ(Canvas.Pixel(7 * 2 + 3, 7 * 3 + 3), Back) << "state 0 erases";
}

TEST_F(DrawFixture, StatesAboveTheCountInUseTakeItsColour) {
    struct Case {
        int32_t MaxColors, State;
        TColor Expected;
    };
    // With three colours in use state 5 looks like state 3, while state 2 keeps its own. State 0
    // stays background and is not raised to a colour.
    const Case Cases[] = {{1, 1, StateColour(1)}, {1, 3, StateColour(1)}, {3, 5, StateColour(3)},
                          {3, 2, StateColour(2)}, {8, 8, StateColour(8)}, {2, 0, Back}};
    for (const Case& K : Cases) {
        Window(80, 80, 7, 0, 0);
        Board->SetMaxColors(K.MaxColors);
        Board->SetCell(4, 4, static_cast<TCellState>(K.State));
        Board->Redraw(rfCells);
        EXPECT_EQ(Canvas.Pixel(7 * 4 + 3, 7 * 4 + 3), K.Expected) << K.MaxColors << " " << K.State;
        Board->ClearCells();
    }
}

TEST_F(DrawFixture, GridBoldAndEdgeLinesDependOnTheCellSize) {
    const int32_t W = 64, H = 47, Left = -7, Top = -3;
    // A step of -5 is expected to act like 5, and a step of 0 to give no bold lines at all.
    for (int32_t Step : {5, -5, 0})
        for (int32_t C : {1, 2, 3, 4, 7})
            for (bool ShowGrid : {true, false}) {
                // The options are set before Window, because its redraw is the picture under test.
                Board->ShowGrid = ShowGrid;
                Board->ShowBoldLines = true;
                Board->BoldLinesStep = Step;
                Window(W, H, C, Left, Top);
                // At size 7 this gives 63 / 7 = 9 columns and 46 / 7 = 6 rows; at size 4 it gives
                // 15 and 11.
                const int32_t Cols = (W - 1) / C, Rows = (H - 1) / C;
                // The remainder of a negative multiple is 0 too, so lines left of and above the
                // origin need no case of their own.
                auto IsBold = [&](int32_t N) { return Step != 0 && N % 5 == 0; };
                for (int32_t Y = 0; Y < H; ++Y)
                    for (int32_t X = 0; X < W; ++X) {
                        // A line stops just before the last row or column boundary, hence < for
                        // its length but <= for its number.
                        const bool OnColumn = X % C == 0 && X / C <= Cols && Y < C * Rows;
                        const bool OnRow = Y % C == 0 && Y / C <= Rows && X < C * Cols;
                        // The later assignments win, in the order of painting: plain lines only
                        // above size 3, bold lines from size 3 over them, and the edge over both.
                        TColor Expected = Back;
                        if (ShowGrid && C > 3 && (OnColumn || OnRow)) Expected = Grid;
                        if (ShowGrid && C > 2 &&
                            ((OnColumn && IsBold(X / C + Left)) || (OnRow && IsBold(Y / C + Top))))
                            Expected = Bold;
                        // The edge lies one pixel past the last boundary and does not depend on
                        // ShowGrid or the step. At size 4 it is column 61 and row 45; at size 7
                        // column 64 falls outside the canvas, and only row 43 is seen.
                        if ((X == C * Cols + 1 && Y <= C * Rows) || (Y == C * Rows + 1 && X <= C * Cols))
                            Expected = Bold;
                        // ASSERT ends the test at the first wrong pixel instead of reporting
                        // thousands.
                        ASSERT_EQ(Canvas.Pixel(X, Y), Expected) << "pixel " << X << "," << Y << " size " << C
                                                                << " step " << Step << " grid " << ShowGrid;
                    }
            }
}

TEST_F(DrawFixture, BoldLinesFallOnMultiplesOfTheStepAlsoLeftOfTheOrigin) {
    Board->ShowGrid = true;
    Board->ShowBoldLines = true;
    Window(120, 60, 7, -7, 0);
    // The view starts at column -7, so I = 2, 7 and 12 are the columns -5, 0 and 5. Row 3 lies
    // between two horizontal lines, so only vertical ones are met.
    for (int32_t I = 0; I <= 14; ++I)
        EXPECT_EQ(Canvas.Pixel(7 * I, 3), I == 2 || I == 7 || I == 12 ? Bold : Grid) << I;
}

TEST_F(DrawFixture, TheViewEndsAtTheBoardAndAtTheLastWholeCell) {
    Window(100, 50, 7, 0, 0);
    EXPECT_EQ(Board->ViewCols, 14) << "99 div 7";
    EXPECT_EQ(Board->ViewRows, 7);
    Board->SetCell(13, 2, 1);
    Board->SetCell(14, 2, 1);
    Board->Redraw(rfAll);
    EXPECT_EQ(Canvas.Pixel(7 * 13 + 3, 7 * 2 + 3), StateColour(1));
    EXPECT_EQ(Canvas.Pixel(98, 7 * 2 + 3), Back) << "no part of the column past the view is painted";

    // The columns from MaxCoord - 5 to MaxCoord are 6, both ends included, though 14 would fit
    // into the window.
    Board->ViewLeft = Board->MaxCoord - 5;
    Board->Redraw(rfAll);
    EXPECT_EQ(Board->ViewCols, 6);

    Board->ViewLeft = Board->MinCoord - 30;
    Board->ViewTop = Board->MinCoord - 1;
    Board->Redraw(rfView);
    EXPECT_EQ(Board->ViewLeft, Board->MinCoord) << "raised to the board, not limited above";
    EXPECT_EQ(Board->ViewTop, Board->MinCoord);
}

TEST_F(DrawFixture, AViewPastTheBoardsEndPaintsNoCell) {
    Window(100, 50, 7, 0, 0);
    Board->SetCell(Board->MaxCoord, 0, 1);
    // The view starts three columns right of the only live cell. The column count falls below zero
    // here, and loops that run over it must then do nothing.
    Board->ViewLeft = Board->MaxCoord + 3;
    Board->Redraw(rfAll);
    EXPECT_LT(Board->ViewCols, 0);
    for (int32_t Y = 0; Y < 50; ++Y)
        for (int32_t X = 0; X < 100; ++X)
            ASSERT_NE(Canvas.Pixel(X, Y), StateColour(1));
}

TEST_F(DrawFixture, RedrawRebuildsTheCellBoxOnlyWhenAsked) {
    Window(100, 50, 7, 0, 0);
    Board->Redraw(rfCells | rfBounds);
    // An empty board gives a box turned inside out, so that the first cell found replaces all four
    // sides by taking minimum and maximum.
    EXPECT_EQ(CellBox, (TRect{Board->MaxCoord, Board->MaxCoord, Board->MinCoord, Board->MinCoord}));

    Place({{3, 4}, {-200, 250}, {10, -1}});
    Board->SetCell(-200, 250, 0);
    const TRect Grown = CellBox;
    // Without rfBounds the box must stay as SetCell left it, even if it is larger than needed. The
    // rfAll below then fits it to the live cells (3, 4) and (10, -1).
    Board->Redraw(rfView | rfCells);
    EXPECT_EQ(CellBox, Grown);
    Board->Redraw(rfAll);
    EXPECT_EQ(CellBox, (TRect{3, -1, 10, 4})) << "cells outside the view count too";

    Board->SetCell(-250, 100, 2);
    Main.Canvas = nullptr;
    const int Before = Main.SttBarUpdates;
    Board->Redraw(rfAll);
    EXPECT_EQ(CellBox, (TRect{-250, -1, 10, 100})) << "without a canvas the box is still rebuilt";
    EXPECT_EQ(Main.SttBarUpdates, Before + 1);
    // There is nothing to compare without a canvas: the two calls only have to return without
    // using it.
    Board->DrawCell(3, 4, 1, true);
    Board->ShowSelectionFrame({0, 0, 3, 3}, true);
}

TEST_F(DrawFixture, DrawLineSetsTheCellsOfTheLine) {
    struct Case {
        TPoint P1, P2;
        bool Inclusive;
        std::vector<TPoint> Cells;
    };
    // The line without its end is not just the full line less one cell: towards (3, 1) it goes
    // through (2, 0), where the full line has (2, 1). A single point gives one cell with the end
    // included and none without it.
    const Case Cases[] = {
        {{0, 0}, {3, 1}, true, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {{0, 0}, {3, 1}, false, {{0, 0}, {1, 0}, {2, 0}}},
        {{0, 0}, {2, 2}, true, {{0, 0}, {1, 1}, {2, 2}}},
        {{3, 1}, {0, 0}, true, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {{0, 0}, {1, -3}, true, {{0, 0}, {0, -1}, {1, -2}, {1, -3}}},
        {{5, 5}, {5, 5}, true, {{5, 5}}},
        {{5, 5}, {5, 5}, false, {}},
    };
    for (const Case& K : Cases)
        for (bool Draw : {true, false}) {
            Window(100, 100, 7, -3, -4);
            Board->ClearCells();
            // Taken with the board already empty, so with Draw off the picture must stay exactly
            // like this although the cells are set.
            const std::vector<uint32_t> Before = Pixels(Canvas);
            Board->DrawLine(K.P1, K.P2, 2, K.Inclusive, Draw);
            std::vector<TPoint> Set;
            for (const TCellRec& R : LiveCells()) {
                EXPECT_EQ(R.State, 2);
                Set.push_back({R.x, R.y});
            }
            // The cases list their cells along the line; sorting by X, then Y matches the order in
            // which LiveCells is expected to return them.
            std::vector<TPoint> Expected = K.Cells;
            std::sort(Expected.begin(), Expected.end(),
                      [](TPoint A, TPoint B) { return A.X != B.X ? A.X < B.X : A.Y < B.Y; });
            EXPECT_EQ(Set, Expected) << K.P1.X << "," << K.P1.Y << " to " << K.P2.X << "," << K.P2.Y;
            // The view starts at (-3, -4), so cell (3, 1) has its corner at (42, 35) and is read
            // at (45, 38).
            for (const TPoint& P : K.Cells)
                EXPECT_EQ(Canvas.Pixel(7 * (P.X + 3) + 3, 7 * (P.Y + 4) + 3), Draw ? StateColour(2) : Back);
            if (!Draw) {
                EXPECT_EQ(Pixels(Canvas), Before);
            }
        }
}

TEST_F(DrawFixture, TheSelectionFrameIsDrawnMovedAndErasedToTheSamePixels) {
    for (int32_t C : {1, 7, 21}) {
        Board->ShowGrid = true;
        Window(200, 160, C, -4, -3);
        Board->SetCell(0, 0, 1);
        Board->Redraw(rfAll);
        const std::vector<uint32_t> Base = Pixels(Canvas);
        // The view starts at (-4, -3), which puts the corner of cell (0, 0) here. Second begins at
        // that cell, so its frame must pass through this pixel.
        const TColor Corner = Canvas.Pixel(C * 4, C * 3);
        const TRect First{-1, -1, 2, 1}, Second{0, 0, 3, 4};

        Board->ShowSelectionFrame(Second, true);
        const std::vector<uint32_t> OnlySecond = Pixels(Canvas);
        EXPECT_NE(OnlySecond, Base);
        EXPECT_EQ(Canvas.Pixel(C * 4, C * 3), Corner ^ Magenta)
            << "the frame follows the grid lines, size " << C;
        // Hiding is given a blank rectangle, so the frame to erase has to come from what was kept
        // when it was drawn.
        Board->ShowSelectionFrame({}, false);
        EXPECT_EQ(Pixels(Canvas), Base);

        Board->ShowSelectionFrame(First, true);
        EXPECT_TRUE(FrameDrawn);
        // The same rectangle as Second with its corners swapped. The frame around First is still
        // showing and must be erased by this call, or both would be on the canvas.
        Board->ShowSelectionFrame({3, 4, 0, 0}, true);
        EXPECT_EQ(Pixels(Canvas), OnlySecond) << "one frame, around the second rectangle, size " << C;
        EXPECT_EQ(LastFrameRect, Second) << "kept normalised";
        EXPECT_EQ(LastFrameColor, Magenta);

        Board->ShowSelectionFrame({}, false);
        EXPECT_EQ(Pixels(Canvas), Base);
        EXPECT_FALSE(FrameDrawn);
        // Hiding twice matters with XOR: a second pass over the erased frame would make it appear
        // again.
        Board->ShowSelectionFrame({}, false);
        EXPECT_EQ(Pixels(Canvas), Base) << "nothing to erase";
        EXPECT_EQ(Canvas.PenWidth(), 1);
        EXPECT_EQ(Canvas.PenMode(), TPenMode::Copy);
        Board->ClearCells();
    }
}

TEST_F(DrawFixture, NoCellIsPaintedPastTheBoardsLastColumn) {
    Window(100, 50, 7, 0, 0);
    Board->CenterViewOn(Board->MaxCoord, 0, false); // the counts are not trimmed here
    // The line runs two columns past the board, and the centred view has room for them, so it is
    // the board's limit and not the window's edge that must stop the painting.
    const TPoint From{Board->MaxCoord - 1, 0}, To{Board->MaxCoord + 2, 0};
    Board->DrawLine(From, To, 1, true, true);
    int32_t PX, PY;
    for (int32_t X = From.X; X <= To.X; ++X) {
        Board->CellToPixel(X, 0, PX, PY);
        EXPECT_EQ(Canvas.Pixel(PX + 3, PY + 3), X <= Board->MaxCoord ? StateColour(1) : Back) << X;
    }
}

// A generation repaints only its changed cells; the picture must be the one a full redraw
// would give, at a size where neighbouring cells share pixels and one where they don't, also
// with the selection's XOR frame and floating cells over cells that change.
TEST_F(DrawFixture, AGenerationPaintsWhatAFullRedrawWouldShow) {
    for (bool Selected : {false, true})
        for (int32_t C : {1, 2, 7}) {
            Window(30 * C + 3, 30 * C + 3, C, -15, -15);
            Board->Clear(false);
            // Set again after Clear, so that the picture starts at the same cell whatever Clear
            // does to the view.
            Board->ViewLeft = -15;
            Board->ViewTop = -15;
            Board->SetMaxColors(3);
            Place({{0, -1}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}, {-8, 0}, {-7, 0}, {-6, 0}});
            Board->Redraw(rfAll);
            if (Selected) {
                // The frame runs through the blinker; floating cells lie where it is born and dies.
                Selection->SetRect({-8, -1, -5, 1});
                // Floating cells are XORed onto the picture, so they are hidden while their list
                // changes. Otherwise the next hiding would XOR cells that had never been drawn.
                Selection->ShowCells(false);
                for (const TPoint& P : {TPoint{-7, -1}, {-8, 0}, {-6, 0}, {-5, 1}})
                    Selection->AddCell(static_cast<int16_t>(P.X), static_cast<int16_t>(P.Y), 2);
                Selection->ShowCells(true);
            }
            // Six generations run without a full redraw between them, so a pixel left wrong by an
            // early one can still be found at the end.
            for (int K = 0; K < 6; ++K)
                Board->Step(true);
            // Must be copied before the full redraw, which replaces the picture it is compared
            // with.
            const std::vector<uint32_t> Stepped = Pixels(Canvas);
            Board->Redraw(rfAll);
            EXPECT_EQ(Stepped, Pixels(Canvas)) << "size " << C << (Selected ? ", selection shown" : "");
            // Selection outlives the pass, and its cells and frame would otherwise show up in the
            // next size.
            Selection->ClearCells();
            Selection->SetActive(false);
        }
}

// At one pixel a cell a redraw paints a row of pixels at a time, and a generation its changed
// cells in a batch: both must leave what DrawCell, cell by cell, leaves.
TEST_F(DrawFixture, AtOnePixelACellARedrawIsDrawCellForEveryCell) {
    struct Case {
        const char* Name;
        int32_t W, H, Left, Top, BoxWider; // BoxWider: the paint box is wider than the canvas
    };
    const int32_t Min = -300, Max = 299; // the fixture's board of 600
    const Case Cases[] = {
        {"board corner", 130, 90, Min, Min, 0},
        {"off the block grid", 201, 77, -37, -23, 0},
        {"at the board's end", 100, 100, Max - 40, Max - 20, 0},
        {"paint box past the canvas", 90, 60, -45, -30, 50},
        {"view past the board", 60, 60, Max + 3, 0, 0},
    };
    auto CheckEveryCase = [&](const char* What) {
        // Starts inside out, which is also the box expected for an empty board.
        TRect Expected{Max, Max, Min, Min};
        for (const TCellRec& R : LiveCells())
            Expected = {std::min<int32_t>(Expected.Left, R.x), std::min<int32_t>(Expected.Top, R.y),
                        std::max<int32_t>(Expected.Right, R.x), std::max<int32_t>(Expected.Bottom, R.y)};
        for (const Case& K : Cases) {
            const std::string Name = std::string(What) + ", " + K.Name;
            Window(K.W, K.H, 1, K.Left, K.Top);
            // Window has made the paint box as wide as the canvas. Widened afterwards, by 50 in
            // one case, the redraw works out more columns than the canvas has pixels and must not
            // write past its rows.
            Main.Width = K.W + K.BoxWider;
            // A picture that the redraw must cover wholly.
            Canvas.SetBrushColor(0x00ABCDEF);
            Canvas.SetPenColor(0x00ABCDEF);
            Canvas.Rectangle(0, 0, K.W, K.H);
            // Wiped so that a correct box can only come from the redraw below.
            CellBox = {};
            // Without a selection, which sets colours of its own last, the cells' colours stay set.
            TSelection* const Kept = Selection;
            Selection = nullptr;
            Board->Redraw(rfAll);
            Selection = Kept;
            const std::vector<uint32_t> Fast = Pixels(Canvas);
            EXPECT_EQ(CellBox, Expected) << Name;
            // Read before the comparison picture is drawn, since that sets both colours itself.
            const TColor Brush = Canvas.BrushColor(), Pen = Canvas.PenColor();

            Selection = nullptr;
            // The comparison picture: the view is redrawn, then each live cell of the whole board
            // is given to DrawCell, which must paint nothing for those outside the view.
            Board->Redraw(rfView);
            Selection = Kept;
            for (TCellState S = 1; S <= 8; ++S) {
                // A state without cells must not leave its colour in the brush and pen, which are
                // compared below. As the states go upwards, the highest one present sets them
                // last.
                if (Board->StateCounts[S] == 0) continue;
                Canvas.SetBrushColor(CellColors[S]);
                Canvas.SetPenColor(CellColors[S]);
                for (int32_t X = Min; X <= Max; ++X)
                    for (int32_t Y = Min; Y <= Max; ++Y)
                        if (Board->GetCell(X, Y) == S) Board->DrawCell(X, Y, S, true);
            }
            EXPECT_EQ(Fast, Pixels(Canvas)) << Name;
            EXPECT_EQ(Brush, Canvas.BrushColor()) << Name;
            EXPECT_EQ(Pen, Canvas.PenColor()) << Name;
        }
    };
    Board->SetMaxColors(3);
    CheckEveryCase("empty");
    Place({{-30, -20}, {-29, -20}, {Max, Max}}, 2);
    CheckEveryCase("a few cells");
    for (int32_t X = Min; X <= Max; ++X)
        for (int32_t Y = Min; Y <= Max; ++Y)
            if (Random(5) == 0) Board->SetCell(X, Y, static_cast<TCellState>(1 + Random(5)));
    CheckEveryCase("soup");

    // A generation: only the changed cells in view are painted, and the dirty box is theirs.
    Window(201, 77, 1, -37, -23);
    Board->Redraw(rfAll);
    // Throws away the box of the full redraw, so that the one read after Step covers that
    // generation alone.
    Canvas.TakeDirty();
    Board->Step(true);
    // Inside out at first, so the first changed cell in view sets all four sides.
    TRect Changed{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    // State 0 is included, because a cell that dies has to be painted over too.
    for (int32_t S = 0; S <= 8; ++S)
        for (int32_t K = 0; K < ChangeCounts[S]; ++K) {
            // The view starts at (-37, -23) with one pixel a cell, so cell (-30, -20) is pixel (7,
            // 3). Its box is 7, 3, 8, 4, as the right and bottom sides lie one past the last
            // pixel.
            const int32_t PX = ChangeLists[S][K].x + 37, PY = ChangeLists[S][K].y + 23;
            // Changed cells out of view are in the lists but must not widen the dirty box.
            if (PX < 0 || PY < 0 || PX >= Board->ViewCols || PY >= Board->ViewRows) continue;
            Changed = {std::min(Changed.Left, PX), std::min(Changed.Top, PY), std::max(Changed.Right, PX + 1),
                       std::max(Changed.Bottom, PY + 1)};
        }
    const TCanvas::TDirtyBox Dirty = Canvas.TakeDirty();
    EXPECT_EQ((TRect{Dirty.X1, Dirty.Y1, Dirty.X2, Dirty.Y2}), Changed);
    const std::vector<uint32_t> Stepped = Pixels(Canvas);
    Board->Redraw(rfAll);
    EXPECT_EQ(Stepped, Pixels(Canvas));
}
