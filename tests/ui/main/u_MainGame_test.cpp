/*
 * Triggers the game, rule, colour and wrap commands through their Qt actions, looked up by object
 * name, and compares the state of Life, Board and Undo, the status labels and the check marks with
 * expected values. Most tests set the state directly, run one command and read the result back
 * from the same shared objects. A stained canvas pixel tells whether a command redrew the board,
 * and a mouse press on the rules label fills the rule popup.
 */
#include "BoardFixture.h"

#include "Canvas.h"
#include "KeyboardState.h"
#include "u_Life.h"
#include "u_Random.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

namespace {
// Reports Shift as held and the other modifiers as up, so an action can be triggered "with Shift"
// without sending key events.
class TShiftHeld : public TKeyboardState {
  public:
    bool IsDown(TModifierKey Key) const override { return Key == TModifierKey::Shift; }
};

constexpr uint32_t StainColour = 0x123456; // a colour the board never paints
} // namespace

class GameCommandsTest : public BoardTest {
  protected:
    // The installed keyboard state can point to a local of the test body, which is gone by now, so
    // it is cleared here. The game goes back to Life while the base fixture is still up.
    void TearDown() override {
        SetKeyboardState(nullptr);
        Life->SetGameType(gtLife);
        BoardTest::TearDown();
    }
    void Trigger(const char* Name) { Find<QAction>(Name)->trigger(); }
    // Takes a QString because some names are built with arg(). The temporary byte array lives
    // until the end of the full expression, so the pointer is valid throughout the Find call.
    bool Checked(const QString& Name) { return Find<QAction>(Name.toUtf8().constData())->isChecked(); }
    bool Enabled(const char* Name) { return Find<QAction>(Name)->isEnabled(); }

    // A pixel of an empty cell, stained so that a redraw shows.
    void Stain() { Main->BoardCanvas()->SetPixel(3, 3, StainColour); }
    // Means something only after a fresh Stain(): once a redraw has painted the pixel over, this
    // stays true until the pixel is stained again.
    bool Redrawn() { return Main->BoardCanvas()->Pixel(3, 3) != StainColour; }

    // Sends a press without a release and returns the menu whether or not the press opened it, so
    // callers have to look at its actions or its visibility.
    QMenu* RulePopupAfter(Qt::MouseButton Button) {
        QTest::mousePress(Find<QLabel>("sttFldRules"), Button, {}, QPoint(5, 5));
        return Find<QMenu>("popUniversal");
    }
};

TEST_F(GameCommandsTest, AGameCommandKeepsTheCompiledRuleAndShowsItInTheNewGamesForm) {
    // The count of 4 comes back as the last number of the Generations rule expected below, 23/3/4.
    Board->SetMaxColors(4);
    const uint16_t Survive = Board->SurviveSet, Birth = Board->BirthSet;
    struct TRow {
        const char* Item;
        TGameType Game;
        const char* Name;
        const char* Rule;
        bool Colors;
    };
    // The rows build on each other. "Vote for Life" shows just R:23, yet the birth set must
    // survive it, which the second Generations row proves by showing 23/3/4 again.
    for (const TRow& R : {TRow{"cmdGameGene", gtGenerations, "Generations", "R:23/3/4", false},
                          {"popGameVote", gtVoteForLife, "Vote for Life", "R:23", true},
                          {"popGameGene", gtGenerations, "Generations", "R:23/3/4", false},
                          {"cmdGameLife", gtLife, "Life", "R:23/3", true}}) {
        SCOPED_TRACE(R.Item);
        Trigger(R.Item);
        EXPECT_EQ(Life->GameType, R.Game);
        EXPECT_EQ(Board->SurviveSet, Survive);
        EXPECT_EQ(Board->BirthSet, Birth);
        EXPECT_EQ(Text("sttFldRules"), R.Rule);
        EXPECT_EQ(Text("sttFldGame"), R.Name);
        EXPECT_EQ(Find<QLabel>("sttFldGame")->toolTip(), QString("Game ") + R.Name);
        EXPECT_EQ(Enabled("btnCntOfColors"), R.Colors);
        EXPECT_EQ(Find<QMenu>("cmdCntOfColors")->menuAction()->isEnabled(), R.Colors);
    }
    // Weighted Life disables the colour button as Generations does.
    Trigger("popGameWLif");
    EXPECT_FALSE(Enabled("btnCntOfColors"));
}

TEST_F(GameCommandsTest, MenusCheckTheGameTheWrapAndTheCountWhenTheyOpen) {
    Life->SetGameType(gtWeightedLife);
    Board->SetMaxColors(3);
    Board->Wrap = true;
    // The check marks are brought up to date when a menu is about to show, so emitting the signal
    // is enough and no menu has to open.
    emit Find<QMenu>("mnuSettings")->aboutToShow();
    emit Find<QMenu>("popGame")->aboutToShow();
    emit Find<QMenu>("popColors")->aboutToShow();
    const char* Games[][2] = {{"cmdGameLife", "popGameLife"},
                              {"cmdGameGene", "popGameGene"},
                              {"cmdGameWLif", "popGameWLif"},
                              {"cmdGameVote", "popGameVote"}};
    // Game types run from 1 to 4 and index the table as Game - 1, so the rows above must stay in
    // the order of the type values.
    for (TGameType Game = 1; Game <= 4; ++Game)
        for (const char* Name : Games[Game - 1])
            EXPECT_EQ(Checked(Name), Game == gtWeightedLife) << Name;
    for (int Count = 1; Count <= 8; ++Count) {
        EXPECT_EQ(Checked(QString("cmdCloCount%1").arg(Count)), Count == 3) << Count;
        // The second set of items has an extra 1 before the count: cmdCloCount13 stands for 3
        // colours, not 13.
        EXPECT_EQ(Checked(QString("cmdCloCount1%1").arg(Count)), Count == 3) << Count;
    }
    EXPECT_TRUE(Checked("cmdWrapAtEdges"));
    // Wrap is changed on the board itself, not by its command, so the menu has to announce itself
    // again before the check is read.
    Board->Wrap = false;
    emit Find<QMenu>("mnuSettings")->aboutToShow();
    EXPECT_FALSE(Checked("cmdWrapAtEdges"));
}

TEST_F(GameCommandsTest, TheRulePopupListsTheGamesCatalogueAndChecksTheRuleInForce) {
    // A left press must leave the popup unfilled; the right button fills it.
    QMenu* Popup = RulePopupAfter(Qt::LeftButton);
    EXPECT_TRUE(Popup->actions().isEmpty());

    for (TGameType Game : {gtLife, gtWeightedLife}) {
        SCOPED_TRACE(int(Game));
        Life->SetGameType(Game);
        Popup = RulePopupAfter(Qt::RightButton);
        EXPECT_TRUE(Popup->isVisible());
        const QList<QAction*> Items = Popup->actions();
        // The two extra items are the separator and Cancel. The assertion also guards the indexing
        // below, which would run past a shorter list.
        ASSERT_EQ(Items.size(), FamousRuleCount[Game] + 2);
        EXPECT_TRUE(Items[FamousRuleCount[Game]]->isSeparator());
        EXPECT_EQ(Items.back()->text(), "&Cancel");
        const TFamousRule& First = *FamousRules[Game][0];
        // A Weighted Life item leaves out the rule string and starts with the name; the Life item
        // puts the rule before the tab.
        const std::string Shown = Game == gtWeightedLife
                                      ? First.Name + "\t (" + First.Kind + ")"
                                      : First.Rule + "\t" + First.Name + " (" + First.Kind + ")";
        EXPECT_EQ(Items[0]->text().toStdString(), Shown);
        // An item is checked by comparing rule strings, not positions, so catalogue entries that
        // share a rule would be checked together.
        for (int32_t I = 0; I < FamousRuleCount[Game]; ++I)
            EXPECT_EQ(Items[I]->isChecked(), FamousRules[Game][I]->Rule == Board->GetRuleString()) << I;
        Popup->close();
    }
    Life->SetGameType(gtLife);
    Popup = RulePopupAfter(Qt::RightButton);
    // Collecting the texts of all checked items proves that exactly one is checked, and which one.
    QStringList CheckedItems;
    for (QAction* Item : Popup->actions())
        if (Item->isChecked()) CheckedItems << Item->text();
    EXPECT_EQ(CheckedItems, QStringList{"23/3\tConway's Life (default) (Chaotic)"});
    // An "&" of a name is shown as it stands, not taken as an accelerator.
    EXPECT_EQ(Popup->actions()[14]->text(), "34678/3678\tDay && Night / Oscillators (Stable)");
    Popup->close();
}

TEST_F(GameCommandsTest, ARuleFromThePopupIsCompiledWithItsUndoSnapshot) {
    // The rule event is switched on so that the change can leave a snapshot to inspect.
    Undo->SetEventEnabled(ueRULE, true);
    Live({{0, 0}, {1, 0}, {2, 0}});
    Life->SetGameType(gtGenerations);
    QMenu* Popup = RulePopupAfter(Qt::RightButton);
    // Popup items stand in catalogue order, so the index found in FamousRules also picks the
    // action. It stays -1 if the rule is absent, and the assertion then stops the test before the
    // indexing.
    int32_t Swirl = -1;
    for (int32_t I = 0; I < FamousRuleCount[gtGenerations]; ++I)
        if (FamousRules[gtGenerations][I]->Rule == "23/34/7") Swirl = I;
    ASSERT_GE(Swirl, 0);
    Popup->actions()[Swirl]->trigger();
    EXPECT_EQ(Board->GetRuleString(), "23/34/7");
    EXPECT_EQ(Text("sttFldRules"), "R:23/34/7");
    ASSERT_EQ(Undo->Count(), 1);
    EXPECT_EQ(Undo->Items[0].Event, ueRULE);
    EXPECT_EQ(Undo->Items[0].Rule, "23/3/2"); // the rule before the change
    Popup->close();
}

TEST_F(GameCommandsTest, DoubleClicksOnTheStatusFieldsOpenTheirSettingsPages) {
    QSignalSpy Rules(Find<QAction>("cmdSettRules"), &QAction::triggered);
    QSignalSpy BoardPage(Find<QAction>("cmdSettBoard"), &QAction::triggered);
    QTest::mouseDClick(Find<QLabel>("sttFldRules"), Qt::LeftButton);
    QTest::mouseDClick(Find<QLabel>("sttFldGame"), Qt::LeftButton);
    QTest::mouseDClick(Find<QLabel>("sttFldGame"), Qt::RightButton);
    QTest::mouseDClick(Find<QLabel>("sttFldBoard"), Qt::LeftButton);
    // The two come from the rules field and the left double click on the game field; the right
    // double click adds none.
    EXPECT_EQ(Rules.count(), 2);
    EXPECT_EQ(BoardPage.count(), 1);
}

TEST_F(GameCommandsTest, TheColourButtonStepsTheCountWithinOneToEightAndAlwaysRedraws) {
    // Declared outside the loop because the keyboard state is handed over by address and must
    // outlive the trigger.
    TShiftHeld Shift;
    struct TRow {
        int32_t From;
        bool Shift;
        int32_t To;
    };
    // Rows three and four sit at the limits: 1 with Shift stays 1 and 8 without it stays 8, and
    // both must still redraw.
    for (const TRow& R : {TRow{3, false, 4}, {3, true, 2}, {1, true, 1}, {8, false, 8}}) {
        SCOPED_TRACE(testing::Message() << R.From << (R.Shift ? " with Shift" : ""));
        Board->SetMaxColors(R.From);
        SetKeyboardState(R.Shift ? &Shift : nullptr);
        // Stained after SetMaxColors, so that a redraw can be credited to the button alone.
        Stain();
        Trigger("btnCntOfColors");
        EXPECT_EQ(Board->MaxColors, R.To);
        EXPECT_TRUE(Redrawn());
        // The button's check follows the count: on for 2 to 8, off for 1.
        EXPECT_EQ(Find<QAction>("btnCntOfColors")->isChecked(), R.To > 1);
        EXPECT_TRUE(Text("sttFldBoard").endsWith(QString("C=%1").arg(R.To)));
    }
}

TEST_F(GameCommandsTest, AColourCountItemSetsItsCountOrDoesNothing) {
    Board->SetMaxColors(5);
    // Both names stand for the 5 colours already set, so neither may redraw.
    for (const char* Name : {"cmdCloCount5", "cmdCloCount15"}) {
        Stain();
        Trigger(Name);
        EXPECT_FALSE(Redrawn()) << Name;
    }
    struct TRow {
        const char* Item;
        int32_t Count;
    };
    for (const TRow& R : {TRow{"cmdCloCount13", 3}, {"cmdCloCount8", 8}, {"cmdCloCount11", 1}}) {
        Stain();
        Trigger(R.Item);
        EXPECT_EQ(Board->MaxColors, R.Count) << R.Item;
        EXPECT_TRUE(Redrawn()) << R.Item;
    }
}

TEST_F(GameCommandsTest, ColorizeGivesTheLiveCellsRandomStatesWithoutASnapshot) {
    // With the event enabled, the zero count at the end shows that the command itself takes no
    // snapshot.
    Undo->SetEventEnabled(ueRAND, true);
    Board->SetMaxColors(8);
    Live({{0, 0}, {0, 2}, {1, 1}});
    // Seeded right before the command, since any random number drawn in between would shift the
    // expected states.
    RandSeed = 0;
    Trigger("popColorizePattern");
    // 1 + Random(8) from the first seed gives 1, 1, 7, column by column.
    EXPECT_EQ(Board->GetCell(0, 0), 1);
    EXPECT_EQ(Board->GetCell(0, 2), 1);
    EXPECT_EQ(Board->GetCell(1, 1), 7);
    // A dead cell between two live ones of its column stays dead.
    EXPECT_EQ(Board->GetCell(0, 1), 0);
    EXPECT_EQ(Undo->Count(), 0);
}

TEST_F(GameCommandsTest, WrapTogglesAndShowsInTheBoardField) {
    // Enabled so that the empty undo list checked at the end is not merely the result of a
    // disabled event.
    Undo->SetEventEnabled(ueRULE, true);
    Live({{0, 0}});
    Trigger("cmdWrapAtEdges");
    EXPECT_TRUE(Board->Wrap);
    EXPECT_TRUE(Text("sttFldBoard").contains("W=1"));
    Trigger("cmdWrapAtEdges");
    EXPECT_FALSE(Board->Wrap);
    EXPECT_TRUE(Text("sttFldBoard").contains("W=0"));
    EXPECT_EQ(Undo->Count(), 0);
}
