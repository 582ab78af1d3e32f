/*
 * Triggers the selection and clipboard commands by the names of their actions and checks where the
 * cells end up. A lifted cell floats: it belongs to Selection and is gone from Board until the
 * selection is dropped or made inactive. The tests therefore read two places, Selection->CellCount
 * for the floating cells and Lattice() for those on the board, and mostly end the selection first
 * to see a result on the lattice. LiftL gives most of them the same start, three floating cells
 * and one left outside.
 */
#include "BoardFixture.h"

#include "Clipboard.h"
#include "u_InOut.h"

#include <QAction>

#include <set>
#include <string>
#include <utility>

namespace {
using TCells = std::set<std::pair<int32_t, int32_t>>;

// The items that a selection enables, their popup copies, and the buttons that run them.
const std::vector<const char*> SelectionControls =
    GroupControls(SelectionCommands(), TEnableGroup::WithSelection,
                  {"btnSelectionClear", "btnSelectionFill", "btnSelectionRectangle", "btnSelectionInvert",
                   "btnSelMirrorH", "btnSelMirrorV", "btnSelRotate90", "btnSelRotate270"});
} // namespace

class SelectionTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The clipboard is reset here and again in TearDown, so that text copied by one test
        // cannot be pasted by another.
        Clipboard().SetText("");
    }
    void TearDown() override {
        Clipboard().SetText("");
        BoardTest::TearDown();
    }
    void Trigger(const char* Name) { Find<QAction>(Name)->trigger(); }
    // The live cells of the lattice.
    static TCells Lattice() {
        TCells Cells;
        // Looks at -40 to 40 in both directions, ends included. A live cell farther out goes
        // unnoticed, so patterns and paste positions have to stay inside this square.
        for (int32_t X = -40; X <= 40; ++X)
            for (int32_t Y = -40; Y <= 40; ++Y)
                if (Board->GetCell(X, Y)) Cells.insert({X, Y});
        return Cells;
    }
    // An L of three cells in the corner of a 3 x 3 rectangle, lifted, and one cell outside.
    static void LiftL() {
        Live({{10, 10}, {11, 10}, {10, 11}, {0, 0}});
        // Both corners belong to the rectangle, so 10 to 12 is three cells wide. The cells are set
        // before and lifted after, since Lift takes what lies inside at that moment.
        Selection->SetRect({10, 10, 12, 12});
        Selection->Lift();
    }
    bool Enabled() const {
        int On = 0;
        for (const char* Name : SelectionControls)
            On += Find<QAction>(Name)->isEnabled();
        // The controls have to agree. A mixture is reported here with the number of enabled ones,
        // so the callers can rely on a plain yes or no.
        EXPECT_TRUE(On == 0 || On == static_cast<int>(SelectionControls.size())) << On;
        return On > 0;
    }
};

TEST_F(SelectionTest, TheSelectionsCommandsAreEnabledWhileItIsActive) {
    EXPECT_FALSE(Enabled());
    Selection->SetRect({0, 0, 3, 3});
    EXPECT_TRUE(Enabled());
    Selection->SetActive(false);
    EXPECT_FALSE(Enabled());
    // Paste and Select all need no selection to work on, so they stay enabled without one.
    EXPECT_TRUE(Find<QAction>("cmdClipbrdPaste")->isEnabled());
    EXPECT_TRUE(Find<QAction>("cmdSelectAll")->isEnabled());
}

// Each menu item, its popup copy and its button run the one operation; the lattice
// shows the result once the floating cells are dropped.
TEST_F(SelectionTest, EachCommandTransformsTheFloatingCells) {
    const TCells Outside{{0, 0}};
    // Adds the cell outside the rectangle, which all commands but Clear outside have to leave
    // alone.
    auto With = [&](TCells Cells) {
        Cells.insert(Outside.begin(), Outside.end());
        return Cells;
    };
    struct TRow {
        std::vector<const char*> Controls;
        TCells Expected;
    };
    // Fill, outline and invert work on the whole 3 x 3 rectangle: invert turns the three live
    // cells into the six others. The mirrors use the extent of the cells, here two wide, so x = 10
    // and 11 change places and nothing moves to 12. The rotations turn about (10,10): with +90
    // degrees (11,10) goes to (10,9) and (10,11) to (11,10), so cells may leave the rectangle.
    const TRow Rows[] = {
        {{"cmdSelFill", "cmdSelectionFill1", "btnSelectionFill"},
         With({{10, 10}, {11, 10}, {12, 10}, {10, 11}, {11, 11}, {12, 11}, {10, 12}, {11, 12}, {12, 12}})},
        {{"cmdSelRect", "btnSelectionRectangle"},
         With({{10, 10}, {11, 10}, {12, 10}, {10, 11}, {12, 11}, {10, 12}, {11, 12}, {12, 12}})},
        {{"cmdSelInvert", "btnSelectionInvert"},
         With({{12, 10}, {11, 11}, {12, 11}, {11, 12}, {12, 12}, {10, 12}})},
        {{"cmdSelMirrorH", "cmdSelMirrorH1", "btnSelMirrorH"}, With({{10, 10}, {11, 10}, {11, 11}})},
        {{"cmdSelMirrorV", "cmdSelMirrorV1", "btnSelMirrorV"}, With({{10, 10}, {10, 11}, {11, 11}})},
        // The board's y grows downward: +90 degrees turns anticlockwise on the screen.
        {{"cmdSelRotate90", "cmdSelRotate901", "btnSelRotate90"}, With({{10, 10}, {10, 9}, {11, 10}})},
        {{"cmdSelRotate270", "cmdSelRotate2701", "btnSelRotate270"}, With({{10, 10}, {10, 11}, {9, 10}})},
        {{"cmdSelClear", "cmdSelectionClear1", "btnSelectionClear"}, Outside},
        {{"cmdSelOutsideClear", "cmdSelOutsideClear1"}, {{10, 10}, {11, 10}, {10, 11}}},
    };
    for (const TRow& R : Rows)
        for (const char* Control : R.Controls) {
            // Each control starts from a fresh L; otherwise the result of the one before would be
            // transformed again, and a second mirroring would undo the first.
            Board->ClearCells();
            LiftL();
            Trigger(Control);
            Selection->SetActive(false);
            EXPECT_EQ(Lattice(), R.Expected) << Control;
        }
}

TEST_F(SelectionTest, ClearSelectionDeletesTheCellsEndsTheSelectionAndUndoBringsThemBack) {
    const TCells Before{{10, 10}, {11, 10}, {10, 11}, {0, 0}};
    LiftL();
    Trigger("cmdSelClear");
    EXPECT_FALSE(Selection->Active);
    EXPECT_FALSE(Enabled());
    EXPECT_EQ(Lattice(), TCells({{0, 0}}));
    EXPECT_EQ(Window->Played.back(), "SND_DELETE");
    Undo->Undo();
    // The undo brings back the three cells that were floating as well, now on the lattice at their
    // old places.
    EXPECT_EQ(Lattice(), Before);
}

TEST_F(SelectionTest, ClearOutsideKeepsTheFloatingCellsAndLeavesOnlyThemOnceDropped) {
    LiftL();
    // Brings the status bar up to date before the command, so the 0 expected below has to come
    // from the command itself.
    Main->UpdateSttBar(true);
    Trigger("cmdSelOutsideClear"); // the count of live cells follows the cells deleted
    // The count covers the lattice only; the three cells still floating are not in it.
    EXPECT_EQ(Text("sttFldAlive"), "A:0");
    EXPECT_TRUE(Lattice().empty());
    EXPECT_EQ(Selection->CellCount, 3);
    EXPECT_TRUE(Selection->Active);
    Selection->Drop();
    EXPECT_EQ(Lattice(), TCells({{10, 10}, {11, 10}, {10, 11}}));
}

TEST_F(SelectionTest, SelectAllLiftsThePatternAndFloatingCellsGoBackFirst) {
    Trigger("cmdSelectAll");
    EXPECT_FALSE(Selection->Active) << "an empty board";
    EXPECT_FALSE(Enabled());
    LiftL();
    Selection->MoveBy(5, 0); // the L floats at 15..16
    Trigger("cmdSelectAll");
    EXPECT_TRUE(Selection->Active);
    EXPECT_TRUE(Enabled());
    // The L was put down at its moved place, (15,10), (16,10) and (15,11), before everything was
    // lifted. Together with (0,0) that spans 0 to 16 and 0 to 11.
    EXPECT_EQ(Selection->Rect, (TRect{0, 0, 16, 11}));
    EXPECT_EQ(Selection->CellCount, 4);
    EXPECT_TRUE(Lattice().empty());
    // With nothing floating, the lift's snapshot holds the whole pattern.
    Selection->SetActive(false);
    // Emptied after the cells were put down, so that the one entry expected is from the lift.
    Undo->Clear();
    Trigger("cmdSelectAll");
    ASSERT_EQ(Undo->Count(), 1);
    EXPECT_EQ(Undo->Items.back().Event, ueSELE);
    EXPECT_EQ(Undo->Items.back().Population, 4);
}

// The pasted pattern floats 15 cells right of and below the view's top-left corner.
TEST_F(SelectionTest, CutAndPasteBringTheShapeBackAsFloatingCells) {
    LiftL();
    Trigger("cmdClipbrdCut");
    EXPECT_FALSE(Selection->Active);
    EXPECT_EQ(Lattice(), TCells({{0, 0}}));
    EXPECT_EQ(Window->Played.back(), "SND_DELETE");
    ASSERT_NE(Clipboard().GetText(), "");
    // Leaves marking mode on purpose, so that finding it after the paste shows that the paste
    // switched to it.
    Main->cmdModeEditClick();
    Trigger("cmdClipbrdPaste");
    EXPECT_EQ(Window->Played.back(), "SND_DROP");
    EXPECT_EQ(Main->CursorMode, 1) << "marking mode";
    EXPECT_TRUE(Selection->Active);
    EXPECT_EQ(Selection->Rect.Left, Board->ViewLeft + 15);
    EXPECT_EQ(Selection->Rect.Top, Board->ViewTop + 15);
    Selection->SetActive(false);
    const int32_t L = Board->ViewLeft + 15, T = Board->ViewTop + 15;
    EXPECT_EQ(Lattice(), TCells({{0, 0}, {L, T}, {L + 1, T}, {L, T + 1}}));
}

TEST_F(SelectionTest, CopyLeavesTheSelectionAndPutsItsCellsOnTheClipboard) {
    LiftL();
    Trigger("cmdClipbrdCopy");
    EXPECT_EQ(Window->Played.back(), "SND_BLIP02");
    EXPECT_TRUE(Selection->Active);
    EXPECT_EQ(Selection->CellCount, 3);
    EXPECT_NE(Clipboard().GetText().find('*'), std::string::npos);
    // After a drop nothing floats: the text holds no live cell.
    Selection->Drop();
    Trigger("cmdClipbrdCopy");
    EXPECT_NE(Clipboard().GetText(), "");
    EXPECT_EQ(Clipboard().GetText().find('*'), std::string::npos) << Clipboard().GetText();
}

TEST_F(SelectionTest, PasteReplacesTheFloatingCellsOrDropsThemFirstBySelReplace) {
    Clipboard().SetText("#Life 1.05\r\n#P 0 0\r\n*\r\n");
    for (bool Replace : {true, false}) {
        Board->ClearCells();
        Selection->SetActive(false);
        Main->SelReplace = Replace;
        LiftL();
        Trigger("cmdClipbrdPaste");
        EXPECT_EQ(Selection->CellCount, 1) << Replace;
        // With SelReplace the floating L is discarded and only the outside cell is left; without
        // it the L is first put down where it floated. In both cases the one pasted cell is all
        // that floats afterwards.
        const TCells Left = Replace ? TCells{{0, 0}} : TCells{{0, 0}, {10, 10}, {11, 10}, {10, 11}};
        EXPECT_EQ(Lattice(), Left) << Replace;
    }
}

TEST_F(SelectionTest, PasteOfAnEmptyClipboardChangesOnlyTheStatusBar) {
    for (bool Replace : {true, false}) {
        Board->ClearCells();
        Selection->SetActive(false);
        Main->SelReplace = Replace;
        LiftL();
        Window->Played.clear();
        Trigger("cmdClipbrdPaste");
        EXPECT_TRUE(Window->Played.empty()) << Replace;
        EXPECT_TRUE(Selection->Active);
        // The drop comes before the clipboard turns out to hold nothing, so without SelReplace the
        // L is on the lattice, 3 + 1 = 4 cells, and the selection stays active with none. With
        // SelReplace the L is discarded only for a real pattern, so it keeps floating.
        EXPECT_EQ(Selection->CellCount, Replace ? 3 : 0) << "without SelReplace the cells were dropped";
        EXPECT_EQ(Lattice().size(), Replace ? 1u : 4u);
    }
}
