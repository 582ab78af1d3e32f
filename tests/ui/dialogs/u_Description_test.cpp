/*
 * Checks the pattern description dialog: the figures it shows about the board, the editing of the
 * description lines, its keys, its button layout and its help topic. The fixture supplies a board
 * and a Main object that counts the caption and hint updates the dialog asks for. A test sets the
 * globals, shows the dialog without blocking, clicks or types, and then compares the globals with
 * what Ok or Cancel should leave.
 */
#include "EngineFixture.h"
#include "UiFixture.h"

#include "u_Description.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace {
// Five cells that fill a box of 3 x 3 from (0,0) to (2,2), the figures the first test expects.
const std::vector<TPoint> Glider = {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
}

class DescriptionTest : public EngineFixture {
  protected:
    std::unique_ptr<TfrmDescription> Form;

    void SetUp() override {
        EngineFixture::SetUp();
        Form = std::make_unique<TfrmDescription>();
    }
    void TearDown() override {
        // The form goes first, so it never outlives the engine state it was created on.
        Form.reset();
        EngineFixture::TearDown();
    }
    // Shows the dialog without its own message loop, as the tests drive it.
    void Show() {
        Form->show();
        // Lets the pending show and layout events run before a test looks at the form.
        QCoreApplication::processEvents();
    }
    QString Figure(QLabel* Label) const { return Label->text(); }
};

TEST_F(DescriptionTest, TheFiguresDescribeTheBoardAtTheShowing) {
    Place(Glider);
    Main.CurrentFileName = "/home/user/glider.rle";
    struct TRow {
        int32_t Generation, StoredMax, StoredGen;
        const char* Cells;
    };
    // The stored maximum gives way when the board now holds more. With 5 cells, a stored 9 from
    // generation 4 stays, while a stored 0 or 2 is replaced by 5 and the current generation.
    for (const TRow& R : {TRow{0, 0, 0, "Generation 0.  Cells: 5.  Maximum was 5 cell(s) in generation 0"},
                          {7, 9, 4, "Generation 7.  Cells: 5.  Maximum was 9 cell(s) in generation 4"},
                          {7, 2, 4, "Generation 7.  Cells: 5.  Maximum was 5 cell(s) in generation 7"}}) {
        SCOPED_TRACE(R.Cells);
        CycleNumber = R.Generation;
        Board->MaxPopulation = R.StoredMax;
        Board->MaxPopulationGen = R.StoredGen;
        Show();
        EXPECT_EQ(Figure(Form->fldFile), "File: /home/user/glider.rle");
        EXPECT_EQ(Figure(Form->fldUniv), "Inhabited universe size: 3 x 3  (0,0)-(2,2)");
        EXPECT_EQ(Figure(Form->fldCells), R.Cells);
        EXPECT_EQ(Figure(Form->lblStates), "States: 1:5,  2:0,  3:0,  4:0,  5:0,  6:0,  7:0,  8:0");
        // Hidden so that the next pass is a new showing, which is when the figures are worked out.
        Form->hide();
    }
}

TEST_F(DescriptionTest, TheStatesLineShowsAllEightStates) {
    // Eight states are listed even with the number of colours set to 1.
    Board->SetMaxColors(1);
    Place({{0, 0}}, 8);
    Place({{-3, 5}, {4, 5}}, 2);
    Show();
    EXPECT_EQ(Figure(Form->lblStates), "States: 1:0,  2:2,  3:0,  4:0,  5:0,  6:0,  7:0,  8:1");
    // Both ends count: columns -3 to 4 make 8 and rows 0 to 5 make 6.
    EXPECT_EQ(Figure(Form->fldUniv), "Inhabited universe size: 8 x 6  (-3,0)-(4,5)");
}

TEST_F(DescriptionTest, AnEmptyBoardHasNoExtent) {
    Show();
    // Without cells there are no corners to name, so the text stops after the size.
    EXPECT_EQ(Figure(Form->fldUniv), "Inhabited universe size: 0 x 0");
}

TEST_F(DescriptionTest, OkStoresTheLinesAsTypedAndMarksThePatternModified) {
    struct TRow {
        std::vector<std::string> Before;
        QString Typed; // null: left as shown
        std::vector<std::string> After;
    };
    // Untouched text must come back line for line: an empty list does not turn into one empty
    // line, and trailing empty lines survive. The euro sign fits the single-byte encoding as \x80,
    // but the check mark does not, so that description changes to UTF-8 as a whole and its é grows
    // from one byte to two.
    for (const TRow& R : {TRow{{}, QString(), {}},
                          {{"A glider", "", ""}, QString(), {"A glider", "", ""}},
                          {{"old"}, "First\n\nThird", {"First", "", "Third"}},
                          {{"old"}, "", {}},
                          // A single-byte description keeps its bytes, and an edited one its encoding.
                          {{"caf\xe9"}, QString(), {"caf\xe9"}},
                          {{"caf\xe9"}, QString::fromUtf8("café\nnoir"), {"caf\xe9", "noir"}},
                          {{"caf\xe9"}, QString::fromUtf8("café €"), {"caf\xe9 \x80"}},
                          {{"caf\xe9"}, QString::fromUtf8("café ✓"), {"caf\xc3\xa9 \xe2\x9c\x93"}}}) {
        SCOPED_TRACE(R.Typed.toStdString());
        DescriptionLines = R.Before;
        PatternModified = false;
        // The counters run on over the rows, so each pass compares with its own starting values.
        const int Captions = Main.CaptionUpdates, Hints = Main.DescriptionHintUpdates;
        Show();
        // Null and empty differ here: the row with "" does clear the box and expects no lines at
        // all.
        if (!R.Typed.isNull()) Form->Memo1->setPlainText(R.Typed);
        Form->cmdOk->click();
        EXPECT_EQ(Form->result(), QDialog::Accepted);
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(DescriptionLines, R.After);
        // Ok marks the pattern modified even when the text was left as shown.
        EXPECT_TRUE(PatternModified);
        EXPECT_EQ(Main.CaptionUpdates, Captions + 1);
        EXPECT_EQ(Main.DescriptionHintUpdates, Hints + 1);
    }
}

TEST_F(DescriptionTest, ALatinOneLineShowsItsCharacters) {
    // Each line is decoded on its own. The first is not valid UTF-8 and is read as single bytes;
    // in the second, \xc3\xaf is the UTF-8 form of ï.
    DescriptionLines = {"caf\xe9", "na\xc3\xafve"};
    Show();
    EXPECT_EQ(Form->Memo1->toPlainText(), QString::fromUtf8("café\nnaïve\n"));
}

// Tab moves the focus on, as in the user rule dialog: a typed tab would be saved with Ok.
TEST_F(DescriptionTest, TabMovesTheFocusInsteadOfTypingATab) {
    DescriptionLines = {"kept"};
    Show();
    Form->Memo1->setFocus();
    QTest::keyClick(Form->Memo1, Qt::Key_Tab);
    EXPECT_FALSE(Form->Memo1->hasFocus());
    // The box ends each stored line with a line break, so "kept" is shown as "kept\n" when nothing
    // was typed.
    EXPECT_EQ(Form->Memo1->toPlainText(), "kept\n");
}

TEST_F(DescriptionTest, CancelAndEscapeKeepTheLines) {
    for (bool Escape : {false, true}) {
        SCOPED_TRACE(Escape ? "Esc" : "Cancel");
        DescriptionLines = {"kept"};
        PatternModified = false;
        const int Captions = Main.CaptionUpdates;
        Show();
        Form->Memo1->setPlainText("changed");
        // Escape goes to the text box, where the focus is while editing, and must still reach the
        // dialog.
        if (Escape)
            QTest::keyClick(Form->Memo1, Qt::Key_Escape);
        else
            Form->cmdCancel->click();
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(Form->result(), QDialog::Rejected);
        EXPECT_EQ(DescriptionLines, std::vector<std::string>{"kept"});
        EXPECT_FALSE(PatternModified);
        EXPECT_EQ(Main.CaptionUpdates, Captions);
    }
}

TEST_F(DescriptionTest, HelpStaysCentredBetweenOkAndCancel) {
    Show();
    for (int Width : {480, 700, 300}) {
        SCOPED_TRACE(Width);
        Form->resize(Width, 415);
        // The buttons are placed in answer to the resize event, which has to be delivered before
        // they are measured.
        QCoreApplication::processEvents();
        const int Strip = Form->pnlButtons->width();
        // The halves are truncated separately, so an odd width must be rounded the same way in the
        // dialog. The neighbours keep a gap of 10 pixels on either side.
        EXPECT_EQ(Form->cmdHelp->x(), Strip / 2 - Form->cmdHelp->width() / 2);
        EXPECT_EQ(Form->cmdOk->x() + Form->cmdOk->width() + 10, Form->cmdHelp->x());
        EXPECT_EQ(Form->cmdHelp->x() + Form->cmdHelp->width() + 10, Form->cmdCancel->x());
    }
}

TEST_F(DescriptionTest, HelpOpensTheExploringTopic) {
    namespace fs = std::filesystem;
    const fs::path Dir = fs::path(TUiEnvironment::ConfigDir) / "description-help";
    fs::create_directories(Dir / "help");
    Main.ProgramDir = Dir.string() + "/";
    // In the build tree the help is beside the program.
    std::ofstream(Dir / "help" / "Tessra.html") << "<html></html>";
    Form->cmdHelp->click();
    ASSERT_NE(HelpBrowser(), nullptr);
    // The topic travels as the fragment of the URL, the file as its path.
    EXPECT_EQ(HelpBrowser()->source().fragment(), "ID_PTT_EXPLORING");
    EXPECT_EQ(fs::path(HelpBrowser()->source().toLocalFile().toStdString()), Dir / "help" / "Tessra.html");
    HelpBrowser()->window()->close();
    fs::remove_all(Dir);
}
