/*
 * Tests the rules page of the settings dialog against a real catalogue, board and Life engine. A
 * test opens the page on a game and rule, works its controls or answers the modal windows it
 * opens, and reads back the rule text, boxes, weights, sums and selected catalogue entry. Controls
 * rebuild the text, text sets the controls, and both look for a matching famous rule; the board
 * changes only through ApplyRulesPage. User rules go to a file in a temporary folder made for each
 * test. A dialog used for a second game needs ReloadRules raised before Open, since each
 * activation clears it.
 */
#include "EngineFixture.h"
#include "UiFixture.h"

#include "KeyboardState.h"
#include "uKVStrings.h"
#include "u_Settings.h"
#include "u_TextFile.h"
#include "u_UserRule.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Stands in for the real keyboard: a test holds Shift down by setting the field, and other
// modifiers read as up.
class TFakeKeys : public TKeyboardState {
  public:
    bool Shift = false;
    bool IsDown(TModifierKey Key) const override { return Shift && Key == TModifierKey::Shift; }
};

// Nine weights row by row from NW to SE, then HI with the history count, RS with each surviving
// sum and RB with each sum for a birth. Here HI3 gives a count of 3 with history on.
const char* const Midges = "NW1,NN2,NE1,WW2,ME3,EE2,SW1,SS2,SE1,HI3,RS3,RS5,RS6,RB4,RB5,RB6";

// The fixture never calls show on the settings dialog, so the tests ask isHidden about its panels:
// isVisible is false for a child of a window that is not shown.
class RulesPageTest : public EngineFixture {
  protected:
    fs::path DataDir;
    TFakeKeys Keys;
    std::unique_ptr<TfrmUserRule> UserRule;
    std::unique_ptr<TfrmSettings> Dialog;

    void SetUp() override {
        EngineFixture::SetUp();
        // An array and not a pointer to a literal, because mkdtemp writes the folder's real name
        // over the six X characters.
        char Template[] = "/tmp/tessra-rules-XXXXXX";
        DataDir = mkdtemp(Template);
        Main.UserDir = DataDir.string() + "/";
        SetKeyboardState(&Keys);
        // A global that ApplyRulesPage writes, so it is put back for each test; otherwise one
        // test's symmetry would reach the next.
        WLifeSymmetry = false;
        UserRule = std::make_unique<TfrmUserRule>();
        // The page reaches the user rule dialog through this global pointer, while the fixture's
        // unique_ptr keeps the object.
        frmUserRule = UserRule.get();
        Dialog = std::make_unique<TfrmSettings>();
    }
    void TearDown() override {
        // The settings dialog owns the user rule dialog once it has shown it.
        frmUserRule = nullptr;
        // Deleted before its possible parent: a QObject that goes first takes itself off the
        // parent's list of children, whereas the parent going first would delete it and leave this
        // pointer to delete it again.
        UserRule.reset();
        Dialog.reset();
        // Keys is a member of the fixture, so the global pointer to it must be gone before the
        // fixture is.
        SetKeyboardState(nullptr);
        fs::remove_all(DataDir);
        EngineFixture::TearDown();
    }

    // What an activation of the dialog does with this page.
    void Activate() {
        // ControlsLoaded is down only while the page is filled. ReloadRules is cleared after the
        // fill, so a further activation keeps the page's game and rule unless a test raises the
        // flag again.
        Dialog->ControlsLoaded = false;
        Dialog->SyncWeights = true;
        Dialog->FillRulesPage();
        Dialog->ReloadRules = false;
        Dialog->ControlsLoaded = true;
    }
    // Opens the dialog on the board's current game and rule.
    void Open(TGameType Game, const std::string& Rule) {
        // The game is set before the rule because the form of the text depends on it: 23/3 in
        // Life, 345/2/3 in Generations, 46789 in Vote for Life.
        Life->SetGameType(Game);
        Board->SetRuleString(Rule);
        Activate();
    }
    void ChooseGame(TGameType Game) {
        // The games count from 1 and the combo box from 0. setCurrentIndex does not emit
        // activated, which Qt keeps for a choice by the user, so the signal is raised by hand.
        Dialog->cmbGame->setCurrentIndex(Game - 1);
        Dialog->cmbGame->activated(Game - 1); // as the user's choice does
    }
    // QLineEdit reports setText through textChanged and not through textEdited, so the page has to
    // follow the former for the tests of typed text to hold.
    void TypeRule(const char* Text) { Dialog->fldRules->setText(Text); }
    // The click of the user on an entry of the famous rules list.
    void ClickRule(int Row) {
        // setCurrentRow moves the selection but emits no itemClicked, so the click is raised
        // separately. Row has to be a place in the list; the -1 that FindRule gives for an unknown
        // name is not.
        Dialog->lisRules->setCurrentRow(Row);
        Dialog->lisRules->itemClicked(Dialog->lisRules->item(Row));
    }
    std::string RuleText() const { return Dialog->fldRules->text().toStdString(); }
    std::string WeightedText() const { return Dialog->fldWRules->text().toStdString(); }
    // The digits of the checked boxes, survivals then "/" and births.
    std::string Checked() const {
        // A grey box is PartiallyChecked and is left out. isChecked would count it, since Qt
        // returns true there for any state but Unchecked. With 2 and 3 under survivals and 3 under
        // births the result is 23/3.
        std::string Out;
        for (int D = 0; D <= 9; ++D)
            if (Dialog->chkRuleS[D]->checkState() == Qt::Checked) Out += char('0' + D);
        Out += '/';
        for (int D = 0; D <= 9; ++D)
            if (Dialog->chkRuleB[D]->checkState() == Qt::Checked) Out += char('0' + D);
        return Out;
    }
    // Index 0 is NW and 8 is SE, row by row, with the centre at 4.
    std::vector<int> Weights() const {
        std::vector<int> Out;
        for (QSpinBox* Spin : Dialog->spnWeight)
            Out.push_back(Spin->value());
        return Out;
    }
    // The texts keep the order of the list, so a comparison also tests how the page sorts them.
    QStringList Sums(TfrmSettings::TSumList Which) const {
        QStringList Out;
        for (int Row = 0; Row < Dialog->lisWeight[Which]->count(); ++Row)
            Out << Dialog->lisWeight[Which]->item(Row)->text();
        return Out;
    }
    // The name of the selected famous rule, or "" when none is selected.
    std::string SelectedName() const {
        // The selected row is used as an index into the catalogue of the chosen game, which holds
        // only while the list has the catalogue's order. The name comes from the catalogue as
        // stored bytes, not from the text on screen.
        const QList<QListWidgetItem*> Marked = Dialog->lisRules->selectedItems();
        if (Marked.isEmpty()) return "";
        return FamousRules[Dialog->cmbGame->currentIndex() + 1][Dialog->lisRules->row(Marked.first())]->Name;
    }
    // The first rule with the name wins, and -1 means that the game has none.
    int FindRule(TGameType Game, const std::string& Name) const {
        for (int Place = 0; Place < FamousRuleCount[Game]; ++Place)
            if (FamousRules[Game][Place]->Name == Name) return Place;
        return -1;
    }
    // Whether every entry of the list is the catalogue rule at its place.
    void ExpectListShowsTheCatalogue(TGameType Game) const {
        // The assertion ends the check before a shorter list is read past its end. The text
        // expected below starts with the rule, which does not fit Weighted Life, whose entries
        // start with the name.
        ASSERT_EQ(Dialog->lisRules->count(), FamousRuleCount[Game]);
        for (int Row = 0; Row < FamousRuleCount[Game]; ++Row) {
            const TFamousRule& R = *FamousRules[Game][Row];
            EXPECT_EQ(Dialog->lisRules->item(Row)->text().toStdString(),
                      R.Rule + "\t" + R.Kind + "\t" + R.Name);
        }
    }
    // A file that was never written reads as an empty string, so a comparison with "" shows that
    // nothing was saved.
    std::string UserRulesFile() const {
        const fs::path Path = DataDir / "User.rul";
        return fs::exists(Path) ? ReadFileBytes(Path) : std::string();
    }
    // Runs Command while Act answers the modal window it opens.
    template <class TWindow>
    void Answer(const std::function<void(TWindow&)>& Act, const std::function<void()>& Command) {
        bool Seen = false;
        // Queued first, because Command does not return while the modal window is open: the timer
        // fires inside that window's event loop. Act therefore has to close the window, or Command
        // would never come back.
        QTimer::singleShot(0, [&] {
            auto* Window = dynamic_cast<TWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(Window, nullptr);
            Seen = true;
            Act(*Window);
        });
        Command();
        // Fails when Command returned without the timer having met a window of the expected type.
        EXPECT_TRUE(Seen);
    }
    // The user rule dialog for Save as and Edit: Act fills it in before Ok.
    void SaveAs(const char* Name, const char* Kind, const char* Info) {
        Answer<TfrmUserRule>(
            [&](TfrmUserRule& D) {
                D.fldName->setText(Name);
                D.cmbKind->setEditText(Kind);
                D.memoRules->setPlainText(Info);
                D.cmdOk->click();
            },
            [this] { Dialog->cmdRuleSaveAs->click(); });
    }
    // Presses Save as; true when that opened the user rule dialog, which is cancelled.
    bool SaveAsOpensTheUserRuleDialog() {
        // A refusal appears as a message in Boxes.Shown, so a user rule dialog found here means
        // that the save was not refused.
        bool Asked = false;
        QTimer::singleShot(0, [&] {
            if (auto* Asking = dynamic_cast<TfrmUserRule*>(QApplication::activeModalWidget())) {
                Asked = true;
                Asking->cmdCancel->click();
            }
        });
        Dialog->cmdRuleSaveAs->click();
        // When no dialog ran an event loop the timer is still waiting. It is run here because it
        // refers to the local Asked.
        QApplication::processEvents();
        return Asked;
    }
    void AddSums(TfrmSettings::TSumList Which, const char* Value) {
        Answer<QInputDialog>(
            [&](QInputDialog& D) {
                // Checks the prompt as well, then accepts the value as the Ok button would. Value
                // may hold several sums with commas between them.
                EXPECT_EQ(D.windowTitle(), "Rule");
                EXPECT_EQ(D.labelText(), "Single value (-2048..2048) or a set (e.g., 2,5,12,517)");
                D.setTextValue(Value);
                D.accept();
            },
            [&] { Dialog->cmdWeightAdd[Which]->click(); });
    }
};
} // namespace

TEST_F(RulesPageTest, OpensWithTheBoardsGameAndRule) {
    struct TCase {
        TGameType Game;
        const char* Rule;
        const char* Text; // fldRules
        const char* Boxes;
        const char* Selected;
        bool CountShown;
    };
    const TCase Cases[] = {
        {gtLife, "23/3", "23/3", "23/3", "Conway's Life (default)", false},
        {gtGenerations, "345/2/3", "345/2/3", "345/2", "Star Wars", true},
        {gtVoteForLife, "46789", "46789", "46789/", "Vote 4/5", false},
        // The digits found anywhere in the weighted text go to the hidden boxes.
        {gtWeightedLife, Midges, Midges, "123456/", "Midges", true},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Rule);
        // The page keeps its own game and text after the first activation, so without this the
        // later cases would still show Life.
        Dialog->ReloadRules = true;
        Open(C.Game, C.Rule);
        EXPECT_EQ(Dialog->cmbGame->currentIndex(), C.Game - 1);
        EXPECT_EQ(Dialog->cmbGame->itemText(C.Game - 1).toStdString(),
                  std::to_string(C.Game) + " - " + TLife::GameName(C.Game));
        EXPECT_EQ(RuleText(), C.Text);
        // chkRuleB0 keeps its grey state, which counts as unchecked.
        EXPECT_EQ(Checked(), C.Boxes);
        EXPECT_EQ(SelectedName(), C.Selected);
        // The catalogue stores line ends as CR LF, while the text box gives them back as LF alone.
        EXPECT_EQ(Dialog->memoRules->toPlainText().toStdString(),
                  ReplaceAll("\r\n", "\n", FamousRules[C.Game][FindRule(C.Game, C.Selected)]->Info));
        EXPECT_FALSE(Dialog->cmdRuleEdit->isEnabled()); // a built-in rule
        EXPECT_FALSE(Dialog->cmdRuleDelete->isEnabled());
        EXPECT_EQ(Dialog->pnlRulesLife->isHidden(), C.Game == gtWeightedLife);
        EXPECT_EQ(Dialog->pnlRulesWLife->isHidden(), C.Game != gtWeightedLife);
        EXPECT_EQ(Dialog->pnlColorsCount->isHidden(), !C.CountShown);
        EXPECT_EQ(Dialog->lisRules->count(), FamousRuleCount[C.Game]);
    }
    // The page still shows the last case, Midges, so the weights, history and sums below are read
    // from that text.
    EXPECT_EQ(Weights(), (std::vector<int>{1, 2, 1, 2, 3, 2, 1, 2, 1}));
    EXPECT_TRUE(Dialog->chkWLifeHist->isChecked());
    EXPECT_EQ(Dialog->spnColorsCount->value(), 3);
    EXPECT_EQ(Sums(TfrmSettings::slSurvive), QStringList({"3", "5", "6"}));
    EXPECT_EQ(Sums(TfrmSettings::slBirth), QStringList({"4", "5", "6"}));
    EXPECT_EQ(WeightedText(), Midges);
}

TEST_F(RulesPageTest, EntriesOfTheFamousRulesList) {
    Open(gtLife, "23/3");
    // In Life an entry reads rule, kind, name; in Weighted Life it reads name, kind, rule. The
    // fixed rows 7 and 2 also hold the catalogue to its order.
    EXPECT_EQ(Dialog->lisRules->item(7)->text(), "23/3\tChaotic\tConway's Life (default)");
    ChooseGame(gtWeightedLife);
    EXPECT_EQ(Dialog->lisRules->item(2)->text().toStdString(), std::string("Midges\tStable\t") + Midges);
}

TEST_F(RulesPageTest, BoxesRebuildTheTextAndTheMatchingRuleFollows) {
    Open(gtLife, "23/3");
    Dialog->chkRuleS[4]->setChecked(true);
    // No catalogue rule reads 234/3, so the selection and the description are both cleared, and
    // they come back with the old text.
    EXPECT_EQ(RuleText(), "234/3");
    EXPECT_EQ(SelectedName(), "");
    EXPECT_TRUE(Dialog->memoRules->toPlainText().isEmpty());
    Dialog->chkRuleS[4]->setChecked(false);
    EXPECT_EQ(RuleText(), "23/3");
    EXPECT_EQ(SelectedName(), "Conway's Life (default)");
    // With no box checked Life gives the slash alone.
    for (int D : {2, 3})
        Dialog->chkRuleS[D]->setChecked(false);
    // The grey birth 0 adds no digit, so the last plain box to go leaves both sides of the slash
    // empty.
    Dialog->chkRuleB[3]->setChecked(false);
    EXPECT_EQ(RuleText(), "/");
}

TEST_F(RulesPageTest, SwitchingTheGameRebuildsTheTextFromTheControls) {
    Open(gtLife, "23/3");
    struct TStep {
        TGameType Game;
        const char* Text;
        const char* SurvivalCaption;
        bool BirthsShown;
    };
    // The steps build on each other. The boxes keep 2, 3 and 3 throughout: Generations adds the
    // count 2, Vote for Life writes the survivals alone, and Life finds its birth 3 still checked
    // after two games that hide the births.
    const TStep Steps[] = {
        {gtGenerations, "23/3/2", "Survivals", true},
        {gtVoteForLife, "23", "Alive", false},
        {gtWeightedLife, "23", "Alive", false}, // the digit text is left alone
        {gtLife, "23/3", "Survivals", true},
    };
    for (const TStep& S : Steps) {
        ChooseGame(S.Game);
        EXPECT_EQ(RuleText(), S.Text) << int(S.Game);
        EXPECT_EQ(Dialog->grpRulesS->title(), S.SurvivalCaption);
        EXPECT_EQ(Dialog->grpRulesB->isHidden(), !S.BirthsShown);
    }
    // Vote for Life replaced the grey survival 9 with a plain box.
    EXPECT_EQ(Dialog->chkRuleS[9]->checkState(), Qt::Unchecked);
    // Back in Life the box is disabled again but stays plain, while birth 0 has kept its grey
    // state.
    EXPECT_FALSE(Dialog->chkRuleS[9]->isEnabled());
    EXPECT_EQ(Dialog->chkRuleB[0]->checkState(), Qt::PartiallyChecked);
    // Choosing the same game again keeps the list's selection in step with the text.
    ChooseGame(gtLife);
    EXPECT_EQ(SelectedName(), "Conway's Life (default)");
}

TEST_F(RulesPageTest, TypedTextSetsTheBoxesAndStaysAsTyped) {
    struct TCase {
        TGameType Game;
        const char* Typed;
        const char* Boxes;
        int Count;
    };
    // The text keeps the form it was typed in, while boxes and count take its meaning: B3/S23
    // checks survivals 2 and 3 and birth 3. In 1/1/12 the count of 12 ends as 8 in the spin box.
    const TCase Cases[] = {
        {gtLife, "B3/S23", "23/3", 2},
        {gtLife, "239/3", "239/3", 2}, // the disabled survival 9 is checked all the same
        {gtGenerations, "/2/2", "/2", 2},
        {gtGenerations, "345/2/5", "345/2", 5},
        {gtGenerations, "1/1/12", "1/1", 8},
        {gtVoteForLife, "13579", "13579/", 2},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Dialog->ReloadRules = true;
        Open(C.Game, C.Game == gtVoteForLife ? "46789" : "23/3");
        TypeRule(C.Typed);
        EXPECT_EQ(RuleText(), C.Typed);
        EXPECT_EQ(Checked(), C.Boxes);
        // An activation puts the count back to 2, so the 8 of the Generations row before does not
        // carry over into Vote for Life.
        EXPECT_EQ(Dialog->spnColorsCount->value(), C.Count);
    }
    // Read from the last case: 13579 is the text of Fredkin in Vote for Life.
    EXPECT_EQ(SelectedName(), "Fredkin");
}

TEST_F(RulesPageTest, ABoxTheGameDoesNotUseDropsOutAtTheNextRebuild) {
    Open(gtLife, "23/3");
    TypeRule("239/3");
    EXPECT_TRUE(Dialog->chkRuleS[9]->isChecked());
    // The rebuild gathers only the boxes that Life uses, so the 9 set by typing is lost and the
    // text becomes 23/36 rather than 239/36.
    Dialog->chkRuleB[6]->setChecked(true);
    EXPECT_EQ(RuleText(), "23/36");
    EXPECT_EQ(SelectedName(), "HighLife");
}

TEST_F(RulesPageTest, ApplySetsTheCountTheGameAndTheTextOfThatGame) {
    Open(gtLife, "23/3");
    TypeRule("B3/S23");
    EXPECT_EQ(SelectedName(), ""); // no catalogue text reads B3/S23
    Dialog->ApplyRulesPage();
    // The board holds the rule in its own form, survivals first, whatever form was typed.
    EXPECT_EQ(Board->RuleText, "23/3");

    ChooseGame(gtGenerations);
    // The count is part of a Generations text, so changing it rebuilds the text at once, before
    // anything is applied.
    Dialog->spnColorsCount->setValue(5);
    EXPECT_EQ(RuleText(), "23/3/5");
    Dialog->ApplyRulesPage();
    EXPECT_EQ(Life->GameType, gtGenerations);
    EXPECT_EQ(Board->MaxColors, 5);
    EXPECT_EQ(Board->GetRuleString(), "23/3/5");

    ChooseGame(gtWeightedLife);
    // The list holds the rules of one game, so the game has to be chosen before the row is
    // clicked.
    ClickRule(FindRule(gtWeightedLife, "Midges"));
    Dialog->chkWLifeSymmetry->setChecked(true);
    Dialog->ApplyRulesPage();
    EXPECT_EQ(Life->GameType, gtWeightedLife);
    EXPECT_EQ(Board->GetRuleString(), Midges);
    // Comes from the HI3 in the text, while the symmetry is no part of the text and goes to its
    // own global.
    EXPECT_TRUE(Board->WeightedHistory);
    EXPECT_TRUE(WLifeSymmetry);
}

TEST_F(RulesPageTest, ChoosingAFamousRuleLoadsItsText) {
    Open(gtGenerations, "23/3/2");
    ClickRule(FindRule(gtGenerations, "Brian's Brain"));
    EXPECT_EQ(RuleText(), "/2/2");
    EXPECT_EQ(Checked(), "/2");
    EXPECT_EQ(Dialog->spnColorsCount->value(), 2);
    EXPECT_EQ(SelectedName(), "Brian's Brain");

    // The weights come exactly as the text gives them, also while symmetric.
    Dialog->chkWLifeSymmetry->setChecked(true);
    // The game changes with symmetry already on, so the nine weights are loaded while a change to
    // one of them could be mirrored onto others.
    ChooseGame(gtWeightedLife);
    ClickRule(FindRule(gtWeightedLife, "Midges"));
    EXPECT_EQ(Weights(), (std::vector<int>{1, 2, 1, 2, 3, 2, 1, 2, 1}));
    EXPECT_TRUE(Dialog->chkWLifeHist->isChecked());
    EXPECT_EQ(Dialog->spnColorsCount->value(), 3);
    EXPECT_EQ(Sums(TfrmSettings::slSurvive), QStringList({"3", "5", "6"}));
    EXPECT_EQ(Sums(TfrmSettings::slBirth), QStringList({"4", "5", "6"}));
    EXPECT_EQ(SelectedName(), "Midges");
    // Activate raises this flag, and it has to be up again once the text is loaded.
    EXPECT_TRUE(Dialog->SyncWeights);
}

TEST_F(RulesPageTest, SymmetricWeightsMirrorWithinTheirGroup) {
    Open(gtWeightedLife, "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RS3,RB3");
    // With symmetry off a weight changes alone. The mirroring has three groups: the corners 0, 2,
    // 6 and 8, the sides 1, 3, 5 and 7, and the centre 4 by itself.
    Dialog->spnWeight[0]->setValue(4);
    EXPECT_EQ(Weights(), (std::vector<int>{4, 1, 1, 1, 0, 1, 1, 1, 1})); // symmetry off
    Dialog->chkWLifeSymmetry->setChecked(true);
    Dialog->spnWeight[0]->setValue(5);
    EXPECT_EQ(Weights(), (std::vector<int>{5, 1, 5, 1, 0, 1, 5, 1, 5}));
    // Index 5 is EE, so NN, WW and SS take the -3 as well, and the corners keep their 5.
    Dialog->spnWeight[5]->setValue(-3);
    EXPECT_EQ(Weights(), (std::vector<int>{5, -3, 5, -3, 0, -3, 5, -3, 5}));
    Dialog->spnWeight[4]->setValue(7);
    EXPECT_EQ(Weights(), (std::vector<int>{5, -3, 5, -3, 7, -3, 5, -3, 5}));
    // The text is rebuilt with the mirrored weights too; a negative one follows its letters
    // directly, as in NN-3.
    EXPECT_EQ(WeightedText(), "NW5,NN-3,NE5,WW-3,ME7,EE-3,SW5,SS-3,SE5,HI0,RS2,RS3,RB3");
}

TEST_F(RulesPageTest, HistoryWritesTheCountOrZero) {
    Open(gtWeightedLife, "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RS3,RB3");
    Dialog->chkWLifeHist->setChecked(true);
    // History with a count of 1 writes HI1, and the box stays checked. Without history the text
    // has HI0 whatever the spin box says, here 6.
    Dialog->spnColorsCount->setValue(1);
    EXPECT_EQ(WeightedText(), "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI1,RS2,RS3,RB3");
    EXPECT_TRUE(Dialog->chkWLifeHist->isChecked());
    Dialog->spnColorsCount->setValue(6);
    Dialog->chkWLifeHist->setChecked(false);
    EXPECT_EQ(WeightedText(), "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RS3,RB3");
}

TEST_F(RulesPageTest, SumListsAddSortAndDelete) {
    Open(gtWeightedLife, "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0");
    // 3000 is above 2048 and is dropped, x counts as 0, and the second 3 is not added again: that
    // leaves 0, 3 and 5.
    AddSums(TfrmSettings::slSurvive, "5,3,3000,x,3");
    EXPECT_EQ(Sums(TfrmSettings::slSurvive), QStringList({"0", "3", "5"}));
    // Blanks around a number and the empty entry do no harm, and both limits are accepted. The 7
    // behind the entry of a single blank is not taken.
    AddSums(TfrmSettings::slBirth, " 12 ,, -2048,2048, ,7");
    EXPECT_EQ(Sums(TfrmSettings::slBirth), QStringList({"-2048", "12", "2048"}));
    EXPECT_EQ(WeightedText(), "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS0,RS3,RS5,RB-2048,RB12,RB2048");

    QListWidget* Survive = Dialog->lisWeight[TfrmSettings::slSurvive];
    // No row is marked yet, so the button only shows a message and the list stays as it is.
    Dialog->cmdWeightDel[TfrmSettings::slSurvive]->click();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "First mark the rule to be deleted!");
    EXPECT_EQ(Sums(TfrmSettings::slSurvive), QStringList({"0", "3", "5"}));
    Survive->setCurrentRow(1);
    Dialog->cmdWeightDel[TfrmSettings::slSurvive]->click();
    EXPECT_EQ(Sums(TfrmSettings::slSurvive), QStringList({"0", "5"}));
    // The selection does not pass to the next row, so a second press cannot delete a further sum
    // unmarked.
    EXPECT_TRUE(Survive->selectedItems().isEmpty());
    EXPECT_EQ(WeightedText(), "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS0,RS5,RB-2048,RB12,RB2048");
    // With Shift down the button empties the whole list and needs no marked row. The text then has
    // no RB part left.
    Keys.Shift = true;
    Dialog->cmdWeightDel[TfrmSettings::slBirth]->click();
    EXPECT_TRUE(Sums(TfrmSettings::slBirth).isEmpty());
    EXPECT_EQ(WeightedText(), "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS0,RS5");
}

TEST_F(RulesPageTest, AWeightedTextMatchesACatalogueTextThatGoesOn) {
    // The text stops after RS5, where Midges goes on with RS6 and its births. The rule is selected
    // all the same, and the text on the page is not filled up.
    Open(gtWeightedLife, "NW1,NN2,NE1,WW2,ME3,EE2,SW1,SS2,SE1,HI3,RS3,RS5");
    EXPECT_EQ(WeightedText(), "NW1,NN2,NE1,WW2,ME3,EE2,SW1,SS2,SE1,HI3,RS3,RS5");
    EXPECT_EQ(SelectedName(), "Midges");
}

TEST_F(RulesPageTest, RandomRulesDrawInTheirOrder) {
    // The draws from seed 0: survival 0 1 3 4 6 7 8 9, birth 0 2 4 5 7 9, then the count 6.
    struct TCase {
        TGameType Game;
        const char* Text;
    };
    // Each game keeps only the digits it uses. Life drops survival 9 and births 0 and 9; Vote for
    // Life keeps survival 9, drops 0 and has no births.
    const TCase Cases[] = {
        {gtLife, "0134678/2457"}, {gtGenerations, "0134678/2457/6"}, {gtVoteForLife, "1346789"}};
    for (const TCase& C : Cases) {
        Dialog->ReloadRules = true;
        Open(C.Game, C.Game == gtVoteForLife ? "46789" : "23/3/2");
        // Set for each case right before the click, so all three games get the same draws.
        RandSeed = 0;
        Dialog->cmdRandomRules->click();
        EXPECT_EQ(RuleText(), C.Text);
        EXPECT_EQ(Dialog->spnColorsCount->value(), 6);
        // Nothing is applied before Apply, which sets the count also where it is not shown.
        EXPECT_EQ(Board->MaxColors, 2);
        Dialog->ApplyRulesPage();
        EXPECT_EQ(Board->MaxColors, 6);
        // Apply has set the board's count to 6, and the next case expects to find 2 there before
        // its own Apply.
        Board->SetMaxColors(2);
    }
}

TEST_F(RulesPageTest, RandomWeightedRulesDrawInTheirOrder) {
    Open(gtWeightedLife, "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RS3,RB3");
    // Seeded once for the whole test: the three clicks go on in one sequence, so an extra draw in
    // the first changes the results of the others.
    RandSeed = 0;
    // Not symmetric, no history.
    Dialog->cmdRandomRules->click();
    EXPECT_EQ(WeightedText(),
              "NW13,NN3,NE4,WW10,ME5,EE2,SW5,SS6,SE1,HI0,RS2,RS3,RS10,RS27,RS30,RB11,RB23,RB25,RB28");
    // The drawn lists hold 5 and 1 twice: sorting leaves one of each, in the text too.
    Dialog->cmdRandomRules->click();
    EXPECT_EQ(WeightedText(),
              "NW5,NN7,NE3,WW13,ME4,EE7,SW2,SS13,SE4,HI0,RS1,RS5,RS16,RS27,RS29,RS32,RB1,RB19,RB21,RB25");
    // Symmetric with history: each weight drawn is mirrored, the last of each group stays.
    Dialog->cmdRandomRules->click();
    // The test never sets this box, so the third click has drawn the symmetry itself, along with
    // the history that gives HI3.
    EXPECT_TRUE(Dialog->chkWLifeSymmetry->isChecked());
    EXPECT_EQ(Weights(), (std::vector<int>{4, 10, 4, 10, 10, 10, 4, 10, 4}));
    EXPECT_EQ(Dialog->spnColorsCount->value(), 3);
    EXPECT_EQ(WeightedText(), "NW4,NN10,NE4,WW10,ME10,EE10,SW4,SS10,SE4,HI3,RS25,RB17,RB19,RB22,RB29,RB31");
}

TEST_F(RulesPageTest, AnActivationResetsOnlyTheCountAndTheSymmetry) {
    Open(gtLife, "23/3");
    ChooseGame(gtGenerations);
    Dialog->chkRuleS[5]->setChecked(true);
    Dialog->spnColorsCount->setValue(7);
    Dialog->chkWLifeSymmetry->setChecked(true);
    // ReloadRules is down here, so the game, the boxes and the text of the page outlive the
    // activation, and only the count 7 and the symmetry are lost.
    Activate();
    EXPECT_EQ(Dialog->spnColorsCount->value(), 2);
    EXPECT_FALSE(Dialog->chkWLifeSymmetry->isChecked());
    EXPECT_EQ(Dialog->cmbGame->currentIndex(), gtGenerations - 1);
    EXPECT_EQ(RuleText(), "235/3/2"); // the count change rebuilt the text
    // With the flag up the page is read from the board again. Nothing was applied, so the board
    // still has Life and 23/3, and the page's changes are gone.
    Dialog->ReloadRules = true;
    Activate();
    EXPECT_EQ(Dialog->cmbGame->currentIndex(), gtLife - 1);
    EXPECT_EQ(RuleText(), "23/3");
}

TEST_F(RulesPageTest, SaveAsAddsAUserRuleAndWritesTheFile) {
    Open(gtLife, "23/3");
    Dialog->chkRuleS[4]->setChecked(true);
    SaveAs("My rule", "Chaotic", "Line one\nLine two");
    // The user rule dialog object outlives its closing, so the rule and game it was given can
    // still be read.
    EXPECT_EQ(UserRule->Rule, "234/3");
    EXPECT_EQ(UserRule->fldGame->text(), "Life");
    const int Place = FindRule(gtLife, "My rule");
    // A new rule goes to the end of its game, so its place is one less than the count after the
    // save.
    ASSERT_EQ(Place, FamousRuleCount[gtLife] - 1);
    const TFamousRule& R = *FamousRules[gtLife][Place];
    EXPECT_EQ(R.Rule, "234/3");
    EXPECT_TRUE(R.IsUser);
    // The LF from the text box is stored as CR LF. In the file it becomes a backslash and an n, so
    // that the whole description stays on its #INFO line.
    EXPECT_EQ(R.Info, "Line one\r\nLine two");
    EXPECT_NE(UserRulesFile().find(
                  "#RULE 234/3\r\n#NAME My rule\r\n#KIND Chaotic\r\n#INFO Line one\\nLine two\r\n"),
              std::string::npos);
    EXPECT_EQ(Dialog->lisRules->count(), FamousRuleCount[gtLife]);
    EXPECT_EQ(SelectedName(), "My rule");
    EXPECT_TRUE(Dialog->cmdRuleEdit->isEnabled());
    EXPECT_TRUE(Dialog->cmdRuleDelete->isEnabled());
    EXPECT_EQ(Board->RuleText, "23/3"); // nothing applied

    // Cancel stores nothing.
    const int Count = FamousRuleCount[gtLife];
    Answer<TfrmUserRule>([](TfrmUserRule& D) { D.cmdCancel->click(); },
                         [this] { Dialog->cmdRuleSaveAs->click(); });
    EXPECT_EQ(FamousRuleCount[gtLife], Count);
}

TEST_F(RulesPageTest, SaveAsOnAFullGameIsRefusedWithAMessage) {
    Open(gtVoteForLife, "46789");
    // Fills the game through the engine and not the page, so no file is written and the empty file
    // check at the end speaks for the refusal alone.
    while (FamousRuleCount[gtVoteForLife] < MaxRulesPerGame)
        Life->AddRule(gtVoteForLife, "Filler", "1", "Stable", "", true);
    EXPECT_FALSE(SaveAsOpensTheUserRuleDialog());
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Icon, TMsgIcon::Warning);
    EXPECT_NE(Boxes.Shown[0].Text.find("Vote for Life"), std::string::npos) << Boxes.Shown[0].Text;
    EXPECT_NE(Boxes.Shown[0].Text.find("full"), std::string::npos) << Boxes.Shown[0].Text;
    EXPECT_EQ(FamousRuleCount[gtVoteForLife], MaxRulesPerGame);
    EXPECT_EQ(UserRulesFile(), "");
}

// A user rule with a built-in rule's text is the one chosen, by a click or an arrow
// key, and after Save as and Edit, not the built-in rule listed first.
TEST_F(RulesPageTest, AUserRuleWithABuiltInRulesTextStaysChosen) {
    // Added before Open, which fills the list. Its text 23/36 is also that of HighLife, which
    // stands earlier in the catalogue, so a search by text alone would find the wrong one.
    Life->AddRule(gtLife, "Mine", "23/36", "Stable", "my description", true);
    Open(gtLife, "23/3");
    const int Mine = FindRule(gtLife, "Mine");
    ClickRule(Mine);
    EXPECT_EQ(SelectedName(), "Mine");
    EXPECT_EQ(Dialog->memoRules->toPlainText(), "my description");
    EXPECT_TRUE(Dialog->cmdRuleEdit->isEnabled());
    EXPECT_TRUE(Dialog->cmdRuleDelete->isEnabled());

    ClickRule(FindRule(gtLife, "HighLife"));
    // Starts from the first row so that End really moves the selection. Mine was added last and is
    // therefore the row reached, this time without an itemClicked signal.
    ClickRule(0);
    QTest::keyClick(Dialog->lisRules, Qt::Key_End);
    EXPECT_EQ(SelectedName(), "Mine");
    EXPECT_EQ(RuleText(), "23/36");

    Answer<TfrmUserRule>(
        [](TfrmUserRule& D) {
            D.fldName->setText("Mine renamed");
            D.cmdOk->click();
        },
        [this] { Dialog->cmdRuleEdit->click(); });
    EXPECT_EQ(SelectedName(), "Mine renamed");
    // A third rule with the text 23/36, so the new entry has to be selected by its place and not
    // by its text.
    SaveAs("Second", "Stable", "");
    EXPECT_EQ(SelectedName(), "Second");
    EXPECT_TRUE(Dialog->cmdRuleEdit->isEnabled());

    // Typing the text still finds the first rule that has it.
    TypeRule("23/3");
    // The step through 23/3 is needed: the field already holds 23/36, and QLineEdit emits no
    // textChanged when it is given the text it has.
    TypeRule("23/36");
    EXPECT_EQ(SelectedName(), "HighLife");
}

TEST_F(RulesPageTest, EditChangesTheTextsOfAUserRuleButNotItsRule) {
    const std::string Page = "NW1,NN1,NE1,WW1,ME0,EE1,SW1,SS1,SE1,HI0,RS2,RS3,RB3";
    // The rule has RB6 beyond the page's text, so the test can tell the stored rule from the text
    // on the page, which must not replace it.
    Life->AddRule(gtWeightedLife, "Mine", Page + ",RB6", "Stable", "Old", true);
    // The page's text is a part of the user rule's, which it selects.
    Open(gtWeightedLife, Page);
    ASSERT_EQ(SelectedName(), "Mine");
    ASSERT_TRUE(Dialog->cmdRuleEdit->isEnabled());
    Answer<TfrmUserRule>(
        [&](TfrmUserRule& D) {
            EXPECT_EQ(D.fldRule->text().toStdString(), Page); // the page's current text
            EXPECT_EQ(D.fldGame->text(), "Weighted Life");
            EXPECT_EQ(D.fldName->text(), "Mine");
            EXPECT_EQ(D.cmbKind->currentText(), "Stable");
            EXPECT_EQ(D.memoRules->toPlainText(), "Old");
            D.fldName->setText("Renamed");
            D.cmbKind->setEditText("Exploding");
            D.memoRules->setPlainText("New");
            D.cmdOk->click();
        },
        [this] { Dialog->cmdRuleEdit->click(); });
    // The rule was added last, so it is found by its place, as its name has changed. The reference
    // is read again after the cancelled edit.
    const TFamousRule& R = *FamousRules[gtWeightedLife][FamousRuleCount[gtWeightedLife] - 1];
    EXPECT_EQ(R.Name, "Renamed");
    EXPECT_EQ(R.Kind, "Exploding");
    EXPECT_EQ(R.Info, "New");
    EXPECT_EQ(R.Rule, Page + ",RB6");
    EXPECT_NE(UserRulesFile().find("#RULE " + Page + ",RB6\r\n#NAME Renamed\r\n#KIND Exploding\r\n#INFO New"),
              std::string::npos);
    EXPECT_EQ(SelectedName(), "Renamed");
    // The edited rule is selected again without its text being loaded, so the page does not gain
    // the RB6.
    EXPECT_EQ(WeightedText(), Page);

    // Cancel leaves the rule as it was.
    Answer<TfrmUserRule>([](TfrmUserRule& D) { D.cmdCancel->click(); },
                         [this] { Dialog->cmdRuleEdit->click(); });
    EXPECT_EQ(R.Name, "Renamed");
}

TEST_F(RulesPageTest, DeleteAsksAndRemovesOnlyAUserRule) {
    Life->AddRule(gtLife, "Mine", "234/3", "Stable", "", true);
    Open(gtLife, "234/3");
    ASSERT_EQ(SelectedName(), "Mine");
    const int Count = FamousRuleCount[gtLife];
    // The first answer is No: catalogue and file stay untouched, and only the question is
    // recorded.
    Boxes.Answers = {TMsgResult::No};
    Dialog->cmdRuleDelete->click();
    EXPECT_EQ(FamousRuleCount[gtLife], Count);
    EXPECT_EQ(UserRulesFile(), "");
    Boxes.Answers = {TMsgResult::Yes};
    Dialog->cmdRuleDelete->click();
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, "Are you sure?");
    EXPECT_EQ(Boxes.Shown[1].Buttons, TMsgButtons::YesNo);
    EXPECT_EQ(FamousRuleCount[gtLife], Count - 1);
    EXPECT_EQ(FindRule(gtLife, "Mine"), -1);
    EXPECT_EQ(UserRulesFile().find("#NAME Mine"), std::string::npos);
    // The file is written again after the last user rule goes, leaving its heading and no entry
    // for Mine.
    EXPECT_NE(UserRulesFile().find("// Tessra User rules file"), std::string::npos);
    // Deleting takes the rule from the catalogue but not from the page. No other rule reads 234/3,
    // so nothing is selected and the buttons go off.
    EXPECT_EQ(RuleText(), "234/3");
    EXPECT_FALSE(Dialog->cmdRuleDelete->isEnabled());

    // A built-in rule is never deleted, even when the button is pressed.
    ClickRule(FindRule(gtLife, "HighLife"));
    // QAbstractButton::click does nothing on a disabled button, so it is enabled by force to reach
    // the handler. The handler then refuses without even asking, and the number of messages stays
    // at 2.
    Dialog->cmdRuleDelete->setEnabled(true);
    Dialog->cmdRuleDelete->click();
    EXPECT_EQ(FamousRuleCount[gtLife], Count - 1);
    EXPECT_EQ(Boxes.Shown.size(), 2u);
}

TEST_F(RulesPageTest, SaveAsRefusesAnEmptyRuleText) {
    Open(gtLife, "23/3");
    const int Count = FamousRuleCount[gtLife];
    // A text of blanks and tabs counts as empty too.
    for (const char* Text : {"", " \t "}) {
        SCOPED_TRACE(Text);
        TypeRule(Text);
        // Cleared for each text, so the one message counted below belongs to this pass.
        Boxes.Shown.clear();
        EXPECT_FALSE(SaveAsOpensTheUserRuleDialog());
        ASSERT_EQ(Boxes.Shown.size(), 1u);
        EXPECT_EQ(Boxes.Shown[0].Text, "The rule text cannot be left empty!");
        EXPECT_EQ(FamousRuleCount[gtLife], Count);
        EXPECT_EQ(UserRulesFile(), "");
    }
}

// A user rules file that cannot be written (here a folder stands in its place) leaves
// the change in the catalogue, and the list shows the catalogue as it is.
TEST_F(RulesPageTest, AFailedSaveLeavesEveryEntryTheRuleItNames) {
    Life->AddRule(gtLife, "W1", "1234/3", "Stable", "desc of W1", true);
    Life->AddRule(gtLife, "W2", "12/3", "Stable", "desc of W2", true);
    // Opening a folder for writing as a file fails, so each save from here on ends in an error
    // message.
    fs::create_directory(DataDir / "User.rul");
    Open(gtLife, "1234/3");
    ASSERT_EQ(SelectedName(), "W1");
    // Looks at the last message, because a delete records its question first, and then clears the
    // record so that the next step is judged by its own messages.
    const auto ExpectError = [&] {
        ASSERT_FALSE(Boxes.Shown.empty());
        EXPECT_EQ(Boxes.Shown.back().Icon, TMsgIcon::Error);
        EXPECT_NE(Boxes.Shown.back().Text.find("User.rul"), std::string::npos);
        Boxes.Shown.clear();
    };

    Boxes.Answers = {TMsgResult::Yes};
    Dialog->cmdRuleDelete->click();
    ExpectError();
    ExpectListShowsTheCatalogue(gtLife);
    EXPECT_EQ(FindRule(gtLife, "W1"), -1);
    // W2 has moved up into the place of W1. A list that was not refilled would pair this row with
    // the wrong rule.
    ClickRule(FindRule(gtLife, "W2"));
    EXPECT_EQ(Dialog->memoRules->toPlainText(), "desc of W2");

    Answer<TfrmUserRule>(
        [](TfrmUserRule& D) {
            D.fldName->setText("W2 renamed");
            D.cmdOk->click();
        },
        [this] { Dialog->cmdRuleEdit->click(); });
    ExpectError();
    ExpectListShowsTheCatalogue(gtLife);
    EXPECT_EQ(SelectedName(), "W2 renamed");

    // Gives the page a rule text of its own, so that W3 is not saved with the text of W2.
    TypeRule("123/3");
    SaveAs("W3", "Chaotic", "desc of W3");
    ExpectError();
    ExpectListShowsTheCatalogue(gtLife);
    EXPECT_EQ(SelectedName(), "W3");
    EXPECT_EQ(Dialog->memoRules->toPlainText(), "desc of W3");
}

// Older user rules files hold single-byte texts: they are shown with their characters
// and an edit that leaves them as they were writes the very bytes back.
TEST_F(RulesPageTest, SingleByteTextsAreShownAndWrittenBackAsRead) {
    // The bytes C9 and E9 are É and é in Latin-1 and are not valid UTF-8 where they stand here.
    // The t ends the first escape, as it is no hexadecimal digit.
    const std::string Group =
        "#GAME Life\r\n#RULE 1234/3\r\n#NAME \xc9t\xe9\r\n#KIND Stable\r\n#INFO Caf\xe9\r\n";
    // The stream is a temporary, so the file is complete and closed at the end of this statement,
    // before it is loaded. Binary mode keeps the line ends as written.
    std::ofstream(DataDir / "User.rul", std::ios::binary) << Group;
    Life->LoadUserRules();
    Open(gtLife, "1234/3");
    // Compares the stored bytes, while the entry in the list has to show the decoded characters.
    ASSERT_EQ(SelectedName(), "\xc9t\xe9");
    EXPECT_EQ(Dialog->lisRules->item(FindRule(gtLife, "\xc9t\xe9"))->text(),
              QString::fromUtf8("1234/3\tStable\tÉté"));
    EXPECT_EQ(Dialog->memoRules->toPlainText(), QString::fromUtf8("Café"));
    Answer<TfrmUserRule>(
        [](TfrmUserRule& D) {
            EXPECT_EQ(D.fldName->text(), QString::fromUtf8("Été"));
            EXPECT_EQ(D.memoRules->toPlainText(), QString::fromUtf8("Café"));
            // Ok with nothing changed still writes the file, and this is where the texts could
            // come out as UTF-8 instead.
            D.cmdOk->click();
        },
        [this] { Dialog->cmdRuleEdit->click(); });
    // The whole group has to follow the last line of the heading byte for byte, with each accented
    // letter still a single byte.
    EXPECT_NE(UserRulesFile().find("//\r\n" + Group), std::string::npos);
}
