/*
 * Checks how the main window shows its state: status bar fields, caption, check marks, hints and
 * the page of the settings window. Most tests change the board or a global such as CycleNumber or
 * PatternModified, have the window refresh, and compare the text shown. Those globals and
 * frmSettings outlive a test, so the tests put them back before they end.
 */
#include "UiFixture.h"

#include "u_Board.h"
#include "u_MainGlobals.h"
#include "u_Settings.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

TEST_F(MainWindowTest, TheStatusBarShowsTheNewBoard) {
    Start();
    EXPECT_EQ(Text("sttFldStatus"), "STOPPED");
    EXPECT_EQ(Text("sttFldCycle"), "C:0");
    EXPECT_EQ(Text("sttFldAlive"), "A:0");
    EXPECT_EQ(Text("sttFldRules"), "R:23/3");
    EXPECT_EQ(Text("sttFldSpeed"), "S:0");
    // C= in this field is the number of colours, while C: in sttFldCycle is the cycle number.
    EXPECT_EQ(Text("sttFldBoard"), "B:600x600  S=7  W=0  C=2");
    EXPECT_TRUE(Find<QAction>("cmdShowGrid")->isChecked());
}

TEST_F(MainWindowTest, AShortRefreshLeavesTheOtherFields) {
    Start();
    Main->SetIsRunning(true);
    CycleNumber = 12;
    Board->Wrap = true;
    // With false only the quickly changing fields are brought up to date. The board field still
    // says W=0 although Wrap is already true, and the call with true below corrects it.
    Main->UpdateSttBar(false);
    EXPECT_EQ(Text("sttFldStatus"), "RUNNING");
    EXPECT_EQ(Text("sttFldCycle"), "C:12");
    EXPECT_EQ(Text("sttFldBoard"), "B:600x600  S=7  W=0  C=2");
    Main->UpdateSttBar(true);
    EXPECT_EQ(Text("sttFldBoard"), "B:600x600  S=7  W=1  C=2");
    Main->SetIsRunning(false);
    CycleNumber = 0;
}

TEST_F(MainWindowTest, TheCountOfColorsIsCheckedFromTwoColours) {
    Start();
    auto* Menu = Find<QMenu>("cmdCntOfColors");
    auto* Button = Find<QAction>("btnCntOfColors");
    // One colour leaves the marks off and two are enough to set them. The & before the r is the
    // menu's mnemonic sign, and the tooltip carries it as well.
    for (int32_t Count : {1, 2, 8}) {
        Board->SetMaxColors(Count);
        Main->UpdateSttBar(true);
        const QString Caption = QString("Count of Colo&rs (%1)").arg(Count);
        EXPECT_EQ(Menu->title(), Caption);
        EXPECT_EQ(Button->toolTip(), Caption);
        EXPECT_EQ(Menu->menuAction()->isChecked(), Count > 1);
        EXPECT_EQ(Button->isChecked(), Count > 1);
    }
}

TEST_F(MainWindowTest, TheCaptionShowsTheModifiedMarkAndTheFileName) {
    Start();
    PatternModified = true;
    // SetFileName refreshes the caption itself and shows only the last part of the path.
    // PatternModified is a plain variable, so after changing it the test has to call
    // ShowFormCaption.
    Main->SetFileName("/home/user/patterns/glider.tvx", false);
    EXPECT_EQ(Main->windowTitle(), "Tessra v.1.24a - *glider.tvx");
    PatternModified = false;
    Main->ShowFormCaption();
    EXPECT_EQ(Main->windowTitle(), "Tessra v.1.24a -  glider.tvx");
}

TEST_F(MainWindowTest, TheBoardFieldTakesTheRestOfTheStatusBar) {
    Start();
    auto* Panel = Find<QStatusBar>("pnlSttBar");
    auto* Field = Find<QLabel>("sttFldBoard");
    Panel->resize(600, Panel->height());
    EXPECT_EQ(Field->width(), 161);
    EXPECT_EQ(Find<QLabel>("sttFldSpeed")->geometry(), QRect(348, 2, 65, 17));
    // The speed field ends at 348 + 65 = 413, beyond a bar of 400 pixels. Nothing is left for the
    // board field, whose width must then be 0.
    Panel->resize(400, Panel->height());
    EXPECT_EQ(Field->width(), 0);
}

TEST_F(MainWindowTest, EveryToolbarButtonHasItsHint) {
    Start();
    struct TRow {
        const char* Name;
        const char* Hint;
    };
    // The hint with the degree sign is UTF-8 in the source, hence fromUtf8 in the comparison.
    for (const TRow& Row : {TRow{"btnNew", "New"},
                            {"ToolbarButton971", "Insert"},
                            {"btnRun", "Run"},
                            {"btnSpeedSelect", "Select the speed"},
                            {"btnSelRotate90", "Rotate selection +90°"},
                            {"btnMove", "Move the pattern"},
                            {"btnCmbCellShape", "Shape of cells"}})
        EXPECT_EQ(Find<QToolButton>(Row.Name)->toolTip(), QString::fromUtf8(Row.Hint)) << Row.Name;
    EXPECT_EQ(Find<QToolBar>("tlbSettings")->toolTip(), "\"Settings\" toolbar");
    // btnMove is disabled on an empty board but still had its hint above.
    EXPECT_FALSE(Find<QAction>("btnMove")->isEnabled());
    EXPECT_TRUE(Find<QAction>("btnSettings")->isEnabled());
}

TEST_F(MainWindowTest, TheSettingsPageCommandsOpenTheirPage) {
    TfrmSettings Settings;
    // The commands reach the settings window through this global. It points to a local object and
    // must be null again before that object goes.
    frmSettings = &Settings;
    Start();
    Find<QAction>("cmdSettColors")->trigger();
    EXPECT_TRUE(Settings.isVisible());
    EXPECT_EQ(Settings.pgeCtl->currentIndex(), 2);
    Find<QAction>("cmdSettUndo")->trigger();
    EXPECT_EQ(Settings.pgeCtl->currentIndex(), 5);
    // The plain command chooses no page, so the one opened last, 5, stays.
    Find<QAction>("cmdSettings")->trigger();
    EXPECT_EQ(Settings.pgeCtl->currentIndex(), 5);
    frmSettings = nullptr;
}
