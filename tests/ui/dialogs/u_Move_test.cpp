/*
 * Checks the move dialog, whose step reaches the global MoveStep through Ok and is read back at
 * each showing. The arrows must leave board and view alone, while the centre button moves the view
 * without a repaint. In the main window the commands that lead here must be disabled.
 */
#include "EngineFixture.h"
#include "UiFixture.h"

#include "u_Move.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

class MoveTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Main.Width = 400;
        Main.Height = 300;
    }
};

TEST_F(MoveTest, TheStepIsKeptOnlyByOk) {
    TfrmMove Move;
    EXPECT_EQ(MoveStep, 10);
    EXPECT_EQ(Move.spnStep->minimum(), 1);
    EXPECT_EQ(Move.spnStep->maximum(), 1000);
    EXPECT_NE(Move.spnStep->findChild<QLineEdit*>("fldStep"), nullptr);
    Move.show();
    EXPECT_EQ(Move.spnStep->value(), 10);
    Move.spnStep->setValue(25);
    Move.close(); // the close box forgets the change
    Move.show();
    EXPECT_EQ(Move.spnStep->value(), 10);
    Move.spnStep->setValue(25);
    Move.btnOk->click();
    EXPECT_FALSE(Move.isVisible());
    EXPECT_EQ(MoveStep, 25);
    // Changed while hidden, without Ok: the next showing replaces the 3 with the stored 25.
    Move.spnStep->setValue(3);
    Move.show();
    EXPECT_EQ(Move.spnStep->value(), 25);
    // The spin box clamps to its maximum of 1000.
    Move.spnStep->setValue(2000);
    EXPECT_EQ(Move.spnStep->value(), 1000);
}

TEST_F(MoveTest, TheArrowsLeaveThePatternAndTheCentreCentresTheViewWithoutRepaint) {
    TfrmMove Move;
    Place({{30, 30}, {31, 30}});
    // Starts the view away from the origin, so that a move by the centre button can be seen.
    Board->CenterViewOn(100, 100, false);
    const TPoint View{Board->ViewLeft, Board->ViewTop};
    const int Redraws = Main.SttBarUpdates;
    for (QToolButton* Arrow : {Move.btnUp, Move.btnLeft, Move.btnRight, Move.btnDown})
        Arrow->click();
    EXPECT_EQ(LiveCells().size(), 2u);
    EXPECT_EQ(Board->GetCell(30, 30), 1);
    EXPECT_EQ((TPoint{Board->ViewLeft, Board->ViewTop}), View);

    Move.btnCenter->click();
    // Cell 0 must land in the middle column: with 40 columns, ViewLeft would be -20.
    EXPECT_EQ(Board->ViewLeft + Board->ViewCols / 2, 0);
    EXPECT_EQ(Board->ViewTop + Board->ViewRows / 2, 0);
    EXPECT_EQ(Board->GetCell(30, 30), 1);
    // An unchanged status bar counter is the sign that nothing was redrawn.
    EXPECT_EQ(Main.SttBarUpdates, Redraws);
}

TEST_F(MainWindowTest, TheMoveCommandsStayDisabled) {
    Start();
    for (const char* Name : {"cmdMoveDlg", "btnMove"})
        EXPECT_FALSE(Find<QAction>(Name)->isEnabled()) << Name;
    EXPECT_FALSE(Find<QMenu>("mnuMovePattern")->isEnabled());
}
