/*
 * Tests the selection rectangle and the cells floating in it, through the global Selection, Board,
 * Undo and Main. Lift takes live cells off the board into the global FloatingCells, which holds
 * them as offsets from the rectangle's top-left corner. Moving shifts the rectangle, while fills,
 * mirrors and rotation change the set, and Drop or DropAt writes the cells back to the board. Two
 * derived fixtures add the undo snapshots taken before a lift or drop, and the pixels drawn on a
 * canvas.
 */
#include "Canvas.h"
#include "EngineFixture.h"

#include <algorithm>
#include <tuple>

namespace {

class SelectionTest : public EngineFixture {
  protected:
    // The floating cells as (x, y, state), in their order.
    static std::vector<std::tuple<int, int, int>> Floating() {
        std::vector<std::tuple<int, int, int>> Out;
        for (const TCellRec& C : FloatingCells)
            Out.emplace_back(C.x, C.y, C.State);
        return Out;
    }
    // The board cells where the floating cells would land, sorted.
    static std::vector<TPoint> Landing() {
        std::vector<TPoint> Out;
        for (const TCellRec& C : FloatingCells)
            Out.push_back({Selection->Rect.Left + C.x, Selection->Rect.Top + C.y});
        // Sorted by X, then Y, so that a comparison does not depend on the order in which a
        // rotation leaves the floating cells.
        std::sort(Out.begin(), Out.end(),
                  [](TPoint A, TPoint B) { return std::tie(A.X, A.Y) < std::tie(B.X, B.Y); });
        return Out;
    }
    // Floating cells of state 1 at the given offsets from the rectangle's top-left.
    void Float(const std::vector<TPoint>& Offsets) {
        // AddCell takes board coordinates and stores the offset from the rectangle, so the corner
        // is added here and SetRect has to come first.
        for (const TPoint& P : Offsets)
            Selection->AddCell(static_cast<int16_t>(Selection->Rect.Left + P.X),
                               static_cast<int16_t>(Selection->Rect.Top + P.Y), 1);
    }
};

using Cells = std::vector<std::tuple<int, int, int>>;

TEST_F(SelectionTest, SetRectNormalisesEveryCornerOrderAndActivates) {
    const TRect Given[] = {{2, 3, 7, 9}, {7, 3, 2, 9}, {2, 9, 7, 3}, {7, 9, 2, 3}};
    for (const TRect& R : Given) {
        const int Before = Main.SelectionCommandUpdates;
        Selection->SetRect(R);
        EXPECT_EQ(Selection->Rect, (TRect{2, 3, 7, 9}));
        EXPECT_TRUE(Selection->Active);
        EXPECT_EQ(Main.SelectionCommandUpdates, Before + 1);
    }
}

TEST_F(SelectionTest, SetRectClipsToTheBoard) {
    // The board spans -300 to 299. Left and Top are raised to the minimum, Right and Bottom
    // lowered to the maximum, and no edge is clipped the other way; that is why Left stays 320 in
    // the last case while Right becomes 299.
    struct {
        TRect Given, Stored;
    } const Cases[] = {
        {{-1000, -5, 10, 2000}, {-300, -5, 10, 299}},
        {{400, 400, 200, -400}, {200, -300, 299, 299}},
        {{-2000, -2000, 2000, 2000}, {-300, -300, 299, 299}},
        {{320, 0, 400, 10}, {320, 0, 299, 10}}, // wholly outside: Left > Right
    };
    for (const auto& C : Cases) {
        Selection->SetRect(C.Given);
        EXPECT_EQ(Selection->Rect, C.Stored);
    }
}

TEST_F(SelectionTest, LiftMovesTheLiveCellsOfTheRectangleColumnByColumn) {
    Place({{1, 1}, {3, 0}});
    Board->SetCell(1, 0, 4);
    Place({{9, 9}, {0, 5}}); // outside
    Selection->SetRect({0, 0, 4, 2});
    // Cleared after the cells are placed, so that the flag checked at the end can only come from
    // Lift.
    PatternModified = false;
    Selection->Lift();
    EXPECT_EQ(Floating(), (Cells{{1, 0, 4}, {1, 1, 1}, {3, 0, 1}}));
    EXPECT_EQ(Selection->CellCount, 3);
    EXPECT_EQ(Board->Population, 2);
    EXPECT_EQ(Board->GetCell(1, 0), 0);
    EXPECT_TRUE(PatternModified);
}

TEST_F(SelectionTest, LiftWhileInactiveEmptiesTheSetAndLiftsNothing) {
    Place({{0, 0}});
    Selection->SetRect({0, 0, 3, 3});
    Selection->Fill();
    // The field is written directly because SetActive(false) would drop the sixteen filled cells
    // onto the board, and Lift would then have nothing to discard.
    Selection->Active = false;
    Selection->Lift();
    EXPECT_EQ(Selection->CellCount, 0);
    EXPECT_TRUE(FloatingCells.empty());
    EXPECT_EQ(Board->GetCell(0, 0), 1);
}

TEST_F(SelectionTest, DropWritesTheCellsAtTheRectangleAndEmptiesTheSet) {
    Place({{5, 5}, {6, 7}});
    Board->SetCell(5, 6, 3);
    Selection->SetRect({5, 5, 6, 7});
    Selection->Lift();
    // Only the rectangle moves; the offsets stay. Its corner goes from (5, 5) to (15, 3), so the
    // cell lifted from (6, 7), at offset (1, 2), lands at (16, 5).
    Selection->MoveBy(10, -2);
    Selection->Drop();
    EXPECT_EQ(Selection->CellCount, 0);
    EXPECT_TRUE(Selection->Active);
    const std::vector<TCellRec> Live = LiveCells();
    ASSERT_EQ(Live.size(), 3u);
    EXPECT_EQ(Board->GetCell(15, 3), 1);
    EXPECT_EQ(Board->GetCell(15, 4), 3);
    EXPECT_EQ(Board->GetCell(16, 5), 1);
}

TEST_F(SelectionTest, DropAtKeepsTheCellsAndLosesThoseOffTheBoard) {
    Selection->SetRect({290, 0, 299, 0});
    Float({{0, 0}, {9, 0}});
    Selection->MoveBy(5, 0); // the rectangle may leave the board
    EXPECT_EQ(Selection->Rect, (TRect{295, 0, 304, 0}));
    // The offsets 0 and 9 land at x 295 and 304. The board ends at 299, so the second is not
    // written, yet both stay in the floating set.
    Selection->DropAt({295, 0});
    EXPECT_EQ(Selection->CellCount, 2);
    EXPECT_EQ(Board->Population, 1);
    EXPECT_EQ(Board->GetCell(295, 0), 1);
}

TEST_F(SelectionTest, DeactivatingDropsTheCells) {
    Selection->SetRect({0, 0, 1, 1});
    Selection->Fill();
    // Read after SetRect and Fill, so that only the update made by SetActive is counted.
    const int Before = Main.SelectionCommandUpdates;
    Selection->SetActive(false);
    EXPECT_FALSE(Selection->Active);
    EXPECT_EQ(Selection->CellCount, 0);
    EXPECT_EQ(Board->Population, 4);
    EXPECT_EQ(Main.SelectionCommandUpdates, Before + 1);
}

TEST_F(SelectionTest, ClearingTheBoardDiscardsTheFloatingCells) {
    Selection->SetRect({0, 0, 1, 1});
    Selection->Fill();
    // Clearing must not go through the drop that deactivating makes, or the four floating cells
    // would end up on the emptied board.
    Board->Clear(false);
    EXPECT_FALSE(Selection->Active);
    EXPECT_EQ(Selection->CellCount, 0);
    EXPECT_EQ(Board->Population, 0);
}

TEST_F(SelectionTest, MoveToShiftsTheRectangleKeepingItsSize) {
    Selection->SetRect({1, 2, 4, 8});
    Selection->MoveTo({-10, 20}, true);
    // Right - Left stays 3 and Bottom - Top stays 6: -10 + 3 = -7 and 20 + 6 = 26.
    EXPECT_EQ(Selection->Rect, (TRect{-10, 20, -7, 26}));
    Selection->MoveTo({-10, 20}, false);
    EXPECT_EQ(Selection->Rect, (TRect{-10, 20, -7, 26}));
}

TEST_F(SelectionTest, FillCoversTheRectangleColumnByColumn) {
    Selection->SetRect({10, 20, 12, 21});
    Selection->AddCell(10, 20, 4); // replaced, state and all
    Selection->Fill();
    EXPECT_EQ(Floating(), (Cells{{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}, {2, 0, 1}, {2, 1, 1}}));
}

TEST_F(SelectionTest, RandomFillDrawsOnceForEveryCellInColumnOrder) {
    // The generator's sequence from seed 0, worked out apart from it.
    uint32_t Seed = 0;
    std::vector<int> R;
    for (int I = 0; I < 12; ++I) {
        Seed = Seed * 134775813u + 1u;
        // The high half of the 64-bit product scales the seed to 0..99. The first seed is 1, so
        // the first draw is 100 >> 32 = 0.
        R.push_back(static_cast<int>((uint64_t{100} * Seed) >> 32));
    }
    // The draws lie in 0..99, so a percentage of 0 or less takes no cell and one of 100 or more
    // takes all twelve.
    for (int Percent : {-5, 0, 30, 50, 100, 150}) {
        RandSeed = 0;
        Selection->SetRect({-2, -1, 1, 1}); // 4 wide, 3 high
        Selection->RandomFill(Percent);
        Cells Expected;
        for (int I = 0; I < 12; ++I)
            if (R[I] < Percent) Expected.emplace_back(I / 3, I % 3, 1);
        EXPECT_EQ(Floating(), Expected) << Percent;
        EXPECT_EQ(RandSeed, Seed) << Percent; // twelve draws, whatever the percentage
    }
}

TEST_F(SelectionTest, AddBorderAddsEachOutlineCellOnceAndKeepsTheOthers) {
    struct {
        TRect R;
        size_t Count;
    } const Cases[] = {{{0, 0, 4, 0}, 5}, {{0, 0, 1, 1}, 4}, {{0, 0, 0, 3}, 4}, {{0, 0, 3, 2}, 10}};
    // Corners must not be counted twice, and a rectangle one cell thick has a single line as its
    // border. For 4 by 3 the count is two rows of 4 plus 2 side cells, 10.
    for (const auto& C : Cases) {
        Selection->SetRect(C.R);
        Selection->ClearCells();
        Selection->AddBorder();
        EXPECT_EQ(FloatingCells.size(), C.Count);
        EXPECT_EQ(Selection->CellCount, static_cast<int32_t>(C.Count));
    }
    Selection->SetRect({0, 0, 3, 2});
    Selection->ClearCells();
    Selection->AddCell(0, 0, 5);
    Selection->AddCell(1, 1, 2);
    Selection->AddBorder();
    EXPECT_EQ(Selection->GetCellVal({0, 0}), 5);
    EXPECT_EQ(Selection->GetCellVal({1, 1}), 2);
    // Ten border cells plus the inner (1, 1); the corner (0, 0) was there already and keeps its
    // state 5.
    EXPECT_EQ(Selection->CellCount, 11);
    EXPECT_EQ(Floating()[2], (std::tuple<int, int, int>{0, 2, 1})); // the first new border cell
}

TEST_F(SelectionTest, AddCellKeepsTheFirstStateAtAnOffset) {
    Selection->SetRect({0, 0, 9, 9});
    // Offsets on both sides of zero and across the index's 64-cell tiles.
    const int16_t Xs[] = {-129, -65, -64, -1, 0, 63, 64, 300};
    // AddCell ignores an offset that is already taken, so the second pass with state 7 changes
    // neither the states nor the count.
    for (int16_t X : Xs)
        Selection->AddCell(X, static_cast<int16_t>(-X), 3);
    for (int16_t X : Xs)
        Selection->AddCell(X, static_cast<int16_t>(-X), 7);
    EXPECT_EQ(Selection->CellCount, 8);
    for (int16_t X : Xs) {
        EXPECT_TRUE(Selection->IsCellIn({X, -X}));
        EXPECT_EQ(Selection->GetCellVal({X, -X}), 3);
        // X + 1 never equals -X for a whole number, so this position is free. The next check asks
        // beside a stored cell: for X = -65 it reads (-64, 65), while the cell stored in that
        // column is (-64, 64).
        EXPECT_FALSE(Selection->IsCellIn({X, X + 1}));
        EXPECT_EQ(Selection->GetCellVal({X + 1, -X}), 0);
    }
    // Cut to 16 bits, 65536 becomes 0, and (0, 0) is one of the stored offsets, so a lookup that
    // narrows its argument first would find a cell here.
    EXPECT_FALSE(Selection->IsCellIn({65536, 0})); // no offset is that far, not even wrapped
}

TEST_F(SelectionTest, StateZeroStillStandsAtItsOffset) {
    Selection->SetRect({0, 0, 3, 3});
    Selection->AddCell(1, 1, 0);
    Selection->AddCell(1, 1, 4);
    EXPECT_TRUE(Selection->IsCellIn({1, 1}));
    // GetCellVal also gives 0 for a free position, so only IsCellIn can tell a floating cell of
    // state 0 from none.
    EXPECT_EQ(Selection->GetCellVal({1, 1}), 0);
    EXPECT_EQ(Selection->CellCount, 1);
}

TEST_F(SelectionTest, IsPointInNeedsAnActiveRectangle) {
    Selection->SetRect({0, 0, 3, 2});
    EXPECT_TRUE(Selection->IsPointIn({0, 0}));
    // Right and Bottom belong to the rectangle: (3, 2) is inside and (4, 2) is not.
    EXPECT_TRUE(Selection->IsPointIn({3, 2}));
    EXPECT_FALSE(Selection->IsPointIn({4, 2}));
    EXPECT_FALSE(Selection->IsPointIn({0, -1}));
    Selection->SetActive(false);
    EXPECT_FALSE(Selection->IsPointIn({1, 1}));
}

TEST_F(SelectionTest, CellsRectComesFromTheCells) {
    Selection->SetRect({0, 0, 4, 2});
    // Without cells the result is inverted, with the rectangle's width 5 and height 3 as Left and
    // Top and zeros as Right and Bottom, so Left > Right marks an empty set.
    EXPECT_EQ(Selection->CellsRect(), (TRect{5, 3, 0, 0}));
    Float({{1, 2}, {3, 1}});
    EXPECT_EQ(Selection->CellsRect(), (TRect{1, 1, 3, 2}));
    Selection->ClearCells();
    // A minimum that started from the width 5 would give Left 5 here instead of 7.
    Float({{7, 9}, {8, 12}}); // all of them beyond the rectangle
    EXPECT_EQ(Selection->CellsRect(), (TRect{7, 9, 8, 12}));
    Selection->ClearCells();
    // A maximum that started from 0 would give Right 0 here instead of -1.
    Float({{-3, -2}, {-1, -5}}); // all of them before it
    EXPECT_EQ(Selection->CellsRect(), (TRect{-3, -5, -1, -2}));
}

TEST_F(SelectionTest, MirrorsKeepTheCellsExtent) {
    struct {
        bool Horizontal;
        std::vector<TPoint> Before, After;
    } const Cases[] = {
        {true, {{2, 0}, {5, 1}}, {{5, 0}, {2, 1}}},
        {false, {{0, 2}, {1, 5}}, {{0, 5}, {1, 2}}},
        {true, {{10, 0}, {12, 1}, {11, 2}}, {{12, 0}, {10, 1}, {11, 2}}}, // beyond the rectangle
        {true, {{-4, 0}, {-2, 1}}, {{-2, 0}, {-4, 1}}},                   // before it
        {false, {{0, 9}, {0, 12}}, {{0, 12}, {0, 9}}},
    };
    for (const auto& C : Cases) {
        Selection->SetRect({0, 0, 7, 7});
        Selection->ClearCells();
        Float(C.Before);
        // Each coordinate becomes the lowest plus the highest of the cells minus itself. With x
        // from 10 to 12 the sum is 22, so 10 goes to 12 and 11 stays, wherever the rectangle lies.
        C.Horizontal ? Selection->MirrorH() : Selection->MirrorV();
        EXPECT_EQ(Selection->Rect, (TRect{0, 0, 7, 7}));
        ASSERT_EQ(FloatingCells.size(), C.After.size());
        for (size_t I = 0; I < C.After.size(); ++I) {
            EXPECT_EQ(FloatingCells[I].x, C.After[I].X);
            EXPECT_EQ(FloatingCells[I].y, C.After[I].Y);
            // The lookup behind IsCellIn has to follow the list, or later queries would still
            // answer for the old offsets.
            EXPECT_TRUE(Selection->IsCellIn(C.After[I]));
        }
    }
}

// The arguments are the centre, x, y and the direction. With dx and dy measured from the centre
// and y growing downwards, direction 0 gives (cx + dy, cy - dx) and direction 2 gives (cx - dy, cy
// + dx).
TEST_F(SelectionTest, RotatePointTurnsAQuarterEachWay) {
    EXPECT_EQ(Selection->RotatePoint({1, 1}, 3, 1, 0), (TPoint{1, -1}));  // right of the centre goes above
    EXPECT_EQ(Selection->RotatePoint({1, 1}, 3, 1, 2), (TPoint{1, 3}));   // ... or below
    EXPECT_EQ(Selection->RotatePoint({0, 0}, 0, -2, 0), (TPoint{-2, 0})); // above goes left
    EXPECT_EQ(Selection->RotatePoint({0, 0}, 0, -2, 2), (TPoint{2, 0}));
}

// The centre is the middle of the cells' extent, not of the rectangle, and a half goes to the even
// number: columns 0..1 have the middle 0.5 and turn about 0, columns 1..2 have 1.5 and turn about
// 2.
TEST_F(SelectionTest, RotateTurnsTheCellsAboutTheirCentre) {
    struct {
        std::vector<TPoint> Offsets;
        uint8_t Direction;
        std::vector<TPoint> Landing; // with the rectangle's top-left at (20, 30)
    } const Cases[] = {
        {{{0, 0}, {1, 0}, {2, 0}}, 0, {{21, 29}, {21, 30}, {21, 31}}},
        {{{0, 0}, {1, 0}, {2, 0}}, 2, {{21, 29}, {21, 30}, {21, 31}}},
        {{{0, 0}, {1, 0}}, 0, {{20, 29}, {20, 30}}},                   // centre x 0
        {{{1, 0}, {2, 0}}, 0, {{22, 30}, {22, 31}}},                   // centre x 2
        {{{0, 0}, {0, 1}, {0, 2}}, 0, {{19, 31}, {20, 31}, {21, 31}}}, // a column turns too
        {{{0, 0}, {0, 1}}, 2, {{19, 30}, {20, 30}}},
        {{{0, 0}, {1, 0}, {1, 1}}, 0, {{20, 29}, {20, 30}, {21, 29}}},
    };
    for (const auto& C : Cases) {
        // Rotate changes the rectangle as well as the offsets, so each case sets it again.
        Selection->SetRect({20, 30, 23, 31});
        Selection->ClearCells();
        Float(C.Offsets);
        Selection->Rotate(C.Direction);
        EXPECT_EQ(Landing(), C.Landing);
        Selection->Drop();
        std::vector<TPoint> Live;
        for (const TCellRec& L : LiveCells())
            Live.push_back({L.x, L.y});
        EXPECT_EQ(Live, C.Landing);
        // The dropped cells have to go, or the next case would find them among the live cells.
        Board->ClearCells();
    }
}

TEST_F(SelectionTest, RotateLeavesAnEmptySetOrASingleCellAlone) {
    Selection->SetRect({0, 0, 4, 1});
    Selection->Rotate(0);
    // A turn would have made this 5 by 2 rectangle 2 by 5; with fewer than two cells nothing
    // changes.
    EXPECT_EQ(Selection->Rect, (TRect{0, 0, 4, 1}));
    Float({{3, 1}});
    Selection->Rotate(2);
    EXPECT_EQ(Selection->Rect, (TRect{0, 0, 4, 1}));
    EXPECT_EQ(Floating(), (Cells{{3, 1, 1}}));
}

TEST_F(SelectionTest, RotatedRectangleStillHoldsEveryCell) {
    // What the clipboard writers see: the positions of the rectangle, read one by one.
    const auto CellsInRect = [] {
        // Counts through IsCellIn from offset (0, 0) to the far corner, so a cell whose offset
        // falls outside the turned rectangle is missed and the total comes out below 5.
        int32_t N = 0;
        const TRect R = Selection->Rect;
        for (int32_t I = 0; I <= R.Right - R.Left; ++I)
            for (int32_t J = 0; J <= R.Bottom - R.Top; ++J)
                N += Selection->IsCellIn({I, J});
        return N;
    };
    Selection->SetRect({-5, 7, 1, 9});               // 7 wide, 3 high
    Float({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}); // off the rectangle's centre
    for (uint8_t Direction : {0, 2}) {
        const std::vector<TPoint> Before = Landing();
        const TRect R = Selection->Rect;
        Selection->Rotate(Direction);
        const TRect T = Selection->Rect;
        EXPECT_EQ(T.Right - T.Left, R.Bottom - R.Top);
        EXPECT_EQ(T.Bottom - T.Top, R.Right - R.Left);
        EXPECT_EQ(CellsInRect(), 5);
        // Four quarter turns give the same cells in the same rectangle.
        for (int I = 0; I < 3; ++I)
            Selection->Rotate(Direction);
        EXPECT_EQ(Selection->Rect, R);
        EXPECT_EQ(Landing(), Before);
    }
    Selection->SetRect({0, 0, 6, 2}); // a filled rectangle turns onto itself
    Selection->Fill();
    Selection->Rotate(0);
    EXPECT_EQ(Selection->CellsRect(), (TRect{0, 0, 2, 6}));
    EXPECT_EQ(CellsInRect(), 21);
}

TEST_F(SelectionTest, InvertTakesTheFreePositionsOfTheRectangle) {
    Selection->SetRect({3, 3, 4, 4});
    Selection->Invert();
    EXPECT_EQ(Floating(), (Cells{{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}}));
    Selection->Invert();
    // After the first Invert all four positions are taken, so the second finds none free.
    EXPECT_TRUE(FloatingCells.empty());

    Selection->SetRect({0, 0, 2, 1});
    Selection->AddCell(1, 0, 5);
    Selection->AddCell(9, 9, 1); // outside: discarded
    Selection->Invert();
    EXPECT_EQ(Floating(), (Cells{{0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {2, 0, 1}, {2, 1, 1}}));
    EXPECT_FALSE(Selection->IsCellIn({9, 9}));
    EXPECT_FALSE(Selection->IsCellIn({1, 0}));
}

TEST_F(SelectionTest, WholeBoardLiftInvertAndDrop) {
    Board->SetSize(1500);
    Place({{-750, -750}, {0, 0}, {749, 749}});
    Selection->SetRect({-750, -750, 749, 749});
    Selection->Lift();
    EXPECT_EQ(Selection->CellCount, 3);
    Selection->Invert();
    EXPECT_EQ(Selection->CellCount, 1500 * 1500 - 3);
    // Offset (750, 750) is board cell (0, 0), one of the three lifted, so Invert leaves it free
    // while its neighbour is filled.
    EXPECT_FALSE(Selection->IsCellIn({750, 750}));
    EXPECT_TRUE(Selection->IsCellIn({750, 751}));
    Selection->Drop();
    EXPECT_EQ(Board->Population, 1500 * 1500 - 3);
    EXPECT_EQ(Board->GetCell(0, 0), 0);
}

TEST_F(SelectionTest, ANewSelectionStartsEmpty) {
    Selection->SetRect({0, 0, 2, 2});
    Selection->Fill();
    // FloatingCells and XorCellsShown are global, so constructing another TSelection also empties
    // the set filled through Selection.
    TSelection Fresh;
    EXPECT_TRUE(FloatingCells.empty());
    EXPECT_FALSE(XorCellsShown);
    EXPECT_FALSE(Fresh.Active);
    EXPECT_EQ(Fresh.Rect, TRect{});
    EXPECT_FALSE(Fresh.IsCellIn({0, 0}));
}

} // namespace

class SelectionUndoTest : public SelectionTest {
  protected:
    void SetUp() override {
        SelectionTest::SetUp();
        Undo->SetEventEnabled(ueSELE, true);
    }
};

TEST_F(SelectionUndoTest, LiftTakesItsSnapshotBeforeTheCellsLeave) {
    Place({{0, 0}, {1, 1}, {50, 50}});
    Selection->SetRect({0, 0, 1, 1});
    Selection->Lift();
    ASSERT_EQ(Undo->Count(), 1);
    EXPECT_EQ(Undo->Items[0].Event, ueSELE);
    // The entry counts all three cells and the board only the one outside the rectangle, which
    // shows that the snapshot came before the removal.
    EXPECT_EQ(Undo->Items[0].Population, 3);
    EXPECT_EQ(Board->Population, 1);
    Undo->Undo();
    EXPECT_EQ(Board->GetCell(0, 0), 1);
    EXPECT_EQ(Board->GetCell(1, 1), 1);
}

TEST_F(SelectionUndoTest, DropAtTakesASnapshotOnlyWhenCellsFloat) {
    // An empty board is never stored, so one live cell is needed for the missing snapshot below to
    // mean that nothing floats.
    Place({{50, 50}});
    Selection->SetRect({0, 0, 1, 1});
    // A second ueSELE right after the first is refused, so another last event rules that out as
    // the reason.
    Undo->LastEvent = ueEDIT; // another action came between
    Selection->DropAt({0, 0});
    EXPECT_EQ(Undo->Count(), 0);
    Selection->Fill();
    Selection->DropAt({10, 10});
    ASSERT_EQ(Undo->Count(), 1);
    EXPECT_EQ(Undo->Items[0].Event, ueSELE);
    EXPECT_EQ(Undo->Items[0].Population, 1); // the lattice as it was before the drop
    EXPECT_EQ(Board->Population, 5);
}

// The floating cells and the frame drawn in XOR over a painted board view.
class SelectionDrawTest : public SelectionTest {
  protected:
    TCanvas Canvas;

    void SetUp() override {
        SelectionTest::SetUp();
        BackColor = 0x00101010;
        GridColor = 0x00404040;
        GridBoldColor = 0x00808080;
        for (int32_t S = 1; S <= 8; ++S)
            CellColors[S] = 0x00200000 + 0x11 * S;
        Board->SetMaxColors(8);
        Board->ShowGrid = true;
        Board->ShowBoldLines = true;
        Board->BoldLinesStep = 5;
        FrameDrawn = false;
        Canvas.Resize(160, 120);
        Main.Canvas = &Canvas;
        // The view's size has to match the canvas that the pixels are read from.
        Main.Width = Canvas.Width();
        Main.Height = Canvas.Height();
    }
    void TearDown() override {
        FrameDrawn = false;
        SelectionTest::TearDown();
    }
    std::vector<uint32_t> Pixels() const {
        return {Canvas.Bits(), Canvas.Bits() + Canvas.Width() * Canvas.Height()};
    }
};

TEST_F(SelectionDrawTest, MovedAndDroppedCellsLeaveWhatARedrawPaints) {
    struct {
        int32_t Size;
        TCellShape Shape;
    } const Views[] = {{1, 1}, {2, 1}, {3, 4}, {7, 1}, {7, 2}, {9, 3}, {11, 4}};
    for (const auto& V : Views) {
        Board->Clear(false);
        Board->SetCellShape(V.Shape, false);
        Board->SetCellSize(V.Size);
        Board->ViewLeft = -6;
        Board->ViewTop = -4;
        Place({{-3, -2}, {-2, -2}, {-1, -1}, {0, 0}, {2, 1}, {4, 4}, {-5, 3}});
        Board->SetCell(-2, -1, 3);
        Board->SetCell(1, 2, 6);
        Board->Redraw(rfAll);
        // Takes seven of the nine cells; (4, 4) and (-5, 3) stay on the board for the floating
        // cells to pass over.
        Selection->SetRect({-3, -2, 2, 2});
        Selection->Lift();
        // Across cells that stay, off the view's edges and back.
        const TPoint Moves[] = {{1, 0}, {0, 1}, {-9, 0}, {0, -9}, {3, 3}, {40, 2}, {-38, 1}, {1, 1}};
        for (const TPoint& M : Moves)
            Selection->MoveBy(M.X, M.Y);
        Selection->Rotate(0);
        Selection->MirrorH();
        Selection->MoveTo({-4, 0}, true);
        Selection->Drop();
        // This picture was built up by XOR erasing and drawing at every step, so any leftover or
        // missing pixel shows as a difference from the full redraw.
        const std::vector<uint32_t> Dropped = Pixels();
        Board->Redraw(rfAll);
        EXPECT_EQ(Pixels(), Dropped) << "cell size " << V.Size << ", shape " << int(V.Shape);
        // Drop leaves the selection active, so it is ended here before the next view is set up.
        Selection->SetActive(false);
    }
}

TEST_F(SelectionDrawTest, ErasingRestoresThePictureAndRedrawingKeepsOneCopy) {
    Board->SetCellShape(3, false);
    Board->SetCellSize(9);
    Board->ViewLeft = -5;
    Board->ViewTop = -5;
    Place({{0, 0}, {1, 1}});
    Board->Redraw(rfAll);
    const std::vector<uint32_t> Plain = Pixels();
    Selection->Rect = {-1, -1, 2, 2};
    Selection->Fill();
    const std::vector<uint32_t> Shown = Pixels();
    EXPECT_NE(Shown, Plain);
    EXPECT_TRUE(XorCellsShown);
    EXPECT_EQ(XorCellsColor, 0x00FF00FFu);
    EXPECT_EQ(XorCellsOrigin, (TPoint{-1, -1}));
    // The cells are already shown, and a second XOR in the same place would wipe them out, so this
    // call must leave the picture as it is.
    Selection->ShowCells(true);
    EXPECT_EQ(Pixels(), Shown);
    Board->Redraw(rfAll);
    EXPECT_EQ(Pixels(), Shown);
    // Drawing the same cells again with XOR brings back the pixels beneath them, provided that
    // colour and origin are those of the first drawing.
    Selection->ShowCells(false);
    EXPECT_EQ(Pixels(), Plain);
    // Left in XOR mode, the pen would mix later drawing with what is already on the canvas.
    EXPECT_EQ(Canvas.PenMode(), TPenMode::Copy);
}

TEST_F(SelectionDrawTest, MoveToThePresentCornerDrawsNothing) {
    Board->SetCellSize(7);
    Board->Redraw(rfAll);
    Selection->SetRect({1, 1, 3, 3});
    Selection->Fill();
    const std::vector<uint32_t> Before = Pixels();
    Selection->MoveTo({1, 1}, true);
    Selection->MoveBy(0, 0);
    EXPECT_EQ(Pixels(), Before);
    // A real move does change the pixels, so the equality above is not just a view in which
    // nothing is drawn.
    Selection->MoveTo({2, 1}, true);
    EXPECT_NE(Pixels(), Before);
}
