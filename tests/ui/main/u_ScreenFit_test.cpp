// Windows brought inside the free area of the screen: the main window by its whole frame,
// and floating toolbars stored on a larger screen.
#include "UiFixture.h"
#include "u_ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

TEST(ScreenFit, AFrameIsMovedInsideAndCutToTheFreeArea) {
    const QRect Free(0, 30, 800, 570);
    struct Case {
        QRect Frame, Fitted;
    };
    const Case Cases[] = {{{10, 40, 300, 200}, {10, 40, 300, 200}},     // inside already
                          {{780, 597, 300, 200}, {500, 400, 300, 200}}, // off the lower right
                          {{-50, 0, 300, 200}, {0, 30, 300, 200}},      // off the upper left
                          {{0, 0, 100000, 100000}, {0, 30, 800, 570}},  // larger
                          {{100, 100, 1000, 100}, {0, 100, 800, 100}}}; // wider only
    for (const Case& K : Cases)
        EXPECT_EQ(FittedInto(K.Frame, Free), K.Fitted) << K.Frame.x() << "," << K.Frame.y();
}

TEST_F(MainWindowTest, StoredBoundsLargerThanTheScreenAreStoredBackFitted) {
    Put("Layout", "FormWidth", "100000");
    Put("Layout", "FormHeight", "100000");
    Start();
    const QRect Free = Main->screen()->availableGeometry();
    EXPECT_TRUE(Free.contains(Main->frameGeometry())) << "the whole frame is on screen";
    Stop();
    EXPECT_LE(Stored("Layout", "FormWidth").toInt(), Free.width());
    EXPECT_LE(Stored("Layout", "FormHeight").toInt(), Free.height());
}

TEST_F(MainWindowTest, AFloatingToolbarFromALargerScreenComesBackWithinReach) {
    Start();
    auto* Bar = Find<QToolBar>("tlbView");
    // Floating, as a drag out of its dock leaves it, in a corner of a larger screen.
    Bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    Bar->move(1580, 1197);
    Bar->show();
    ASSERT_TRUE(Bar->isFloating());
    Stop();

    Start();
    Bar = Find<QToolBar>("tlbView");
    ASSERT_TRUE(Bar->isFloating());
    EXPECT_TRUE(Main->screen()->availableGeometry().contains(Bar->frameGeometry()))
        << Bar->frameGeometry().x() << "," << Bar->frameGeometry().y();
}
