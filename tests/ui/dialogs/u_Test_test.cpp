/*
 * Checks the form of speed tests: the figures it computes, the number of loops behind each button,
 * and what the tests do to board, canvas and status bar. The fixture stops the clock, so a timed
 * run differs by 0 ms and the expected texts are fixed. It also hooks the message processing,
 * which lets tests count passes or look at the state in between. A real canvas is attached to
 * Main, and copies of its pixels show whether a test has drawn anything.
 */
#include "EngineFixture.h"
#include "UiFixture.h"

#include "Canvas.h"
#include "MessageLoop.h"
#include "u_Test.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

class TestFormTest : public EngineFixture {
  protected:
    std::unique_ptr<TfrmTest> Form;
    TCanvas Canvas{200, 150};
    int Processed = 0; // passes of the message processing

    void SetUp() override {
        EngineFixture::SetUp();
        // Main gets a pointer to the fixture's canvas, and the redraw below fills it so that
        // comparisons start from a drawn board.
        Main.Canvas = &Canvas;
        Main.Width = Canvas.Width();
        Main.Height = Canvas.Height();
        Board->Redraw(rfAll);
        // The clock stands still: the figures are about the loops, never about the machine.
        SetClock([] { return 5000; });
        SetMessageProcessor([this] { ++Processed; });
        Form = std::make_unique<TfrmTest>();
    }
    void TearDown() override {
        // The form is destroyed before its hooks are taken away. The message hook captures this
        // fixture, so it must be replaced before the fixture is gone.
        Form.reset();
        SetClock({});
        SetMessageProcessor({});
        EngineFixture::TearDown();
    }

    void Click(const char* Button) {
        auto* B = Form->findChild<QPushButton*>(Button);
        // A failed ASSERT returns from this helper only; the calling test carries on with the
        // failure recorded.
        ASSERT_NE(B, nullptr) << Button;
        B->click();
    }
    QString Text(const char* Label) const { return Form->findChild<QLabel*>(Label)->text(); }
    // Returns a copy, so a picture taken earlier stays as it was when the canvas is drawn on
    // again.
    std::vector<uint32_t> Pixels() const {
        return std::vector<uint32_t>(Canvas.Bits(), Canvas.Bits() + Canvas.Width() * Canvas.Height());
    }
};

TEST_F(TestFormTest, TheResultsShowTheFiguresOfTheLastTest) {
    struct TCase {
        int32_t T1, T2, Loops;
        const char *Label1, *Label2, *Label3, *Label4;
    } Cases[] = {
        {1000, 1250, 100, "Time1: 1000   Time2: 1250", "Diff.: 250 / 100 loops",
         "1 loop: 2 ms,  100 loops: 250 ms.", "10000 loops: 25000 ms."},
        // Faster than the clock: nothing to show but zeros.
        {700, 700, 100000, "Time1: 700   Time2: 700", "Diff.: 0 / 100000 loops",
         "1 loop: 0 ms,  100 loops: 0 ms.", "10000 loops: 0 ms."},
        // Across midnight the difference is negative, and divisions truncate toward zero.
        {86399995, 2, 100, "Time1: 86399995   Time2: 2", "Diff.: -86399993 / 100 loops",
         "1 loop: -863999 ms,  100 loops: -86399993 ms.", "10000 loops: -8639999300 ms."},
        // Five minutes of a single loop still give the right figure for 10000.
        {0, 300000, 1, "Time1: 0   Time2: 300000", "Diff.: 300000 / 1 loops",
         "1 loop: 300000 ms,  100 loops: 30000000 ms.", "10000 loops: 3000000000 ms."},
    };
    // Figures are scaled before they are divided: 250 ms for 100 loops gives 250 * 10000 / 100 =
    // 25000, while one loop truncates to 2. The products need more than 32 bits: 300000 ms for a
    // single loop makes 3000000000 for 10000.
    for (const TCase& C : Cases) {
        Form->ShowResults(C.T1, C.T2, C.Loops);
        EXPECT_EQ(Text("Label1"), C.Label1);
        EXPECT_EQ(Text("Label2"), C.Label2);
        EXPECT_EQ(Text("Label3"), C.Label3);
        EXPECT_EQ(Text("Label4"), C.Label4);
    }
}

TEST_F(TestFormTest, EverySpeedTestReportsItsLoops) {
    const std::pair<const char*, int> Tests[] = {
        {"btnRedraw", 100},          {"btnCleanBoard", 1},         {"UpdateSttBar", 10000},
        {"cmdGetCell", 100000},      {"cmdSetCell", 100000},       {"btnRefreshSttBar", 10000},
        {"cmdCleanExtBlob", 100000}, {"cmdCopyExtBlob", 100000},   {"cmdBlobCanChange", 1000},
        {"cmdForAllBlobs", 1000},    {"cmdBuildTransStr", 100000}, {"cmdForAllCells", 100},
    };
    for (const auto& [Button, Loops] : Tests) {
        Click(Button);
        // With the clock standing still the difference is 0, so the loop count is what tells the
        // tests apart.
        EXPECT_EQ(Text("Label2"), QString("Diff.: 0 / %1 loops").arg(Loops)) << Button;
    }
}

TEST_F(TestFormTest, TheCellTestsChangeTheLatticeButNotTheView) {
    // One cell lies in a corner of the lattice, so cleaning has to reach its outermost
    // coordinates.
    Place({{1, 1}, {-3, 7}, {Board->MinCoord, Board->MaxCoord}});
    Board->Redraw(rfAll);
    const std::vector<uint32_t> Shown = Pixels();
    PatternModified = false;
    Click("btnCleanBoard");
    EXPECT_EQ(Board->Population, 0);
    EXPECT_TRUE(PatternModified);
    Click("cmdSetCell");
    EXPECT_EQ(Board->GetCell(1, 1), 1); // 100000 mod 3
    // The writes all land on one cell, so the population is 1 and not a sum over the passes.
    EXPECT_EQ(Board->Population, 1);
    Click("cmdGetCell");
    // The picture still shows the old pattern, though the lattice was emptied and written to:
    // these tests do not draw.
    EXPECT_EQ(Pixels(), Shown);
    EXPECT_EQ(Undo->Count(), 0);
}

TEST_F(TestFormTest, TheRedrawTestLeavesTheBoardAsItWas) {
    Place({{0, 0}, {1, 0}, {2, 0}});
    Board->Redraw(rfAll);
    const std::vector<uint32_t> Shown = Pixels();
    Click("btnRedraw");
    EXPECT_EQ(Pixels(), Shown);
}

TEST_F(TestFormTest, TheStatusBarTestsProcessMessagesOnEveryPass) {
    // Taken as a difference, since the fixture or the form may already have updated the bar.
    const int Before = Main.SttBarUpdates;
    Click("UpdateSttBar");
    EXPECT_EQ(Main.SttBarUpdates - Before, 10000);
    EXPECT_EQ(Processed, 10000);

    std::vector<std::string> Shown;
    // Takes the place of the counting hook and notes the status text at each pass.
    SetMessageProcessor([&] { Shown.push_back(Main.StatusText); });
    Click("btnRefreshSttBar");
    ASSERT_EQ(Shown.size(), 10000u);
    EXPECT_EQ(Shown[0], "0%");
    // Index 99 is the hundredth pass, and 100 of 10000 is 1%. The pass is counted before the
    // percentage is taken, which is why the last one reads 100%.
    EXPECT_EQ(Shown[99], "1%");
    EXPECT_EQ(Shown.back(), "100%");
}

TEST_F(TestFormTest, DrawLifeLinesSetsTheDiagonalWithBothEnds) {
    Click("btnDrawLifeLines");
    // From 5 to 20 with both ends is 16 cells.
    EXPECT_EQ(Board->Population, 16);
    for (int32_t I = 5; I <= 20; ++I)
        EXPECT_EQ(Board->GetCell(I, I), 1) << I;
}

TEST_F(TestFormTest, TheFrameTestsDrawTheSelectionFrame) {
    const std::vector<uint32_t> Plain = Pixels();
    // The expected picture is made through the board first and then removed; the ASSERT makes sure
    // that the button starts from a plain canvas.
    Board->ShowSelectionFrame({-5, -5, 6, 6}, true);
    const std::vector<uint32_t> Framed = Pixels();
    Board->ShowSelectionFrame({}, false);
    ASSERT_EQ(Pixels(), Plain);
    Click("drwXOR2Rtg");
    EXPECT_EQ(Pixels(), Framed) << "the second frame erases the first and draws it again";
    EXPECT_EQ(LastFrameRect, (TRect{-5, -5, 6, 6}));

    Board->ShowSelectionFrame({}, false);
    RandSeed = 0;
    // Replays the random draws of the button from the same seed. The order bottom, right, top,
    // left matters, because each draw advances the seed; another order would give the same numbers
    // to other sides.
    const int32_t Bottom = Random(40) - 20, Right = Random(40) - 20, Top = Random(40) - 20,
                  Left = Random(40) - 20;
    RandSeed = 0;
    Click("drwXOR1Rtg");
    EXPECT_TRUE(FrameDrawn);
    // The drawn sides may be the wrong way round, so the frame is expected with the smaller value
    // at left and top.
    EXPECT_EQ(LastFrameRect, (TRect{std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right),
                                    std::max(Top, Bottom)}));
}

TEST_F(TestFormTest, ReplShowsTheTextEscapedAndBack) {
    Click("cmdRepl");
    ASSERT_EQ(Boxes.Shown.size(), 3u);
    // The line breaks of two characters become a visible \n in the second box and are turned back
    // in the third.
    EXPECT_EQ(Boxes.Shown[0].Text, "[\r\nab\r\ncdef\r\n]");
    EXPECT_EQ(Boxes.Shown[1].Text, "[\\nab\\ncdef\\n]");
    EXPECT_EQ(Boxes.Shown[2].Text, "[\r\nab\r\ncdef\r\n]");
}

TEST_F(TestFormTest, SaveUserRulesWritesTheFileOrReportsWhyNot) {
    const fs::path Dir = fs::path(TUiEnvironment::ConfigDir) / "test-form";
    fs::remove_all(Dir);
    // The folder does not exist yet, so saving has to create it.
    Main.UserDir = (Dir / "rules").string() + "/";
    Life->AddRule(gtLife, "Mine", "23/36", "Exploding", "", true);
    Click("cmdSaveUserRules");
    EXPECT_TRUE(Boxes.Shown.empty());
    std::ifstream File(Dir / "rules" / "User.rul");
    // The extra parentheses keep this from being read as the declaration of a function.
    std::string Content((std::istreambuf_iterator<char>(File)), {});
    EXPECT_NE(Content.find("#NAME Mine"), std::string::npos);

    // A file where the folder should be: the error box says so, and nothing escapes the click.
    fs::remove_all(Dir / "rules");
    std::ofstream(Dir / "rules") << "x";
    Click("cmdSaveUserRules");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Icon, TMsgIcon::Error);
    fs::remove_all(Dir);
}

TEST_F(TestFormTest, TheParametersPageShowsTheBoxesOnEveryActivation) {
    Form->Execute();
    EXPECT_FALSE(Form->isModal());
    EXPECT_EQ(Form->PageControl1->currentWidget()->objectName(), "TabSheet2");
    // An empty board: the boxes are inside out.
    EXPECT_EQ(Text("lblMinMaxUse"), "Min/Max use: (299,299)-(-300,-300)");
    EXPECT_EQ(Text("lblMinMaxBlob"), "Min/Max blob: (59,59)-(0,0)");
    EXPECT_EQ(Form->fldRules->toPlainText(), "23/3");

    Place({{-3, 7}, {25, -2}, {26, -2}, {27, -2}});
    Form->FormActivate();
    // The row comes before the column: rows run from -2 to 7, columns from -3 to 27.
    EXPECT_EQ(Text("lblMinMaxUse"), "Min/Max use: (-2,-3)-(7,27)");
    // A blob is 10 cells wide and counted from -300: column 27 is (27 + 300) / 10 = 32, row 7 is
    // 30, and both minima fall in 29.
    EXPECT_EQ(Text("lblMinMaxBlob"), "Min/Max blob: (29,29)-(30,32)");

    Board->Step(false); // three deaths, two births, and the row's middle ages
    // The rule changes while the form is open; closing it and calling Execute again must bring the
    // new text.
    Board->SetRuleString("34/3");
    Form->close();
    Form->Execute();
    EXPECT_EQ(Text("lblChangedCells"), "Changed cells: 6");
    EXPECT_EQ(Form->fldRules->toPlainText(), "34/3");
}

TEST_F(TestFormTest, OkAndEscHideTheForm) {
    for (bool ByEsc : {false, true}) {
        Form->Execute();
        ASSERT_TRUE(Form->isVisible());
        if (ByEsc) {
            QKeyEvent Esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
            // Sent to a button on the form, so the key has to work from a child widget too.
            QApplication::sendEvent(Form->findChild<QPushButton*>("cmdGetCell"), &Esc);
        } else {
            Form->btnOk->click();
        }
        EXPECT_FALSE(Form->isVisible());
    }
}
