// The settings dialog's Rules page: the game, its rule as check boxes or weights and
// sums with the rule text, the famous and user rules, random rules.
//
// A change handler runs inside the statement that changed its control, and only when
// the value really changed, so every setter below compares first. The two directions
// of conversion between controls and rule text would feed each other: Converting
// stops that after the first step.
#include "u_Settings.h"

#include "ByteText.h"
#include "MessageBox.h"
#include "uKVStrings.h"
#include "uKVTools.h"
#include "u_Application.h"
#include "u_Board.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_Random.h"
#include "u_TextFile.h"
#include "u_UserRule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <vector>

namespace {
constexpr int LifePage = 0, GenerationsPage = 1, WeightedPage = 2, VotePage = 3;

// Catalogue texts are bytes as the user rules file held them.
QString ToQt(const std::string& Text) {
    return TextOfBytes(Text);
}

// Setters that change a control only when the value differs, so its handler runs exactly then.
void SetChecked(QCheckBox* Box, bool Checked) {
    const Qt::CheckState State = Checked ? Qt::Checked : Qt::Unchecked;
    if (Box->checkState() != State) Box->setCheckState(State);
}
void SetText(QLineEdit* Field, const std::string& Text) {
    const QString Value = ToQt(Text);
    if (Field->text() != Value) Field->setText(Value);
}
void SetValue(QSpinBox* Spin, int Value) {
    if (Spin->value() != Value) Spin->setValue(Value);
}
bool IsChecked(const QCheckBox* Box) {
    return Box->checkState() == Qt::Checked;
}

// Selects the entry Row (-1: none) of the famous rules list. Filling and selecting by
// the program tell nobody, as with a list box; only the user's choice loads a rule.
void SelectQuietly(QListWidget* List, int Row) {
    const QSignalBlocker Quiet(List);
    List->setCurrentRow(Row);
}

// The marked entry of a list, or -1.
int MarkedRow(const QListWidget* List) {
    const QList<QListWidgetItem*> Marked = List->selectedItems();
    return Marked.isEmpty() ? -1 : List->row(Marked.first());
}

bool IsGame(TGameType Game) {
    return Game >= 1 && Game <= GameCount;
}

// The game of cmbGame, 0 when none is chosen.
TGameType ChosenGame(const TfrmSettings& F) {
    return static_cast<TGameType>(F.cmbGame->currentIndex() + 1);
}

// The page's rule text for Game: fldWRules for Weighted Life, else fldRules.
std::string RuleTextOf(const TfrmSettings& F, TGameType Game) {
    return (Game == gtWeightedLife ? F.fldWRules : F.fldRules)->text().toStdString();
}

// The weights that symmetric editing keeps equal to weight Number (1..9).
std::vector<int> SymmetryGroup(int Number) {
    if (Number == 5) return {};
    if (Number % 2 == 1) return {1, 3, 7, 9};
    return {2, 4, 6, 8};
}

} // namespace

// --- Loading and applying ---

namespace {
// The panels of the game at item Index of cmbGame.
void ShowPanels(TfrmSettings& F, int Index) {
    F.pnlRulesLife->setVisible(Index != WeightedPage);
    F.pnlRulesWLife->setVisible(Index == WeightedPage);
    F.pnlColorsCount->setVisible(Index == GenerationsPage || Index == WeightedPage);
}
} // namespace

void TfrmSettings::FillRulesPage() {
    SetChecked(chkWLifeSymmetry, WLifeSymmetry);
    SetValue(spnColorsCount, Board->MaxColors);
    if (!ReloadRules) return;

    SetChecked(chkWLifeHist, Board->WeightedHistory);
    cmbGame->clear();
    for (TGameType Game = 1; Game <= GameCount; ++Game)
        cmbGame->addItem(QString("%1 - %2").arg(Game).arg(ToQt(TLife::GameName(Game))));
    // A game outside 1..4 leaves no item chosen and the panels as they were.
    cmbGame->setCurrentIndex(Life->GameType - 1);
    if (IsGame(Life->GameType)) ShowPanels(*this, Life->GameType - 1);
    for (int I = 0; I < WeightCount; ++I)
        SetValue(spnWeight[I], Board->Weights[I]);
    for (TSumList Which : {slSurvive, slBirth}) {
        const TSumTable& Sums = Which == slSurvive ? Board->SurviveSums : Board->BirthSums;
        lisWeight[Which]->clear();
        for (int32_t Sum = TSumTable::Lowest; Sum <= TSumTable::Highest; ++Sum)
            if (Sums.Contains(Sum)) lisWeight[Which]->addItem(QString::number(Sum));
    }
    ShowGamePage();
    // Under Weighted Life this puts the weighted text into the hidden digit text,
    // whose change sets the digit boxes from the digits in it.
    SetText(fldRules, Board->GetRuleString());
    SelectMatchingRule();
}

void TfrmSettings::ApplyRulesPage() {
    WLifeSymmetry = chkWLifeSymmetry->isChecked();
    Board->SetMaxColors(spnColorsCount->value());
    const TGameType Game = ChosenGame(*this);
    Life->SetGameType(Game);
    // The game is in place before its rule text is compiled.
    Board->SetRuleString(RuleTextOf(*this, Game));
}

// --- Layout and the famous rules list ---

void TfrmSettings::ShowGamePage() {
    const int Index = cmbGame->currentIndex();
    if (Index < LifePage || Index > VotePage) return;
    ShowPanels(*this, Index);
    spnColorsCount->setRange(1, 8);
    if (Index == LifePage || Index == GenerationsPage) {
        grpRulesS->setTitle("Survivals");
        chkRuleS[0]->setEnabled(true);
        chkRuleS[9]->setEnabled(false);
        grpRulesB->show();
        chkRuleB[0]->setEnabled(false);
        chkRuleB[9]->setEnabled(false);
    } else if (Index == VotePage) {
        grpRulesS->setTitle("Alive");
        chkRuleS[0]->setEnabled(false);
        chkRuleS[9]->setEnabled(true);
        if (chkRuleS[9]->checkState() == Qt::PartiallyChecked) SetChecked(chkRuleS[9], false);
        grpRulesB->hide();
    }
    FillRuleList(ChosenGame(*this));
    RuleControlsToText();
    // The refilled list has lost its selection, also when the text stayed the same.
    SelectMatchingRule();
}

void TfrmSettings::FillRuleList(TGameType Game) {
    const QSignalBlocker Quiet(lisRules); // see SelectQuietly
    lisRules->clear();
    if (!IsGame(Game)) return;
    for (int32_t Place = 0; Place < FamousRuleCount[Game]; ++Place) {
        const TFamousRule& R = *FamousRules[Game][Place];
        // The weighted texts are long: their name comes first.
        const QString Name = ToQt(R.Name), Kind = ToQt(R.Kind), Rule = ToQt(R.Rule);
        lisRules->addItem(Game == gtWeightedLife ? Name + '\t' + Kind + '\t' + Rule
                                                 : Rule + '\t' + Kind + '\t' + Name);
    }
}

// --- Conversions between the controls and the rule texts ---

void TfrmSettings::RuleControlsToText() {
    if (Converting) return;
    Converting = true;
    const TGameType Game = ChosenGame(*this);
    std::string Text;
    if (Game == gtWeightedLife) {
        int32_t W[9];
        for (int I = 0; I < 9; ++I)
            W[I] = spnWeight[I]->value();
        Text = Life->FormatWeights(W[0], W[1], W[2], W[3], W[4], W[5], W[6], W[7], W[8],
                                   spnColorsCount->value(), IsChecked(chkWLifeHist));
        for (TSumList Which : {slSurvive, slBirth})
            for (int Row = 0; Row < lisWeight[Which]->count(); ++Row)
                Text +=
                    (Which == slSurvive ? ",RS" : ",RB") + lisWeight[Which]->item(Row)->text().toStdString();
        SetText(fldWRules, Text);
    } else {
        // Survival 0 only counts for the neighbour games, 9 only for the vote.
        const int First = Game == gtVoteForLife ? 1 : 0;
        const int Last = Game == gtVoteForLife ? 9 : 8;
        for (int Digit = First; Digit <= Last; ++Digit)
            if (IsChecked(chkRuleS[Digit])) Text += char('0' + Digit);
        if (Game != gtVoteForLife) {
            Text += '/';
            for (int Digit = 1; Digit <= 8; ++Digit)
                if (IsChecked(chkRuleB[Digit])) Text += char('0' + Digit);
        }
        if (Game == gtGenerations) Text += "/" + std::to_string(spnColorsCount->value());
        SetText(fldRules, Text);
    }
    Converting = false;
}

void TfrmSettings::RuleTextToControls() {
    if (Converting) return;
    Converting = true;
    std::string S, B, C;
    Life->SplitRule(fldRules->text().toStdString(), S, B, C);
    // The text stays as typed: boxes the game does not use are checked all the same.
    const auto Holds = [](const std::string& Part, int Digit) {
        return Part.find(char('0' + Digit)) != std::string::npos;
    };
    for (int Digit = 0; Digit <= 9; ++Digit)
        SetChecked(chkRuleS[Digit], Holds(S, Digit));
    for (int Digit = 1; Digit <= 9; ++Digit)
        SetChecked(chkRuleB[Digit], Holds(B, Digit));
    if (!C.empty()) SetValue(spnColorsCount, StrToIntDef0(C));
    Converting = false;
}

void TfrmSettings::WeightedRuleToControls() {
    if (Converting) return;
    Converting = true;
    const std::string Text = fldWRules->text().toStdString();
    int32_t W[9], HI;
    Life->ParseWeights(Text, W[0], W[1], W[2], W[3], W[4], W[5], W[6], W[7], W[8], HI);
    for (int I = 0; I < 9; ++I)
        SetValue(spnWeight[I], W[I]);
    SetChecked(chkWLifeHist, HI != 0);
    if (HI != 0) SetValue(spnColorsCount, HI);
    // The sums as written, in the text's order; sorting checks them.
    for (TSumList Which : {slSurvive, slBirth}) {
        const std::string Key = Which == slSurvive ? "RS" : "RB";
        lisWeight[Which]->clear();
        int32_t Pos = 1;
        for (std::string Token = FindKeyToken(Text, Key, ",", Pos); Token.size() > 2;
             Token = FindKeyToken(Text, Key, ",", ++Pos))
            lisWeight[Which]->addItem(ToQt(Token.substr(2, 10)));
    }
    Converting = false;
}

void TfrmSettings::SelectMatchingRule() {
    const TGameType Game = ChosenGame(*this);
    const int Marked = MarkedRow(lisRules);
    SelectQuietly(lisRules, -1);
    lisRulesClick(false);
    if (!IsGame(Game)) return;
    const bool Weighted = Game == gtWeightedLife;
    const std::string Text = RuleTextOf(*this, Game);
    if (Weighted && Text.empty()) return;
    // A weighted text matches a catalogue text that goes on with more sums as well.
    const int32_t Count = std::min<int32_t>(FamousRuleCount[Game], lisRules->count());
    const auto Matches = [&](int32_t Place) {
        const std::string& Rule = FamousRules[Game][Place]->Rule;
        return Weighted ? Rule.compare(0, Text.size(), Text) == 0 : Rule == Text;
    };
    // The marked rule stays marked while it matches: a user rule with a built-in rule's
    // text, its text just loaded by choosing it, is still the one chosen.
    if (Marked >= 0 && Marked < Count && Matches(Marked)) {
        SelectRule(Marked);
        return;
    }
    for (int32_t Place = 0; Place < Count; ++Place)
        if (Matches(Place)) {
            SelectRule(Place);
            return;
        }
}

void TfrmSettings::SelectRule(int Row) {
    SelectQuietly(lisRules, Row);
    lisRulesClick(false);
}

// --- Handlers ---

void TfrmSettings::cmbGameChange() {
    ShowGamePage();
}

void TfrmSettings::chkRuleClick() {
    RuleControlsToText();
}

void TfrmSettings::fldColorsCountChange() {
    ShowColorsExample();
    RuleControlsToText();
}

void TfrmSettings::fldRulesChange() {
    RuleTextToControls();
    SelectMatchingRule();
}

void TfrmSettings::fldWRulesChange() {
    WeightedRuleToControls();
    SelectMatchingRule();
}

void TfrmSettings::lisRulesClick(bool ByUser) {
    memoRules->clear();
    const TGameType Game = ChosenGame(*this);
    const int Row = MarkedRow(lisRules);
    if (Row < 0 || !IsGame(Game) || Row >= FamousRuleCount[Game]) {
        cmdRuleEdit->setEnabled(false);
        cmdRuleDelete->setEnabled(false);
        return;
    }
    const TFamousRule& R = *FamousRules[Game][Row];
    memoRules->setPlainText(ToQt(R.Info).replace("\r\n", "\n"));
    cmdRuleEdit->setEnabled(R.IsUser);
    cmdRuleDelete->setEnabled(R.IsUser);
    if (!ByUser || R.Rule.empty()) return;
    if (Game == gtWeightedLife) {
        // The weights are taken exactly as the text gives them, not mirrored.
        SyncWeights = false;
        SetText(fldWRules, R.Rule);
        SyncWeights = true;
    } else {
        SetText(fldRules, R.Rule);
    }
}

void TfrmSettings::lisRulesDblClick() {
    OKButtonClick();
}

void TfrmSettings::fldWeightChange(int Number) {
    if (ControlsLoaded && chkWLifeSymmetry->isChecked() && SyncWeights) {
        const int Value = spnWeight[Number - 1]->value();
        for (int Member : SymmetryGroup(Number))
            SetValue(spnWeight[Member - 1], Value);
    }
    RuleControlsToText();
}

// --- Sum lists ---

void TfrmSettings::SortWeightList(TSumList Which) {
    QListWidget* List = lisWeight[Which];
    std::vector<bool> Present(TSumTable::Highest - TSumTable::Lowest + 1);
    for (int Row = 0; Row < List->count(); ++Row) {
        const int32_t Sum = StrToIntDef0(List->item(Row)->text().toStdString());
        if (Sum >= TSumTable::Lowest && Sum <= TSumTable::Highest) Present[Sum - TSumTable::Lowest] = true;
    }
    List->clear();
    for (int32_t Sum = TSumTable::Lowest; Sum <= TSumTable::Highest; ++Sum)
        if (Present[Sum - TSumTable::Lowest]) List->addItem(QString::number(Sum));
}

void TfrmSettings::cmdWeightAddClick(TSumList Which) {
    bool Ok = false;
    const std::string Value =
        QInputDialog::getText(this, "Rule", "Single value (-2048..2048) or a set (e.g., 2,5,12,517)",
                              QLineEdit::Normal, QString(), &Ok)
            .toStdString();
    if (Ok) {
        int32_t Pos = 1;
        for (std::string Token = Trim(NextToken(Value, Pos, ",")); !Token.empty();
             Token = Trim(NextToken(Value, Pos, ","))) {
            const int32_t Sum = StrToIntDef0(Token);
            if (Sum >= TSumTable::Lowest && Sum <= TSumTable::Highest)
                lisWeight[Which]->addItem(QString::number(Sum));
        }
    }
    SortWeightList(Which);
    RuleControlsToText();
}

void TfrmSettings::cmdWeightDelClick(TSumList Which) {
    QListWidget* List = lisWeight[Which];
    if (ShiftDown()) {
        List->clear();
    } else {
        const int Row = MarkedRow(List);
        if (Row < 0) {
            ShowMessageBox("First mark the rule to be deleted!", "Tessra", TMsgIcon::Information,
                           TMsgButtons::Ok);
            return;
        }
        delete List->takeItem(Row);
        // As with a list box, nothing stays marked after a deletion.
        List->setCurrentRow(-1);
    }
    RuleControlsToText();
}

// --- Random rules ---

void TfrmSettings::cmdRandomRulesClick() {
    const int Index = cmbGame->currentIndex();
    if (Index == LifePage || Index == GenerationsPage || Index == VotePage) {
        SetChecked(chkRuleS[0], Random(3) == 0);
        for (int Digit = 1; Digit <= 9; ++Digit)
            SetChecked(chkRuleS[Digit], Random(2) == 0);
        SetChecked(chkRuleB[0], Random(3) == 0);
        SetChecked(chkRuleB[1], Random(5) < 2);
        for (int Digit = 2; Digit <= 9; ++Digit)
            SetChecked(chkRuleB[Digit], Random(2) == 0);
    } else if (Index == WeightedPage) {
        SetChecked(chkWLifeSymmetry, Random(2) > 0);
        SetChecked(chkWLifeHist, Random(3) > 0);
        for (QSpinBox* Spin : spnWeight)
            SetValue(Spin, Random(16));
        for (QListWidget* List : lisWeight) {
            List->clear();
            const int32_t Count = Random(9) + 1;
            for (int32_t I = 0; I < Count; ++I)
                List->addItem(QString::number(Random(32) + 1));
        }
        fldWeightChange(1);
        fldWeightChange(2);
        SortWeightList(slSurvive);
        SortWeightList(slBirth);
        // The text follows the sorted lists, without the duplicates they dropped.
        RuleControlsToText();
    }
    SetValue(spnColorsCount, Random(9));
}

// --- User rules ---

namespace {
// Shows the user rule dialog with the page's rule text and the texts of From, or
// empty ones; true when the dialog ended with Ok. The dialog belongs to the settings
// dialog, so that closing it gives the keyboard back to the settings dialog.
bool AskUserRule(TfrmSettings& F, TGameType Game, const std::string& Rule, const TFamousRule* From) {
    if (!frmUserRule) return false;
    TfrmUserRule& Dialog = *frmUserRule;
    if (Dialog.parentWidget() != &F) Dialog.setParent(&F, Dialog.windowFlags());
    Dialog.Rule = Rule;
    Dialog.Game = Game;
    Dialog.Kind = From ? From->Kind : "";
    Dialog.RuleName = From ? From->Name : "";
    Dialog.Info = From ? From->Info : "";
    Dialog.exec();
    return Dialog.Accepted;
}

// The selected famous rule when it is a user rule, or -1.
int MarkedUserRule(const TfrmSettings& F) {
    const TGameType Game = ChosenGame(F);
    const int Row = MarkedRow(F.lisRules);
    if (!IsGame(Game) || Row < 0 || Row >= FamousRuleCount[Game]) return -1;
    return FamousRules[Game][Row]->IsUser ? Row : -1;
}

// Changes the user rules with Change, which writes the file at once, whatever the
// dialog does next, and gives the place of the rule to mark, or -1. When the file
// cannot be written, the catalogue keeps the change all the same: the list shows it
// first, so that every entry is the rule it names, and then the error is reported.
template <class TChange> void ChangeUserRules(TfrmSettings& F, TGameType Game, TChange Change) {
    int32_t Place = -1;
    try {
        Place = Change();
    } catch (...) {
        F.FillRuleList(Game);
        F.SelectMatchingRule();
        ShowCaughtError();
        return;
    }
    F.FillRuleList(Game);
    if (Place >= 0)
        F.SelectRule(Place);
    else
        F.SelectMatchingRule();
}
} // namespace

void TfrmSettings::cmdRuleSaveAsClick() {
    const TGameType Game = ChosenGame(*this);
    // The reader of the user rules file skips an entry without a rule text.
    if (Trim(RuleTextOf(*this, Game)).empty()) {
        ShowMessageBox("The rule text cannot be left empty!", "Tessra", TMsgIcon::Warning, TMsgButtons::Ok);
        return;
    }
    if (IsGame(Game) && FamousRuleCount[Game] >= MaxRulesPerGame) {
        ShowMessageBox("The list of " + TLife::GameName(Game) + " rules is full (" +
                           std::to_string(MaxRulesPerGame) + " rules): delete a user rule first.",
                       "Tessra", TMsgIcon::Warning, TMsgButtons::Ok);
        return;
    }
    if (!AskUserRule(*this, Game, RuleTextOf(*this, Game), nullptr)) return;
    const TfrmUserRule& Dialog = *frmUserRule;
    ChangeUserRules(*this, Game, [&] {
        return Life->AddUserRule(Game, Dialog.RuleName, Dialog.Rule, Dialog.Kind, Dialog.Info);
    });
}

void TfrmSettings::cmdRuleEditClick() {
    const int Row = MarkedUserRule(*this);
    if (Row < 0) return;
    const TGameType Game = ChosenGame(*this);
    if (!AskUserRule(*this, Game, RuleTextOf(*this, Game), FamousRules[Game][Row])) return;
    // The rule text of the entry stays as it is.
    const TfrmUserRule& Dialog = *frmUserRule;
    ChangeUserRules(*this, Game,
                    [&] { return Life->EditUserRule(Game, Row, Dialog.RuleName, Dialog.Kind, Dialog.Info); });
}

void TfrmSettings::cmdRuleDeleteClick() {
    const int Row = MarkedUserRule(*this);
    if (Row < 0) return;
    if (ShowMessageBox("Are you sure?", "Tessra", TMsgIcon::Question, TMsgButtons::YesNo) != TMsgResult::Yes)
        return;
    const TGameType Game = ChosenGame(*this);
    ChangeUserRules(*this, Game, [&] {
        Life->DeleteUserRule(Game, Row);
        return -1;
    });
}
