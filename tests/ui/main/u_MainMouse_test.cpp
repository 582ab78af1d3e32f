/*
 * Sends mouse and wheel events to the board's paint box and checks what each cursor mode makes of
 * them: drawing, marking, zooming or panning. Gestures are built from a press, moves and a release
 * at pixels computed from cell coordinates, and the results are read from Board, Selection, Main
 * and the status labels. The last tests cover the grid, the board menu and repainting, where a
 * pixel written straight to the canvas shows whether the board was drawn again.
 */
#include "BoardFixture.h"

#include "u_Cursors.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

class MouseTest : public BoardTest {
  protected:
    // Lets the event loop go idle, as it does between two commands.
    static void Idle() {
        // A nested loop runs for 30 ms, so queued paint events and timers that fall due in that
        // time are handled before the test goes on.
        QEventLoop Loop;
        QTimer::singleShot(30, &Loop, &QEventLoop::quit);
        Loop.exec();
    }
    // A pixel inside the cell, away from the grid.
    static QPoint Inside(int32_t X, int32_t Y) { return At(X, Y) + QPoint(2, 2); }
    void Mode(const char* Command) { Find<QAction>(Command)->trigger(); }
    // A gesture from one cell to another: press, one move, release.
    void Gesture(TPoint From, TPoint To, Qt::KeyboardModifiers Keys = {}) {
        Press(At(From.X, From.Y), Keys);
        Drag(At(To.X, To.Y), Keys);
        Release(At(To.X, To.Y), Keys);
    }
    // A move of the pointer with no button held.
    void Hover(QPoint P) {
        // Built by hand with no button down and sent straight to Box, so the real pointer does not
        // matter.
        QMouseEvent Move(QEvent::MouseMove, P, Box->mapToGlobal(P), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(Box, &Move);
    }
    // The board's right edge inside the view, with the empty area beyond it.
    void ShowRightEdge() {
        // Leaves the last column ten cells right of the view's left edge, so presses beyond the
        // board still land inside the paint box.
        Board->SetViewOrigin({Board->MaxCoord - 10, 0});
        Board->Redraw(rfAll);
    }
};

TEST_F(MouseTest, AClickCyclesTheCellThroughTheStatesInUse) {
    struct TRow {
        int32_t Colors;
        std::vector<int> States;
    };
    // The number of clicks is the number of colours plus one: with 3 colours the cell goes 1, 2, 3
    // and back to 0. Ending on 0 gives the second row a dead cell to start from.
    for (const TRow& R : {TRow{3, {1, 2, 3, 0}}, {1, {1, 0}}}) {
        Board->SetMaxColors(R.Colors);
        std::vector<int> Seen;
        for (size_t I = 0; I < R.States.size(); ++I) {
            Click(At(2, 3));
            Seen.push_back(Board->GetCell(2, 3));
        }
        EXPECT_EQ(Seen, R.States) << R.Colors;
    }
}

TEST_F(MouseTest, AClickAllowsTwoPixelsOfWanderingOnOneAxis) {
    struct TRow {
        int DX, DY;
        bool Cycles;
    };
    // The click is lost when both distances exceed two pixels: (3, 3) fails, while (3, 0), (2, 2)
    // and (-1, 4) still cycle the cell.
    for (const TRow& R : {TRow{3, 0, true}, {0, 3, true}, {2, 2, true}, {3, 3, false}, {-1, 4, true}}) {
        // The cell is cleared for each row, so 1 means that this click cycled it.
        Board->SetCell(1, 1, 0);
        // Starts one pixel in from At(1, 1), so that the row with DX = -1 does not move left of
        // it.
        const QPoint From = At(1, 1) + QPoint(1, 1);
        Press(From);
        Drag(From + QPoint(R.DX, R.DY));
        Release(From + QPoint(R.DX, R.DY));
        EXPECT_EQ(Board->GetCell(1, 1), R.Cycles ? 1 : 0) << R.DX << "," << R.DY;
    }
}

TEST_F(MouseTest, DraggingDrawsAJoinedLineAndErasesWithShift) {
    // The pointer is reported at the two ends alone, so the cells between are filled in. Y rises
    // by a third per column, 0, 0.33, 0.67, 1, which rounds to 0, 0, 1, 1.
    const std::vector<TPoint> Line{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    struct TRow {
        Qt::KeyboardModifiers Keys;
        TCellState Before, After;
    };
    for (const TRow& R : {TRow{Qt::NoModifier, 0, 1}, {Qt::ShiftModifier, 1, 0}}) {
        // The block is filled with the state opposite to the expected one, so cells changed beside
        // the line show as well as cells missed on it.
        for (int32_t X = 0; X <= 3; ++X)
            for (int32_t Y = 0; Y <= 1; ++Y)
                Board->SetCell(X, Y, R.Before);
        Gesture({0, 0}, {3, 1}, R.Keys);
        for (int32_t X = 0; X <= 3; ++X)
            for (int32_t Y = 0; Y <= 1; ++Y) {
                const bool OnLine = std::find(Line.begin(), Line.end(), TPoint{X, Y}) != Line.end();
                EXPECT_EQ(Board->GetCell(X, Y), OnLine ? R.After : R.Before) << X << "," << Y;
            }
    }
}

TEST_F(MouseTest, MarkingSelectsTheBandAndLiftsItsCells) {
    Mode("cmdModeMark");
    Live({{0, 0}, {2, 1}, {9, 9}});
    // The band takes in (0, 0) and (2, 1) but not (9, 9), so two cells are lifted and the third
    // stays on the board.
    Gesture({0, 0}, {5, 2});
    EXPECT_TRUE(Selection->Active);
    EXPECT_EQ(Selection->Rect, (TRect{0, 0, 5, 2}));
    EXPECT_EQ(Selection->CellCount, 2);
    EXPECT_EQ(Board->GetCell(2, 1), 0) << "the cells float";
    EXPECT_EQ(Board->GetCell(9, 9), 1);
}

TEST_F(MouseTest, AMarkingClickDropsTheSelectionAndAOnePixelMoveSelectsOneCell) {
    Mode("cmdModeMark");
    Live({{4, 4}});
    const QPoint P = At(4, 4);
    Press(P);
    // One pixel of movement is enough to make a selection, although both ends lie in the same
    // cell.
    Drag(P + QPoint(1, 0));
    Release(P + QPoint(1, 0));
    EXPECT_TRUE(Selection->Active);
    EXPECT_EQ(Selection->Rect, (TRect{4, 4, 4, 4}));
    EXPECT_EQ(Selection->CellCount, 1);
    // No move comes between press and release, so this counts as a click: it ends the selection
    // and starts no new one.
    Press(At(8, 8));
    Release(At(8, 8));
    EXPECT_FALSE(Selection->Active);
    EXPECT_EQ(Board->GetCell(4, 4), 1) << "dropped back";
}

TEST_F(MouseTest, ShiftMakesTheBandASquareOfTheLongerSpan) {
    Mode("cmdModeMark");
    struct TRow {
        TPoint To;
        TRect Rect;
    };
    // The longer span sets both sides, and each side keeps the direction of the drag. To (1, -6)
    // gives 6 cells right and 6 up. A span of zero counts as positive, so (5, 0) grows downwards.
    for (const TRow& R : {TRow{{5, 2}, {0, 0, 5, 5}},
                          {{5, 0}, {0, 0, 5, 5}},
                          {{-4, 1}, {-4, 0, 0, 4}},
                          {{1, -6}, {0, -6, 6, 0}}}) {
        Gesture({0, 0}, R.To, Qt::ShiftModifier);
        EXPECT_EQ(Selection->Rect, R.Rect) << R.To.X << "," << R.To.Y;
        // Ended before the next row, because a press inside an active selection would drag it and
        // not mark a new band.
        Selection->SetActive(false);
    }
}

TEST_F(MouseTest, DraggingTheSelectionCopiesItOnlyWithCtrlAtTheFirstMove) {
    Mode("cmdModeMark");
    struct TRow {
        Qt::KeyboardModifiers First, Second;
        bool Copied;
    };
    // Ctrl counts at the first move alone: released afterwards it still copies, and pressed
    // afterwards it does not.
    for (const TRow& R :
         {TRow{Qt::ControlModifier, Qt::NoModifier, true}, {Qt::NoModifier, Qt::ControlModifier, false}}) {
        Board->Clear(false);
        Live({{1, 1}});
        Gesture({0, 0}, {2, 2});
        // The press falls inside the selection just marked, so the moves carry it along. From
        // column 1 to column 4 is three cells, which takes the rectangle from 0..2 to 3..5.
        Press(At(1, 1));
        Drag(At(2, 1), R.First);
        Drag(At(4, 1), R.Second);
        Release(At(4, 1));
        EXPECT_EQ(Selection->Rect, (TRect{3, 0, 5, 2}));
        // The cells float until the selection ends, so it is ended before the board is read.
        Selection->SetActive(false);
        EXPECT_EQ(Board->GetCell(4, 1), 1);
        EXPECT_EQ(Board->GetCell(1, 1), R.Copied ? 1 : 0);
    }
}

TEST_F(MouseTest, AZoomClickZoomsAboutTheCellAndAMovedOneDoesNothing) {
    Mode("cmdModeZoom");
    struct TRow {
        TPoint Release;
        Qt::KeyboardModifiers Keys;
        int32_t Size;
    };
    // A plain click zooms in and a Shift click zooms out. The third row releases over the
    // neighbouring cell, so the size stays 7.
    for (const TRow& R :
         {TRow{{3, 2}, Qt::NoModifier, 9}, {{3, 2}, Qt::ShiftModifier, 5}, {{4, 2}, Qt::NoModifier, 7}}) {
        Board->SetCellSize(7);
        Board->CenterViewOn(0, 0, true);
        // Both pixels are taken before the zoom; afterwards the same cells lie elsewhere on the
        // canvas.
        const QPoint P = At(3, 2), Up = At(R.Release.X, R.Release.Y);
        Press(P, R.Keys);
        Release(Up, R.Keys);
        EXPECT_EQ(Board->CellSize, R.Size);
        int32_t X, Y;
        // Converts the old pixel with the new size and view: it must still hit the cell clicked.
        Board->PixelToCell(Up.x(), Up.y(), X, Y);
        EXPECT_EQ((TPoint{X, Y}), R.Release) << "the cell stays under the pointer";
    }
}

TEST_F(MouseTest, PanningFollowsThePointerInWholeCellsFromThePress) {
    Mode("cmdModePan");
    struct TRow {
        int DX, DY;
        TPoint Moved;
    };
    // With 7-pixel cells the distance is cut to whole cells towards zero: 20 pixels make 2, 6 make
    // none, 15 make 2 and 13 make 1. The view moves against the pointer, hence the opposite signs.
    for (const TRow& R : {TRow{-20, 0, {2, 0}}, {-6, 0, {0, 0}}, {0, 15, {0, -2}}, {13, -13, {-1, 1}}}) {
        Board->CenterViewOn(0, 0, true);
        const TPoint View{Board->ViewLeft, Board->ViewTop};
        const QPoint From(100, 100);
        Press(From);
        Drag(From + QPoint(R.DX, R.DY));
        Release(From + QPoint(R.DX, R.DY));
        EXPECT_EQ(Board->ViewLeft - View.X, R.Moved.X) << R.DX << "," << R.DY;
        EXPECT_EQ(Board->ViewTop - View.Y, R.Moved.Y) << R.DX << "," << R.DY;
    }
}

TEST_F(MouseTest, TheCoordinatesFieldShowsStateRowAndColumnOrADash) {
    Live({{12, -3}});
    Hover(At(12, -3));
    // The row comes first: the cell at x = 12, y = -3 reads as (-3,12), after its state 1.
    EXPECT_EQ(Text("sttFldCoords"), "1 (-3,12)");
    Hover(At(-2, 5));
    EXPECT_EQ(Text("sttFldCoords"), "0 (5,-2)");
    ShowRightEdge();
    Hover(At(Board->MaxCoord + 1, 3));
    EXPECT_EQ(Text("sttFldCoords"), "-");
}

// A press beside the board has no cell; it must not draw from the cells of the last gesture.
TEST_F(MouseTest, APressBesideTheBoardStartsNoGestureButCanStartAPan) {
    ShowRightEdge();
    const int32_t Edge = Board->MaxCoord;
    // An ordinary click first, so that an earlier gesture exists whose cells could be taken up by
    // mistake.
    Click(At(Edge - 3, 3));
    ASSERT_EQ(Board->GetCell(Edge - 3, 3), 1);
    const QPoint Beside = At(Edge + 2, 3);
    Press(Beside);
    EXPECT_FALSE(Main->LeftButtonDown);
    Drag(At(Edge - 1, 5));
    Release(At(Edge - 1, 5));
    // Just the cell of the first click is alive, so the press beside the board and the move back
    // onto it drew nothing.
    EXPECT_EQ(Board->Population, 1);

    Mode("cmdModePan");
    const int32_t Left = Board->ViewLeft;
    Press(Beside);
    Drag(Beside + QPoint(21, 0));
    Release(Beside + QPoint(21, 0));
    // 21 pixels to the right are three cells of 7, so the view moves three columns to the left.
    EXPECT_EQ(Board->ViewLeft, Left - 3);
}

TEST_F(MouseTest, TheCursorFollowsTheModeTheRunAndThePanningButton) {
    struct TRow {
        const char* Mode;
        bool Running, Held;
        int32_t Id;
        const char* Name;
    };
    // Without a held button, each mode has an odd number while stopped and the next even one while
    // running. Panning with the button held shows 9 when stopped but stays at 8 during a run.
    for (const TRow& R : {TRow{"cmdModeEdit", false, false, 1, "CRS_C_EDIT"},
                          {"cmdModeEdit", true, false, 2, "CRS_M_EDIT"},
                          {"cmdModeMark", false, false, 3, "CRS_C_MARK"},
                          {"cmdModeMark", true, false, 4, "CRS_M_MARK"},
                          {"cmdModeZoom", false, false, 5, "CRS_C_ZOOM"},
                          {"cmdModeZoom", true, false, 6, "CRS_M_ZOOM"},
                          {"cmdModePan", false, false, 7, "CRS_C_PANU"},
                          {"cmdModePan", true, false, 8, "CRS_M_PANU"},
                          {"cmdModePan", false, true, 9, "CRS_C_PAND"},
                          {"cmdModePan", true, true, 8, "CRS_M_PANU"}}) {
        Mode(R.Mode);
        Main->SetIsRunning(R.Running);
        // Pressed after the mode and the run state are set, because the cursor depends on all
        // three.
        if (R.Held) Press(At(0, 0));
        EXPECT_EQ(Main->LastCursor, R.Id) << R.Mode << R.Running << R.Held;
        EXPECT_STREQ(BoardCursorName(R.Id), R.Name);
        EXPECT_EQ(Box->cursor().hotSpot(), BoardCursor(R.Id).hotSpot());
        if (R.Held) Release(At(0, 0));
        Main->SetIsRunning(false);
    }
    EXPECT_EQ(BoardCursor(3).hotSpot(), QPoint(7, 6));
    EXPECT_EQ(BoardCursor(8).hotSpot(), QPoint(16, 18));
    // Number 0 is the plain arrow, not one of the board's own cursors.
    EXPECT_EQ(BoardCursor(0).shape(), Qt::ArrowCursor);
}

TEST_F(MouseTest, TheModeCommandsCheckTheirItemAndButton) {
    const char* Items[] = {"cmdModeEdit", "cmdModeMark", "cmdModeZoom", "cmdModePan"};
    const char* Buttons[] = {"btnModeEdit", "btnModeMark", "btnModeZoom", "btnModePan"};
    // The mode is also the index into both name arrays. Mode 0 is visited third, so every trigger
    // in the loop is a real change of mode.
    for (int Mode : {1, 2, 0, 3}) { // from the editing mode of the start
        Find<QAction>(Buttons[Mode])->trigger();
        EXPECT_EQ(Main->CursorMode, Mode);
        for (int Other = 0; Other < 4; ++Other) {
            EXPECT_EQ(Find<QAction>(Items[Other])->isChecked(), Other == Mode) << Items[Other];
            EXPECT_EQ(Find<QAction>(Buttons[Other])->isChecked(), Other == Mode) << Buttons[Other];
        }
    }
    // The active mode's button pops up when clicked again, and stays up.
    Find<QAction>("btnModePan")->trigger();
    // Clicking the active button again alters its own check alone: the mode and the menu item stay
    // as they were.
    EXPECT_EQ(Main->CursorMode, 3);
    EXPECT_FALSE(Find<QAction>("btnModePan")->isChecked());
    EXPECT_TRUE(Find<QAction>("cmdModePan")->isChecked());
}

TEST_F(MouseTest, OnlyTheEditingModeDropsTheSelection) {
    for (const char* Command : {"cmdModeMark", "cmdModeZoom", "cmdModePan", "cmdModeEdit"}) {
        // Set anew for each command, so a selection dropped by one command cannot affect the next
        // check.
        Selection->SetRect({0, 0, 3, 3});
        Mode(Command);
        EXPECT_EQ(Selection->Active, std::string(Command) != "cmdModeEdit") << Command;
    }
}

TEST_F(MouseTest, TheWheelZoomsAboutTheViewWhereverThePointerIs) {
    // The event goes straight to the given widget, with a global position computed from it, so the
    // status bar can be tested like the board.
    auto Wheel = [this](QWidget* Over, int Delta) {
        QWheelEvent Event(QPointF(5, 5), Over->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, Delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Over, &Event);
    };
    auto* Bar = Find<QStatusBar>("pnlSttBar");
    struct TRow {
        int32_t From;
        QWidget* Over;
        int Delta;
        int32_t To;
    };
    // One notch is 120 and changes the size by 2, within the limits 1 and 21. The two rows of 60
    // belong together: the first leaves half a notch that SetCellSize does not clear, and the
    // second completes it. Their order therefore matters. A delta of 240 is two steps.
    for (const TRow& R : {TRow{7, Box, 120, 9},
                          {7, Bar, -120, 5},
                          {21, Box, 120, 21},
                          {1, Box, -120, 1},
                          {7, Box, 60, 7},
                          {7, Box, 60, 9}, // half notches add up
                          {7, Box, 240, 11}}) {
        Board->SetCellSize(R.From);
        Wheel(R.Over, R.Delta);
        EXPECT_EQ(Board->CellSize, R.To) << R.From << " " << R.Delta;
    }
}

TEST_F(MouseTest, TheBoardMenuComesOnTheReleaseAndTheReleaseEndsTheGesture) {
    auto* Popup = Find<QMenu>("popBoardPopup");
    Press(At(1, 1));
    // A second button goes down while the left one is still held; the menu must wait for the
    // release.
    Press(At(1, 1), {}, Qt::RightButton);
    EXPECT_FALSE(Popup->isVisible());
    Release(At(1, 1), {}, Qt::RightButton);
    EXPECT_TRUE(Popup->isVisible());
    EXPECT_FALSE(Main->LeftButtonDown);
    EXPECT_EQ(Board->GetCell(1, 1), 1) << "the release of any button ends the click";
    Popup->hide();
    // The left button's own release comes after the gesture has already ended.
    Release(At(1, 1));
}

TEST_F(MouseTest, TheGridCommandTogglesTheGridAndItsCheck) {
    auto* Grid = Find<QAction>("cmdShowGrid");
    EXPECT_EQ(Grid->shortcut(), QKeySequence("Ctrl+G"));
    // The grid is shown at the start, so the first trigger hides it and the second brings it back.
    for (bool Shown : {false, true}) {
        Grid->trigger();
        EXPECT_EQ(Board->ShowGrid, Shown);
        EXPECT_EQ(Grid->isChecked(), Shown);
    }
}

// The paint box shows the canvas; only a new size or an exposed window draws the board again.
TEST_F(MouseTest, ThePaintBoxRepaintsWhatChangedAndRedrawsOnlyForANewSize) {
    // Records the area of each paint event and returns false, so the event still reaches Box and
    // the painting happens.
    struct TPaints : QObject {
        std::vector<QRect> Rects;
        bool eventFilter(QObject*, QEvent* Event) override {
            if (Event->type() == QEvent::Paint) Rects.push_back(static_cast<QPaintEvent*>(Event)->rect());
            return false;
        }
    } Paints;
    // Lets the paint events of the start-up pass before the filter is installed and the canvas
    // size is read.
    Idle();
    Box->installEventFilter(&Paints);
    TCanvas* Canvas = Main->BoardCanvas();
    ASSERT_EQ(Canvas->Width(), Box->width());
    const QPoint Mark = Inside(-3, -3);
    Canvas->SetPixel(Mark.x(), Mark.y(), 0xFFFFFF); // past the engine: a full redraw paints it over
    Idle();
    // Drops the areas painted because of the mark, so that the ones read below come from the
    // click.
    Paints.Rects.clear();
    Click(At(2, 2));
    Idle();
    const int C = Board->CellSize;
    // One pixel less than the cell size on each side, which leaves out the grid line.
    const QRect Cell(At(2, 2), QSize(C - 1, C - 1));
    ASSERT_FALSE(Paints.Rects.empty());
    EXPECT_TRUE(Paints.Rects.back().contains(Cell));
    EXPECT_LE(Paints.Rects.back().width(), 2 * C) << "only the changed area";
    EXPECT_EQ(Canvas->Pixel(Mark.x(), Mark.y()), 0xFFFFFFu) << "no redraw for the paint box's own repaint";
    // A wider window gives the paint box a new size, the case in which the board has to be drawn
    // again and the mark disappears.
    Main->resize(Main->width() + 40, Main->height());
    Idle();
    EXPECT_EQ(Canvas->Width(), Box->width());
    EXPECT_EQ(Canvas->Pixel(Mark.x(), Mark.y()), BackColor) << "a new size draws the board afresh";
}

TEST_F(MouseTest, RedrawDrawsTheBoardAgain) {
    TCanvas* Canvas = Main->BoardCanvas();
    const QPoint Mark = Inside(-3, -3);
    // Writes the mark to the canvas without going through the board, in a cell that is empty, so a
    // redraw must turn it back to BackColor.
    Canvas->SetPixel(Mark.x(), Mark.y(), 0xFFFFFF);
    Find<QAction>("cmdRedraw")->trigger();
    EXPECT_EQ(Canvas->Pixel(Mark.x(), Mark.y()), BackColor);
    EXPECT_EQ(Find<QAction>("cmdRedraw")->shortcut(), QKeySequence("F5"));
}
