/*
 * Drives the view commands of the main window, by action, button, popup item and mouse event, and
 * reads the result back from the board: cell size, shape, view origin. Each test starts at cell
 * size 7 with the view centred on the origin, and the loops bring back their own start where a
 * later row would otherwise depend on an earlier one. Whether a command redrew is seen from a
 * pixel painted on the canvas beforehand, which a redraw replaces.
 */
#include "BoardFixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <string>

class ViewTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        Board->SetCellSize(7);
        Board->CenterViewOn(0, 0, true);
    }
    // Finds an action by object name, also for buttons: btnCellBigger, for one, names both a
    // QAction and a QToolButton. QAction::trigger does nothing on a disabled action, so a test of
    // a command needs it enabled.
    void Trigger(const char* Name) { Find<QAction>(Name)->trigger(); }
    TPoint Origin() const { return {Board->ViewLeft, Board->ViewTop}; }
    // A white pixel in an empty corner of the view; a redraw paints it over.
    QPoint Mark() {
        const QPoint P(2, 2);
        Main->BoardCanvas()->SetPixel(P.x(), P.y(), 0xFFFFFF);
        return P;
    }
    // Works only while the marked corner holds no white cell, so the tests that call Mark load no
    // pattern.
    bool RedrawnSince(QPoint Marked) const {
        return Main->BoardCanvas()->Pixel(Marked.x(), Marked.y()) != 0xFFFFFFu;
    }
};

TEST_F(ViewTest, ZoomCommandsAndTheirButtonsStepTheLadderAndRedrawOnlyWhenTheSizeChanges) {
    struct TRow {
        const char* Control;
        int32_t From, To;
    };
    // The last two rows start at the ends of the ladder, 21 and 1: the size stays, and the mark
    // must then survive.
    for (const TRow& R : {TRow{"cmdZoomIn", 7, 9},
                          {"btnCellBigger", 7, 9},
                          {"cmdZoomOut", 7, 5},
                          {"btnCellSmaller", 7, 5},
                          {"cmdZoomIn", 21, 21},
                          {"cmdZoomOut", 1, 1}}) {
        Board->SetCellSize(R.From);
        // Redrawn before the mark is set, so the mark can only be lost to the command under test
        // and not to the change of size above.
        Board->Redraw(rfAll);
        const QPoint Marked = Mark();
        Trigger(R.Control);
        EXPECT_EQ(Board->CellSize, R.To) << R.Control << " from " << R.From;
        EXPECT_EQ(RedrawnSince(Marked), R.From != R.To) << R.Control << " from " << R.From;
        EXPECT_EQ(Find<QAction>("btnCellBigger")->toolTip(), QString("Bigger cells (%1)").arg(R.To));
        EXPECT_EQ(Find<QAction>("btnCellSmaller")->toolTip(), QString("Smaller cells (%1)").arg(R.To));
    }
}

// Every item of the popup sets its size and redraws, the current size too, and only its own item is checked.
TEST_F(ViewTest, EachCellSizeItemSetsItsSizeAndRedraws) {
    for (int32_t Size : CellSizeLadder) {
        // The names carry two digits: size 3 gives cmdCellSize03.
        const QString Name = QString("cmdCellSize%1").arg(Size, 2, 10, QChar('0'));
        // The second pass chooses the size already set. A lone checkable action would switch its
        // own check off there, so the check is tested again.
        for (int Pass = 0; Pass < 2; ++Pass) {
            const QPoint Marked = Mark();
            Trigger(Name.toLatin1().constData());
            EXPECT_EQ(Board->CellSize, Size) << Name.toStdString();
            EXPECT_TRUE(RedrawnSince(Marked)) << Name.toStdString() << " pass " << Pass;
            for (int32_t Other : CellSizeLadder)
                EXPECT_EQ(Find<QAction>(QString("cmdCellSize%1").arg(Other, 2, 10, QChar('0')).toLatin1())
                              ->isChecked(),
                          Other == Size)
                    << Name.toStdString() << " pass " << Pass << " item " << Other;
        }
    }
}

TEST_F(ViewTest, ShapeItemsSetTheirShapeAndTheShapeCommandCyclesThroughThem) {
    const char* Items[] = {"cmdShpBigSqr", "cmdShpSmlSqr", "cmdShpBigCir", "cmdShpBigRtg"};
    // Gives the number of the one checked item, counted from 1, 0 when none is checked and -1 when
    // more than one is.
    auto Checked = [&] {
        int Shape = 0;
        for (int I = 0; I < 4; ++I)
            if (Find<QAction>(Items[I])->isChecked()) Shape = Shape ? -1 : I + 1;
        return Shape;
    };
    // 3 comes twice to choose the checked item again. The row ends on shape 2, from which the
    // cycle below goes on with 3.
    for (int Shape : {3, 3, 1, 4, 2}) {
        Trigger(Items[Shape - 1]);
        EXPECT_EQ(Board->GetCellShape(), Shape);
        EXPECT_EQ(Checked(), Shape) << "choosing the checked item keeps its check";
    }
    for (const char* Control : {"cmdCellShape", "btnCmbCellShape"})
        for (int Next : {3, 4, 1, 2}) {
            Trigger(Control);
            EXPECT_EQ(Board->GetCellShape(), Next) << Control;
            EXPECT_EQ(Checked(), Next) << Control;
        }
}

TEST_F(ViewTest, PanItemsMoveTheViewByTheirStep) {
    struct TRow {
        const char* Way;
        int32_t X, Y;
    };
    struct TStep {
        const char* Suffix;
        int32_t Cols, Rows;
    };
    const TStep Steps[] = {{"1_10", Board->ViewCols / 10, Board->ViewRows / 10},
                           {"1", 1, 1},
                           {"1_2", Board->ViewCols / 2, Board->ViewRows / 2}};
    // With a tenth of the view at one column, the 1_10 step could not be told from the single
    // step.
    ASSERT_GT(Board->ViewCols / 10, 1);
    for (const TStep& S : Steps)
        for (const TRow& R : {TRow{"Left", -1, 0}, {"Right", 1, 0}, {"Up", 0, -1}, {"Down", 0, 1}}) {
            Board->CenterViewOn(0, 0, true);
            const TPoint Before = Origin();
            const std::string Name = std::string("cmdPan") + R.Way + S.Suffix;
            Trigger(Name.c_str());
            EXPECT_EQ(Origin(), (TPoint{Before.X + R.X * S.Cols, Before.Y + R.Y * S.Rows})) << Name;
        }
}

TEST_F(ViewTest, CentringAndBestFitFindTheOriginAndThePattern) {
    // The pattern covers columns 100 to 102 and rows 58 to 60, so its middle is 101, 59.
    Live({{100, 60}, {101, 60}, {102, 60}, {102, 59}, {101, 58}});
    Trigger("cmdPanCenterShape");
    const TPoint Centred = Origin();
    EXPECT_EQ(Centred, (TPoint{101 - Board->ViewCols / 2, 59 - Board->ViewRows / 2}));
    Trigger("cmdPanCenter00");
    EXPECT_EQ(Origin(), (TPoint{-(Board->ViewCols / 2), -(Board->ViewRows / 2)}));
    for (const char* Control : {"cmdZoomBestFit", "Bestfit1", "btnZoomBestFit"}) {
        // Size and origin are put back for each control, so none passes on the work of the one
        // before it.
        Board->SetCellSize(2);
        Board->CenterViewOn(0, 0, true);
        Trigger(Control);
        EXPECT_EQ(Board->CellSize, Board->MaxBestFitCellSize) << Control;
        // The view ends before ViewLeft + ViewCols, so column 102 is visible only when it is less
        // than that sum.
        EXPECT_TRUE(Board->ViewLeft <= 100 && 102 < Board->ViewLeft + Board->ViewCols) << Control;
        EXPECT_TRUE(Board->ViewTop <= 58 && 60 < Board->ViewTop + Board->ViewRows) << Control;
    }
}

TEST_F(ViewTest, ARightPressOnACellSizeButtonPopsTheSizesUpWithinTheBiggerButton) {
    auto* Sizes = Find<QMenu>("popCellSize");
    auto* Bigger = Find<QToolButton>("btnCellBigger");
    for (const char* Name : {"btnCellBigger", "btnCellSmaller", "btnCellSizeSelect"}) {
        QTest::mousePress(Find<QToolButton>(Name), Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_TRUE(Sizes->isVisible()) << Name;
        // The position is taken from the bigger button whichever one was pressed: 5, 5 in
        // btnCellSmaller opens the popup at 5, 5 of btnCellBigger.
        EXPECT_EQ(Sizes->pos(), Bigger->mapToGlobal(QPoint(5, 5))) << Name;
        Sizes->hide();
    }
    // The context menu that follows the press is the buttons' too: the window's menu of the bars stays away.
    QWidget* Other = nullptr;
    // Queued before the events are sent: a menu that ran its own event loop would hold up
    // sendEvent, and this closes it and records it.
    QTimer::singleShot(0, [&Other] {
        Other = QApplication::activePopupWidget();
        if (Other) Other->close();
    });
    for (const char* Name : {"btnCellSmaller", "btnRunFaster"}) {
        auto* Button = Find<QToolButton>(Name);
        QContextMenuEvent Context(QContextMenuEvent::Mouse, QPoint(5, 5), Button->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(Button, &Context);
    }
    // Lets the timer run when no menu opened. It writes to the local Other, so it has to fire
    // before the test ends.
    QCoreApplication::processEvents();
    EXPECT_EQ(Other, nullptr);
    // From size 3 one step up the ladder is 4.
    Trigger("cmdCellSize03");
    QTest::mouseClick(Bigger, Qt::LeftButton);
    EXPECT_FALSE(Sizes->isVisible());
    EXPECT_EQ(Board->CellSize, 4) << "the left button zooms";
}

TEST_F(ViewTest, TheMoveCommandsStayDisabled) {
    for (const char* Name :
         {"cmdMoveDlg", "btnMove", "cmdMoveTo00", "cmdMoveUp", "cmdMoveDown", "cmdMoveLeft", "cmdMoveRight"})
        EXPECT_FALSE(Find<QAction>(Name)->isEnabled()) << Name;
    EXPECT_FALSE(Find<QMenu>("mnuMovePattern")->isEnabled());
}
