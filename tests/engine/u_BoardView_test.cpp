/*
 * Checks how the board's view follows the paint box, the cell size and the pattern. Main holds the
 * paint box size, and centring turns it into counts of columns and rows and an origin, the cell at
 * the top left; zooming, fitting and panning then change these. Tests set the box through Window,
 * act on the board and compare the origin, the counts, the cell size and the values passed back to
 * Main. Redraws are judged by the difference between two readings of a running count.
 */
#include "EngineFixture.h"

#include <algorithm>
#include <vector>

namespace {
// Without a canvas nothing is painted, but every redraw still refreshes the status
// bar once, which is how these tests count redraws.
class ViewFixture : public EngineFixture {
  protected:
    // Centring is what turns the new box size into ViewCols and ViewRows, so setting Width and
    // Height alone would leave the old counts. It also puts the origin back around (0,0), which
    // gives each case the same start.
    void Window(int32_t W, int32_t H) {
        Main.Width = W;
        Main.Height = H;
        Board->CenterViewOn(0, 0, false);
    }
    int Redraws() const { return Main.SttBarUpdates; }
    TPoint Origin() const { return {Board->ViewLeft, Board->ViewTop}; }
};
} // namespace

TEST_F(ViewFixture, CentringCountsTheWholeCellsOfThePaintBox) {
    // At the cell size of 7, 491 pixels hold 70 whole columns and 354 hold 50 whole rows, so the
    // origin is half of these to the left of and above (0,0).
    Window(491, 354);
    EXPECT_EQ(Board->ViewCols, 70);
    EXPECT_EQ(Board->ViewRows, 50);
    EXPECT_EQ(Origin(), (TPoint{-35, -25}));

    // Half a view left of the last column is on the board and stays. Half a view above the first
    // row is not, so the top is raised to MinCoord.
    Board->CenterViewOn(Board->MaxCoord, Board->MinCoord, false);
    EXPECT_EQ(Origin(), (TPoint{Board->MaxCoord - 35, Board->MinCoord}))
        << "raised to the board, never lowered";

    const int Before = Redraws();
    Board->CenterViewOn(Board->MaxCoord, Board->MinCoord, true);
    EXPECT_EQ(Redraws(), Before) << "an unchanged origin is not redrawn";
    Board->CenterViewOn(0, 0, true);
    EXPECT_EQ(Redraws(), Before + 1);

    // The box has room for 70 x 50 cells, but the counts are limited to the side of the board.
    Board->SetSize(20);
    Board->CenterViewOn(0, 0, false);
    EXPECT_EQ(Board->ViewCols, 20);
    EXPECT_EQ(Board->ViewRows, 20);
}

TEST_F(ViewFixture, PixelsAndCellsConvertBothWays) {
    Window(491, 354);
    int32_t X, Y;
    // -3 / 7 is 0, so a pixel just left of the box still gives the first visible column.
    Board->PixelToCell(-3, 0, X, Y);
    EXPECT_EQ(X, Board->ViewLeft) << "division truncates toward zero";
    // 27 / 7 = 3 and 14 / 7 = 2: the last pixel of a cell and the first one both belong to it.
    Board->PixelToCell(7 * 3 + 6, 7 * 2, X, Y);
    EXPECT_EQ((TPoint{X, Y}), (TPoint{Board->ViewLeft + 3, Board->ViewTop + 2}));
    // A cell above the view gives a negative pixel; nothing is cut to the box.
    Board->CellToPixel(Board->ViewLeft + 3, Board->ViewTop - 1, X, Y);
    EXPECT_EQ((TPoint{X, Y}), (TPoint{21, -7}));
}

TEST_F(ViewFixture, SetViewOriginRaisesTheOriginAndTrimsTheCounts) {
    Window(491, 354);
    const int Before = Redraws();
    // The left side is raised to the board's edge. From MaxCoord - 9 there are ten rows up to the
    // edge, so the row count falls from 50 to 10.
    Board->SetViewOrigin({Board->MinCoord - 5, Board->MaxCoord - 9});
    EXPECT_EQ(Origin(), (TPoint{Board->MinCoord, Board->MaxCoord - 9}));
    EXPECT_EQ(Board->ViewCols, 70);
    EXPECT_EQ(Board->ViewRows, 10);
    // The count is MaxCoord - ViewLeft + 1, here -4 + 1 = -3, so code that uses the counts can
    // meet a negative one.
    Board->SetViewOrigin({Board->MaxCoord + 4, 0});
    EXPECT_EQ(Board->ViewLeft, Board->MaxCoord + 4) << "no upper bound";
    EXPECT_EQ(Board->ViewCols, -3);
    EXPECT_EQ(Redraws(), Before);
}

TEST_F(ViewFixture, SetCellSizeKeepsTheCentreAndIgnoresNonSizes) {
    Window(491, 354);
    Board->CenterViewOn(10, 4, false);
    // A value no cell size has, so that any notification would show. The first size tried is the
    // current one, which must not notify either.
    Main.CellSize = -1;
    for (int32_t Size : {7, 0, -3}) {
        Board->SetCellSize(Size);
        EXPECT_EQ(Board->CellSize, 7);
        EXPECT_EQ(Main.CellSize, -1) << "no notification for " << Size;
    }
    Board->SetCellSize(11);
    EXPECT_EQ(Main.CellSize, 11);
    // 491 / 11 = 44 columns and 354 / 11 = 32 rows, and half of each is taken off the centre (10,
    // 4) to give the origin.
    EXPECT_EQ(Board->ViewCols, 44);
    EXPECT_EQ(Origin(), (TPoint{10 - 22, 4 - 16}));

    Board->SetCellSize(8);
    EXPECT_EQ(Board->CellSize, 8) << "a size off the ladder is kept";
    const int Before = Redraws();
    // Zooming moves from one ladder size to the next, so from 8, which is not on the ladder,
    // neither direction does anything.
    Board->ZoomIn(true);
    Board->ZoomOut(true);
    EXPECT_EQ(Board->CellSize, 8);
    EXPECT_EQ(Redraws(), Before);
}

TEST_F(ViewFixture, ZoomWalksTheLadderAndStopsAtItsEnds) {
    Window(491, 354);
    Board->SetCellSize(1);
    std::vector<int32_t> Up{1};
    int Before = Redraws();
    // The start size and eleven steps make twelve sizes, compared with the whole ladder below.
    for (int I = 0; I < 11; ++I) {
        Board->ZoomIn(true);
        Up.push_back(Board->CellSize);
    }
    EXPECT_EQ(Up, std::vector<int32_t>(CellSizeLadder.begin(), CellSizeLadder.end()));
    EXPECT_EQ(Redraws(), Before + 11);
    Board->ZoomIn(true);
    EXPECT_EQ(Board->CellSize, 21);
    EXPECT_EQ(Redraws(), Before + 11) << "no redraw at the top";

    std::vector<int32_t> Down{21};
    for (int I = 0; I < 11; ++I) {
        Board->ZoomOut(false);
        Down.push_back(Board->CellSize);
    }
    EXPECT_EQ(Down, std::vector<int32_t>(CellSizeLadder.rbegin(), CellSizeLadder.rend()));
    // Read again, as the way down asked for no redraws and only the last call is to be judged.
    Before = Redraws();
    Board->ZoomOut(true);
    EXPECT_EQ(Board->CellSize, 1);
    EXPECT_EQ(Redraws(), Before) << "no redraw at the bottom";
}

TEST_F(ViewFixture, ZoomAtCellKeepsTheCellUnderThePixel) {
    Window(491, 354);
    for (bool Inward : {true, false})
        for (const TPoint& Cell : {TPoint{10, 5}, TPoint{-30, 20}, TPoint{0, 0}}) {
            // Size and origin are set afresh for each case, because the zoom before has changed
            // both.
            Board->SetCellSize(7);
            Board->CenterViewOn(3, -2, false);
            int32_t PX, PY, X, Y;
            // The pixel is taken before the zoom. Afterwards the same pixel must lead back to the
            // same cell, though the cells are now 9 or 5 pixels wide.
            Board->CellToPixel(Cell.X, Cell.Y, PX, PY);
            Board->ZoomAtCell(Cell.X, Cell.Y, Inward, false);
            EXPECT_EQ(Board->CellSize, Inward ? 9 : 5);
            Board->PixelToCell(PX, PY, X, Y);
            EXPECT_EQ((TPoint{X, Y}), Cell) << Cell.X << "," << Cell.Y << " inward " << Inward;
        }

    Board->SetCellSize(21);
    const TPoint Before = Origin();
    const int Drawn = Redraws();
    Board->ZoomAtCell(5, 5, true, true);
    EXPECT_EQ(Origin(), Before) << "at the end of the ladder nothing moves";
    // Unlike ZoomIn at the top of the ladder, this call still redraws once when asked.
    EXPECT_EQ(Redraws(), Drawn + 1);
}

TEST_F(ViewFixture, BestFitChoosesTheLargestSizeThatFits) {
    struct Case {
        int32_t Width;
        int32_t Size;
    };
    // A pattern 10 cells wide in a tall paint box: the width alone decides. A size is
    // taken when the box gives its pixels per cell and, centred, every column shows.
    const Case Cases[] = {{400, 21}, {232, 21}, {231, 17}, {188, 17}, {187, 15}, {166, 15},
                          {165, 13}, {144, 13}, {143, 11}, {122, 11}, {121, 9},  {100, 9},
                          {99, 7},   {78, 7},   {77, 5},   {56, 5},   {55, 4},   {45, 4},
                          {44, 3},   {34, 3},   {33, 2},   {23, 2},   {22, 1},   {5, 1}};
    Board->SetMaxBestFitCellSize(21);
    // Columns -4..5 are centred on 0, so ten visible columns would be -5..4 and miss column 5:
    // eleven are needed. The limits in the table are 11 * Size + 1 pixels, such as 232 for 21, 188
    // for 17 and 56 for 5.
    Place({{-4, 3}, {5, 3}});
    for (const Case& K : Cases) {
        Window(K.Width, 600);
        Board->FitPattern(false);
        EXPECT_EQ(Board->CellSize, K.Size) << "width " << K.Width;
        EXPECT_EQ(Board->ViewLeft, std::max(0 - Board->ViewCols / 2, Board->MinCoord));
        EXPECT_EQ(Board->ViewTop, std::max(3 - Board->ViewRows / 2, Board->MinCoord));
        // Size 1 is taken even when the pattern does not fit: a box 5 pixels wide cannot show ten
        // columns.
        if (K.Size > 1) {
            EXPECT_TRUE(Board->ViewLeft <= -4 && 5 < Board->ViewLeft + Board->ViewCols)
                << "width " << K.Width;
        }
    }
}

TEST_F(ViewFixture, BestFitShowsEveryColumnAndRowOfAFrame) {
    // One-cell frames, even and odd, in boxes one pixel short of and just at the fit.
    struct Case {
        int32_t Cols, Rows, Width, Height, Size;
    };
    // Columns 0..239 are centred on 119, so 240 visible columns would be -1..238 and one more is
    // needed: 241 * 5 + 1 = 1206 pixels. An odd frame, 0..238, is centred exactly and needs 239 *
    // 5 + 1 = 1196. The last two cases turn this round for the rows.
    const Case Cases[] = {{240, 160, 1200, 900, 4}, {240, 160, 1206, 900, 5}, {239, 159, 1196, 900, 5},
                          {239, 159, 1195, 900, 4}, {160, 240, 900, 1200, 4}, {160, 240, 900, 1206, 5}};
    Board->SetMaxBestFitCellSize(21);
    for (const Case& K : Cases) {
        Board->Clear(false);
        // The four corners are enough, as the fit depends on the box around the cells.
        Place({{0, 0}, {K.Cols - 1, 0}, {0, K.Rows - 1}, {K.Cols - 1, K.Rows - 1}});
        Window(K.Width, K.Height);
        Board->FitPattern(false);
        EXPECT_EQ(Board->CellSize, K.Size) << K.Cols << "x" << K.Rows << " in " << K.Width << "x" << K.Height;
        EXPECT_TRUE(Board->ViewLeft <= 0 && K.Cols - 1 < Board->ViewLeft + Board->ViewCols);
        EXPECT_TRUE(Board->ViewTop <= 0 && K.Rows - 1 < Board->ViewTop + Board->ViewRows);
    }
}

TEST_F(ViewFixture, BestFitIsCappedAndFitsAnEmptyBoardAtSeven) {
    Place({{0, 0}, {9, 4}});
    struct Case {
        int32_t Cap, Width, Size;
    };
    // Columns 0..9 again need eleven visible columns, so 232 pixels give 21 and 231 give 17. With
    // the cap at 11 both widths give 11.
    for (const Case& K : {Case{21, 232, 21}, Case{21, 231, 17}, Case{11, 232, 11}, Case{11, 231, 11}}) {
        Board->SetMaxBestFitCellSize(K.Cap);
        Window(K.Width, 300);
        Board->FitPattern(false);
        EXPECT_EQ(Board->CellSize, K.Size) << K.Cap << " " << K.Width;
    }

    Board->Clear(false);
    // Size and origin are moved away first, so the fit has to set both.
    Board->SetCellSize(3);
    Board->ViewLeft = 40;
    const int Before = Redraws();
    Board->FitPattern(true);
    EXPECT_EQ(Board->CellSize, 7);
    EXPECT_EQ(Origin(), (TPoint{-Board->ViewCols / 2, -Board->ViewRows / 2}));
    EXPECT_EQ(Redraws(), Before + 1);
}

TEST_F(ViewFixture, SetMaxBestFitCellSizeKeepsOnlyLadderSizes) {
    for (int32_t Size : CellSizeLadder) {
        Board->SetMaxBestFitCellSize(Size);
        EXPECT_EQ(Board->MaxBestFitCellSize, Size);
    }
    // Anything off the ladder, whether between two sizes, zero, negative or past the top, gives
    // 11.
    for (int32_t Size : {8, 0, -2, 25, 6}) {
        Board->SetMaxBestFitCellSize(Size);
        EXPECT_EQ(Board->MaxBestFitCellSize, 11) << Size;
    }
}

TEST_F(ViewFixture, PanMovesTheViewByKeyAndStep) {
    struct Case {
        uint16_t Key;
        int32_t DX, DY; // directions
    };
    const Case Keys[] = {{vkPageUp, 1, -1}, {vkPageDown, 1, 1}, {vkEnd, -1, 1},  {vkHome, -1, -1},
                         {vkLeft, -1, 0},   {vkUp, 0, -1},      {vkRight, 1, 0}, {vkDown, 0, 1}};
    // Step 1 moves by one cell, 2 by half the view and 10 by a tenth of it. Other steps, here 3
    // and 0, move by one cell like step 1.
    struct Amount {
        int32_t Step, Cols, Rows;
    };
    // The view is 70 x 50 cells.
    const Amount Steps[] = {{1, 1, 1}, {2, 35, 25}, {10, 7, 5}, {3, 1, 1}, {0, 1, 1}};
    for (const Case& K : Keys)
        for (const Amount& S : Steps) {
            // Centres the view again, so that each pan starts from (-35, -25).
            Window(491, 354);
            const int Before = Redraws();
            Board->Pan(K.Key, S.Step);
            EXPECT_EQ(Origin(), (TPoint{-35 + K.DX * S.Cols, -25 + K.DY * S.Rows}))
                << "key " << K.Key << " step " << S.Step;
            EXPECT_EQ(Redraws(), Before + 1);
        }

    Window(491, 354);
    const int Before = Redraws();
    // Keys other than the eight above neither move the view nor redraw it.
    for (uint16_t Key : {uint16_t{32}, uint16_t{41}, uint16_t{0}})
        Board->Pan(Key, 1);
    EXPECT_EQ(Origin(), (TPoint{-35, -25}));
    EXPECT_EQ(Redraws(), Before);
}

TEST_F(ViewFixture, PanStopsAtTheBoardsEnds) {
    Window(64, 64); // 9 x 9 cells
    int Before = Redraws();
    Board->Pan(vkPageDown, 10);
    EXPECT_EQ(Origin(), (TPoint{-4, -4})) << "a tenth of 9 cells is none";
    EXPECT_EQ(Redraws(), Before);

    Board->SetSize(20);
    Window(491, 354);
    // More pans than the board has columns. The view stops with the last two columns still
    // showing.
    for (int I = 0; I < 30; ++I)
        Board->Pan(vkRight, 1);
    EXPECT_EQ(Board->ViewLeft, Board->MaxCoord - 1);
    // The way back is 18 columns, so thirty pans reach the edge even if each moves by a single
    // cell.
    for (int I = 0; I < 30; ++I)
        Board->Pan(vkHome, 2);
    EXPECT_EQ(Origin(), (TPoint{Board->MinCoord, Board->MinCoord}));
    Before = Redraws();
    Board->Pan(vkUp, 1);
    EXPECT_EQ(Redraws(), Before);
}

TEST_F(ViewFixture, ShapesCycleAndNotify) {
    Window(491, 354);
    Board->SetCellShape(1, false);
    // A value outside the shapes used here, so that a notification would be seen.
    Main.CellShape = 0;
    int Before = Redraws();
    Board->SetCellShape(1, true);
    EXPECT_EQ(Main.CellShape, 0) << "the same shape changes nothing";
    EXPECT_EQ(Redraws(), Before);

    std::vector<TCellShape> Seen;
    for (int I = 0; I < 4; ++I) {
        Board->NextCellShape();
        Seen.push_back(Board->GetCellShape());
        EXPECT_EQ(Main.CellShape, Board->GetCellShape());
    }
    EXPECT_EQ(Seen, (std::vector<TCellShape>{2, 3, 4, 1}));
    EXPECT_EQ(Redraws(), Before + 4);

    // Shape 5 can be set but is not part of the cycle 1, 2, 3, 4, so NextCellShape leaves it and
    // does not redraw.
    Board->SetCellShape(5, false);
    Before = Redraws();
    Board->NextCellShape();
    EXPECT_EQ(Board->GetCellShape(), 5);
    EXPECT_EQ(Redraws(), Before);
}

TEST_F(ViewFixture, AutoFitRefitsOnlyWhenThePatternLeavesTheView) {
    Window(491, 354);
    // A refit shows as a size other than 7: the widest pattern here has 37 columns and fits the 44
    // columns of size 11.
    Board->SetMaxBestFitCellSize(11);
    int Before = Redraws();
    Board->AutoFit();
    EXPECT_EQ(Redraws(), Before) << "an empty board is inside";

    struct Case {
        TPoint Cell;
        bool Refits;
    };
    // The view is -35..34 by -25..24; the column and row just past it still count.
    const Case Cases[] = {{{35, 0}, false}, {{36, 0}, true}, {{-35, 25}, false},
                          {{-36, 0}, true}, {{0, 26}, true}, {{0, -26}, true}};
    for (const Case& K : Cases) {
        Board->Clear(false);
        Board->SetCellSize(7);
        Window(491, 354);
        Place({{0, 0}, K.Cell});
        Before = Redraws();
        Board->AutoFit();
        EXPECT_EQ(Board->CellSize != 7, K.Refits) << K.Cell.X << "," << K.Cell.Y;
        EXPECT_EQ(Redraws(), Before + (K.Refits ? 1 : 0));
    }
}

TEST_F(ViewFixture, CentringOnThePatternAndOnTheOrigin) {
    Window(491, 354);
    // The view is centred on the middle of the box 10..20 by 10..14, which is (15, 12), not on the
    // average of the cells.
    Place({{10, 10}, {20, 14}, {15, 11}});
    Board->CenterPattern(false);
    EXPECT_EQ(Origin(), (TPoint{15 - 35, 12 - 25}));

    const int Before = Redraws();
    // Moves the view and not the pattern, and leaves the redraw to the caller.
    Board->MoveToOrigin();
    EXPECT_EQ(Origin(), (TPoint{-35, -25}));
    EXPECT_EQ(Redraws(), Before);
    EXPECT_EQ(Board->GetCell(20, 14), 1) << "the cells stay where they are";
    EXPECT_EQ(Board->Population, 3);
}
