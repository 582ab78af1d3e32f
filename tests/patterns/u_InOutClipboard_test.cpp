/*
 * Checks copying, pasting and opening through the clipboard against a fake one that keeps its text
 * in memory. Copying turns the floating selection into pattern text, pasting turns text into a
 * floating selection, and opening puts the pattern on the board with its game, rule and
 * description. The fixture installs the fake once the engine is up and withdraws it before the
 * engine goes down. The tests drive InOut and then look at the text, the selection, the board and
 * what Main and Boxes recorded.
 */
#include "PatternFixture.h"

#include "Clipboard.h"

using Lines = std::vector<std::string>;

namespace {
class TFakeClipboard : public TClipboard {
  public:
    std::string Text;
    int Writes = 0;
    std::string GetText() const override { return Text; }
    void SetText(const std::string& Value) override {
        Text = Value;
        ++Writes;
    }
};
} // namespace

class InOutClipboard : public PatternFixture {
  protected:
    TFakeClipboard Fake;

    void SetUp() override {
        PatternFixture::SetUp();
        SetClipboard(&Fake);
    }
    void TearDown() override {
        // Fake dies with the fixture, so the pointer given in SetUp is withdrawn first.
        SetClipboard(nullptr);
        PatternFixture::TearDown();
    }

    // A floating row of Width live cells in state State, its rectangle at (0, 0).
    void FloatingRow(int32_t Width, TCellState State = 1) {
        // The right edge is inclusive: a Width of 3 gives columns 0 to 2.
        Selection->SetRect({0, 0, Width - 1, 0});
        for (int32_t X = 0; X < Width; ++X)
            Selection->AddCell(static_cast<int16_t>(X), 0, State);
    }
};

// --- Copy ---

TEST_F(InOutClipboard, CopyWritesLife105UpToEightyCellsAndRleBeyond) {
    struct TCase {
        int32_t Width;
        std::string First;
    };
    const TCase Cases[] = {{3, "#Life 1.05"}, {80, "#Life 1.05"}, {81, "x = 81, y = 1"}};
    for (const TCase& C : Cases) {
        Selection->ClearCells();
        FloatingRow(C.Width);
        EXPECT_TRUE(InOut->PutRectOnClipboard(Selection->Rect)) << C.Width;
        // Two characters more than First are compared, so the line has to end there: at width 81
        // the header is exactly "x = 81, y = 1", with no rule after it.
        EXPECT_EQ(Fake.Text.substr(0, C.First.size() + 2), C.First + "\r\n") << C.Width;
    }
    EXPECT_EQ(Fake.Writes, 3);
}

TEST_F(InOutClipboard, CopyWritesTheFloatingCellsWithCarriageReturnsAndLineFeeds) {
    FloatingRow(3, 4);
    Board->SetCell(5, 5, 1); // the board's cells are not copied
    DescriptionLines = {"three"};
    EXPECT_TRUE(InOut->PutRectOnClipboard(Selection->Rect));
    // State 4 comes out as a plain asterisk, since Life 1.05 has no sign for states.
    EXPECT_EQ(Fake.Text, "#Life 1.05\r\n#N\r\n#D three\r\n***\r\n");
}

TEST_F(InOutClipboard, CopyUnderAnotherGameWritesTheOwnFormatWhateverTheWidth) {
    Life->SetGameType(gtGenerations);
    Board->SetRuleString("345/2/4");
    DescriptionLines = {"fading"};
    FloatingRow(120, 2);
    EXPECT_TRUE(InOut->PutRectOnClipboard(Selection->Rect));
    EXPECT_EQ(Fake.Text, "#Tessra 1.0\r\n#GAME Generations\r\n#RULE " + Board->GetRuleString() +
                             "\r\n#D fading\r\n#L 120B\r\n");
}

// --- Paste ---

TEST_F(InOutClipboard, PastePlacesThePatternFifteenCellsIntoTheViewAndKeepsTheGame) {
    Life->SetGameType(gtVoteForLife);
    Board->SetRuleString("46789");
    DescriptionLines = {"mine"};
    Board->ViewLeft = -40;
    Board->ViewTop = -30;
    Selection->SetRect({0, 0, 0, 0});
    Selection->AddCell(0, 0, 1);
    Fake.Text = "#C a pasted glider\r\nx = 3, y = 3, rule = 34/3\r\nbo$bbo$3o!\r\n";
    EXPECT_TRUE(InOut->GetFromClipboard());
    // The view's corner (-40, -30) plus 15 gives (-25, -15); the 3 x 3 glider then reaches (-23,
    // -13), edges included. GetCellVal below counts from the rectangle's corner, not from the
    // board's origin.
    EXPECT_EQ(Selection->Rect, (TRect{-25, -15, -23, -13}));
    EXPECT_EQ(Selection->CellCount, 5);
    EXPECT_EQ(Selection->GetCellVal({1, 0}), 1);
    EXPECT_EQ(Selection->GetCellVal({0, 0}), 0); // the floating cells there before are gone
    EXPECT_EQ(Selection->GetCellVal({2, 2}), 1);
    EXPECT_EQ(Main.MarkModeSwitches, 1);
    EXPECT_EQ(Life->GameType, gtVoteForLife);
    EXPECT_EQ(Board->GetRuleString(), "46789");
    EXPECT_EQ(DescriptionLines, Lines{"mine"});
    EXPECT_EQ(Board->Population, 0);
    EXPECT_TRUE(Main.Sounds.empty());
    EXPECT_EQ(Undo->Count(), 0);
}

TEST_F(InOutClipboard, PasteOfNoTextOrOfTextWithoutAPatternChangesNothing) {
    FloatingRow(2);
    for (const std::string& Text : {std::string(), std::string("3,7\r\n")}) {
        Fake.Text = Text;
        EXPECT_FALSE(InOut->GetFromClipboard()) << Text;
        // The old row survives a failed paste, so it may be cleared only after the text has
        // yielded a cell.
        EXPECT_EQ(Selection->CellCount, 2) << Text;
        EXPECT_EQ(Selection->Rect, (TRect{0, 0, 1, 0})) << Text;
    }
    EXPECT_EQ(Main.MarkModeSwitches, 0);
    EXPECT_TRUE(Boxes.Shown.empty());
}

TEST_F(InOutClipboard, LinesEndAtCarriageReturnsLineFeedsOrBoth) {
    // If the lone carriage return did not end a line, "0 0" would be lost in the header and the
    // count would be 3. The last line has no end at all and still counts.
    Fake.Text = "#Life 1.06\r0 0\n1 1\r\n2 2\n\n3 3";
    EXPECT_TRUE(InOut->GetFromClipboard());
    EXPECT_EQ(Selection->CellCount, 4);
    EXPECT_EQ(Selection->GetCellVal({3, 3}), 1);
}

TEST_F(InOutClipboard, ReadsTheWholeTextHoweverLong) {
    // Copy writes the whole selection, often far more than 64 KB: 65,535 characters end
    // inside the last line here.
    const std::string Head = "#Life 1.06\r\n0 0\r\n#D ";
    // Head and filler make 65,530 characters and the line end brings 65,532, so a cut at 65,535
    // would leave "1 2" and put the cell in row 2 instead of 23.
    Fake.Text = Head + std::string(65535 - Head.size() - 5, 'a') + "\r\n1 23\r\n" + std::string(70000, '\n') +
                "2 24\r\n";
    EXPECT_TRUE(InOut->GetFromClipboard());
    EXPECT_EQ(Selection->Rect.Bottom - Selection->Rect.Top, 24);
    EXPECT_EQ(Selection->GetCellVal({1, 23}), 1);
    EXPECT_EQ(Selection->GetCellVal({2, 24}), 1);
}

// --- Open from the clipboard ---

TEST_F(InOutClipboard, OpenTakesEverythingTheTextCarriesUnderTheNameClipboard) {
    Life->SetGameType(gtWeightedLife);
    Board->SetRuleString("NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RB3");
    const std::string Rule = Board->GetRuleString();
    DescriptionLines = {"weighted"};
    FloatingRow(4, 2);
    ASSERT_TRUE(InOut->PutRectOnClipboard(Selection->Rect));

    Selection->ClearCells();
    Life->SetGameType(gtLife);
    Board->SetRuleString("23/3");
    DescriptionLines.clear();
    Main.CurrentLastDir = "/somewhere/";
    InOut->OpenFromClipboard();
    EXPECT_EQ(Life->GameType, gtWeightedLife);
    EXPECT_EQ(Board->GetRuleString(), Rule);
    // A row of 4 is centred: it starts at -4 / 2 = -2 and ends at column 1. State 2 survives the
    // way through the text.
    EXPECT_EQ(LiveCells(), (std::vector<TCellRec>{{-2, 0, 2}, {-1, 0, 2}, {0, 0, 2}, {1, 0, 2}}));
    EXPECT_EQ(DescriptionLines, Lines{"weighted"});
    EXPECT_EQ(Main.CurrentFileName, "Clipboard");
    EXPECT_EQ(Main.RecentFiles, Lines{"Clipboard"});
    EXPECT_EQ(Main.CurrentLastDir, "");
    EXPECT_EQ(Main.Sounds, Lines{"SND_OPEN"});
}

TEST_F(InOutClipboard, OpenWithoutTextDoesNothingAndWithoutAPatternWarns) {
    InOut->OpenFromClipboard();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Main.DescriptionHintUpdates, 0);
    Fake.Text = "3,7";
    InOut->OpenFromClipboard();
    EXPECT_EQ(BoxTexts(), Lines{"File \n[Clipboard]\n could not be loaded :("});
    EXPECT_EQ(Main.CurrentFileName, "Noname.tvx");
}
