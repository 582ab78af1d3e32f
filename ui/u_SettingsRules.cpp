// The settings dialog's Rules page: the game, its rule as check boxes or weights and
// sums with the rule text, the famous and user rules, random rules.
//
// A change handler runs inside the statement that changed its control, and only when
// the value really changed, so every setter below compares first. The two directions
// of conversion between controls and rule text would feed each other: Converting
// stops that after the first step.
#include "u_Settings.h"

#include "MessageBox.h"
#include "uKVStrings.h"
#include "uKVTools.h"
#include "u_Board.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_Random.h"
#include "u_TextFile.h"
#include "u_UserRule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {
constexpr int LifePage = 0, GenerationsPage = 1, WeightedPage = 2, VotePage = 3;

QString ToQt(const std::string& Text) {
    return QString::fromStdString(Text);
}

template <class T> T* Named(T* Control, const QString& Name, const char* Hint = nullptr) {
    Control->setObjectName(Name);
    if (Hint) Control->setToolTip(Hint);
    return Control;
}

QPushButton* Button(const char* Name, const char* Caption, const char* Hint) {
    auto* Result = Named(new QPushButton(Caption), Name, Hint);
    Result->setAutoDefault(false);
    return Result;
}

// A number field: the spin's own edit field carries the field's name.
QSpinBox* NumberField(const QString& FieldName, const QString& SpinName, int Min, int Max,
                      QLineEdit*& Field) {
    auto* Spin = Named(new QSpinBox, SpinName);
    Spin->setRange(Min, Max);
    Field = Spin->findChild<QLineEdit*>();
    Field->setObjectName(FieldName);
    return Spin;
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

const char* const WeightHints[9] = {
    "Weight of left top neighbour",    "Weight of top neighbour",    "Weight of right top neighbour",
    "Weight of left neighbour",        "Self weight neighbour",      "Weight of right neighbour",
    "Weight of left bottom neighbour", "Weight of bottom neighbour", "Weight of right bottom neighbour"};
} // namespace

// --- Building ---

namespace {
QWidget* DigitPanel(TfrmSettings& F) {
    F.pnlRulesLife = Named(new QWidget, "pnlRulesLife");
    F.grpRulesS = Named(new QGroupBox("Survivals"), "grpRulesS");
    F.grpRulesB = Named(new QGroupBox("Births"), "grpRulesB");
    for (auto [Boxes, Group, Prefix] : {std::tuple{&F.chkRuleS, F.grpRulesS, "chkRuleS"},
                                        std::tuple{&F.chkRuleB, F.grpRulesB, "chkRuleB"}}) {
        auto* Grid = new QGridLayout(Group);
        for (int Digit = 0; Digit <= 9; ++Digit) {
            const QString Caption = QString::number(Digit);
            (*Boxes)[Digit] = Named(new QCheckBox(Caption), Prefix + Caption);
            Grid->addWidget((*Boxes)[Digit], Digit / 5, Digit % 5);
        }
    }
    // Grey at first, a state no click produces: the first change makes a plain box of it.
    for (QCheckBox* Box : {F.chkRuleS[9], F.chkRuleB[0], F.chkRuleB[9]}) {
        Box->setCheckState(Qt::PartiallyChecked);
        Box->setEnabled(false);
        QObject::connect(Box, &QCheckBox::stateChanged, Box, [Box](int State) {
            if (State != Qt::PartiallyChecked) Box->setTristate(false);
        });
    }
    F.fldRules = Named(new QLineEdit, "fldRules");
    auto* TextGroup = new QGroupBox("Text version");
    (new QVBoxLayout(TextGroup))->addWidget(F.fldRules);
    auto* Column = new QVBoxLayout(F.pnlRulesLife);
    Column->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* Group : {F.grpRulesS, F.grpRulesB, TextGroup})
        Column->addWidget(Group);
    Column->addStretch();
    return F.pnlRulesLife;
}

QWidget* WeightedPanel(TfrmSettings& F) {
    F.pnlRulesWLife = Named(new QWidget, "pnlRulesWLife");
    F.chkWLifeSymmetry = Named(new QCheckBox("Symm. rule"), "chkWLifeSymmetry", "Symmetrical rules?");
    F.chkWLifeHist = Named(new QCheckBox("History"), "chkWLifeHist", "Game with generations history?");
    F.chkWLifeHist->setLayoutDirection(Qt::RightToLeft); // the text left of the box
    auto* Switches = new QHBoxLayout;
    Switches->addWidget(F.chkWLifeSymmetry);
    Switches->addWidget(F.chkWLifeHist);

    auto* WeightGrid = new QGridLayout;
    for (int Number = 1; Number <= 9; ++Number) {
        const QString N = QString::number(Number);
        QSpinBox* Spin = NumberField("fldWeight" + N, "spnWeight" + N, -256, 256, F.fldWeight[Number - 1]);
        Spin->setToolTip(WeightHints[Number - 1]);
        Spin->setValue(Number == 5 ? 0 : 1);
        F.spnWeight[Number - 1] = Spin;
        WeightGrid->addWidget(Spin, (Number - 1) / 3, (Number - 1) % 3);
    }

    struct TSumNames {
        const char *List, *Label, *Add, *AddHint, *Del, *DelHint;
    };
    const TSumNames Names[2] = {
        {"lisWeightS", "Survivals", "cmdWeightAddS", "Add one surviving rule", "cmdWeightDelS",
         "Delete this surviving rule\nShift-click to clear all surviving rules"},
        {"lisWeightB", "Births", "cmdWeightAddB", "Add one birth rule", "cmdWeightDelB",
         "Delete this birth rule\nShift-click to clear all birth rules"}};
    auto* SumColumns = new QHBoxLayout;
    for (TfrmSettings::TSumList Which : {TfrmSettings::slSurvive, TfrmSettings::slBirth}) {
        const TSumNames& N = Names[Which];
        QListWidget* List = Named(new QListWidget, N.List);
        // Three columns of sums, filled top to bottom.
        List->setFlow(QListView::TopToBottom);
        List->setWrapping(true);
        List->setResizeMode(QListView::Adjust);
        F.lisWeight[Which] = List;
        F.cmdWeightAdd[Which] = Button(N.Add, "Add", N.AddHint);
        F.cmdWeightDel[Which] = Button(N.Del, "Del", N.DelHint);
        auto* Buttons = new QHBoxLayout;
        Buttons->addWidget(F.cmdWeightAdd[Which]);
        Buttons->addWidget(F.cmdWeightDel[Which]);
        auto* Column = new QVBoxLayout;
        Column->addWidget(new QLabel(N.Label));
        Column->addWidget(List);
        Column->addLayout(Buttons);
        SumColumns->addLayout(Column);
    }
    F.fldWRules = Named(new QLineEdit(F.pnlRulesWLife), "fldWRules");
    F.fldWRules->hide();

    auto* Column = new QVBoxLayout(F.pnlRulesWLife);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->addLayout(Switches);
    Column->addLayout(WeightGrid);
    Column->addLayout(SumColumns);
    F.pnlRulesWLife->hide();
    return F.pnlRulesWLife;
}

QWidget* FamousRulesGroup(TfrmSettings& F) {
    F.lisRules = Named(new QListWidget, "lisRules", "List of popular rules");
    F.memoRules = Named(new QPlainTextEdit, "memoRules", "Description of the current rule");
    F.memoRules->setReadOnly(true);
    F.memoRules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette Face = F.memoRules->palette();
    Face.setColor(QPalette::Base, Face.color(QPalette::Button));
    F.memoRules->setPalette(Face);
    auto* Group = new QGroupBox("Famous rules");
    auto* Column = new QVBoxLayout(Group);
    Column->addWidget(F.lisRules, 3);
    Column->addWidget(F.memoRules, 2);
    return Group;
}
} // namespace

void TfrmSettings::CreateRulesPage(QWidget* Page) {
    cmbGame = Named(new QComboBox, "cmbGame");
    QFont Bold = cmbGame->font();
    Bold.setBold(true);
    cmbGame->setFont(Bold);
    QPalette Maroon = cmbGame->palette();
    for (QPalette::ColorRole Role : {QPalette::Text, QPalette::ButtonText})
        Maroon.setColor(Role, QColor(128, 0, 0));
    cmbGame->setPalette(Maroon);
    pnlColorsCount = Named(new QWidget, "pnlColorsCount");
    spnColorsCount = NumberField("fldColorsCount", "spnColorsCount", 1, 8, fldColorsCount);
    spnColorsCount->setValue(2);
    auto* CountRow = new QHBoxLayout(pnlColorsCount);
    CountRow->setContentsMargins(0, 0, 0, 0);
    CountRow->addWidget(new QLabel("Count of states (colors):"));
    CountRow->addWidget(spnColorsCount);

    auto* Top = new QHBoxLayout;
    Top->addWidget(new QLabel("Game:"));
    Top->addWidget(cmbGame);
    Top->addStretch();
    Top->addWidget(pnlColorsCount);
    auto* Body = new QGridLayout;
    // Both rule panels share one place; at most one of them is shown.
    Body->addWidget(DigitPanel(*this), 0, 0);
    Body->addWidget(WeightedPanel(*this), 0, 0);
    Body->addWidget(FamousRulesGroup(*this), 0, 1);
    Body->setColumnStretch(1, 1);
    auto* PageLayout = new QVBoxLayout(Page);
    PageLayout->addLayout(Top);
    PageLayout->addLayout(Body);

    const struct {
        QPushButton* Button;
        const char *Name, *Caption, *Hint;
        void (TfrmSettings::*Handler)();
    } RuleButtons[] = {
        {cmdRandomRules, "cmdRandomRules", "&Random rules", "Random rules",
         &TfrmSettings::cmdRandomRulesClick},
        {cmdRuleSaveAs, "cmdRuleSaveAs", "&Save as...", "Save this user rule",
         &TfrmSettings::cmdRuleSaveAsClick},
        {cmdRuleEdit, "cmdRuleEdit", "&Edit...", "Edit user rule description",
         &TfrmSettings::cmdRuleEditClick},
        {cmdRuleDelete, "cmdRuleDelete", "&Delete", "Delete user rule", &TfrmSettings::cmdRuleDeleteClick},
    };
    for (const auto& B : RuleButtons) {
        Named(B.Button, B.Name, B.Hint)->setText(B.Caption);
        B.Button->setAutoDefault(false);
        connect(B.Button, &QPushButton::clicked, this, [this, Handler = B.Handler] { (this->*Handler)(); });
    }
    cmdRuleEdit->setEnabled(false);
    cmdRuleDelete->setEnabled(false);

    // The handlers, once every control stands: settings made while building tell nobody.
    // A game is chosen by the user; the page's loading selects one without the layout.
    connect(cmbGame, &QComboBox::activated, this, [this] { cmbGameChange(); });
    connect(spnColorsCount, &QSpinBox::valueChanged, this, [this] { fldColorsCountChange(); });
    for (auto* Boxes : {&chkRuleS, &chkRuleB})
        for (QCheckBox* Box : *Boxes)
            connect(Box, &QCheckBox::stateChanged, this, [this] { chkRuleClick(); });
    connect(chkWLifeHist, &QCheckBox::stateChanged, this, [this] { chkRuleClick(); });
    connect(fldRules, &QLineEdit::textChanged, this, [this] { fldRulesChange(); });
    connect(fldWRules, &QLineEdit::textChanged, this, [this] { fldWRulesChange(); });
    for (int Number = 1; Number <= 9; ++Number)
        connect(spnWeight[Number - 1], &QSpinBox::valueChanged, this,
                [this, Number] { fldWeightChange(Number); });
    for (TSumList Which : {slSurvive, slBirth}) {
        connect(cmdWeightAdd[Which], &QPushButton::clicked, this,
                [this, Which] { cmdWeightAddClick(Which); });
        connect(cmdWeightDel[Which], &QPushButton::clicked, this,
                [this, Which] { cmdWeightDelClick(Which); });
    }
    connect(lisRules, &QListWidget::currentRowChanged, this, [this] { lisRulesClick(true); });
    connect(lisRules, &QListWidget::itemClicked, this, [this] { lisRulesClick(true); });
    connect(lisRules, &QListWidget::itemDoubleClicked, this, [this] { lisRulesDblClick(); });
}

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
        const std::string Entry = Game == gtWeightedLife ? R.Name + "\t" + R.Kind + "\t" + R.Rule
                                                         : R.Rule + "\t" + R.Kind + "\t" + R.Name;
        lisRules->addItem(ToQt(Entry));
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
    SelectQuietly(lisRules, -1);
    lisRulesClick(false);
    if (!IsGame(Game)) return;
    const bool Weighted = Game == gtWeightedLife;
    const std::string Text = RuleTextOf(*this, Game);
    if (Weighted && Text.empty()) return;
    // A weighted text matches a catalogue text that goes on with more sums as well.
    const int32_t Count = std::min<int32_t>(FamousRuleCount[Game], lisRules->count());
    for (int32_t Place = 0; Place < Count; ++Place) {
        const std::string& Rule = FamousRules[Game][Place]->Rule;
        if (Weighted ? Rule.compare(0, Text.size(), Text) == 0 : Rule == Text) {
            SelectQuietly(lisRules, Place);
            lisRulesClick(false);
            return;
        }
    }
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
// empty ones; true when the dialog ended with Ok.
bool AskUserRule(TGameType Game, const std::string& Rule, const TFamousRule* From) {
    if (!frmUserRule) return false;
    TfrmUserRule& Dialog = *frmUserRule;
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

// The catalogue changed: the file is written at once, whatever the dialog does next.
void UserRulesChanged(TfrmSettings& F, TGameType Game) {
    Life->SaveUserRules();
    F.FillRuleList(Game);
    F.SelectMatchingRule();
}
} // namespace

void TfrmSettings::cmdRuleSaveAsClick() {
    const TGameType Game = ChosenGame(*this);
    if (!AskUserRule(Game, RuleTextOf(*this, Game), nullptr)) return;
    const TfrmUserRule& Dialog = *frmUserRule;
    Life->AddRule(Game, Dialog.RuleName, Dialog.Rule, Dialog.Kind, Dialog.Info, true);
    UserRulesChanged(*this, Game);
}

void TfrmSettings::cmdRuleEditClick() {
    const int Row = MarkedUserRule(*this);
    if (Row < 0) return;
    const TGameType Game = ChosenGame(*this);
    TFamousRule& R = *FamousRules[Game][Row];
    if (!AskUserRule(Game, RuleTextOf(*this, Game), &R)) return;
    // The rule text of the entry stays as it is.
    R.Kind = frmUserRule->Kind;
    R.Name = frmUserRule->RuleName;
    R.Info = frmUserRule->Info;
    UserRulesChanged(*this, Game);
}

void TfrmSettings::cmdRuleDeleteClick() {
    const int Row = MarkedUserRule(*this);
    if (Row < 0) return;
    if (ShowMessageBox("Are you sure?", "Tessra", TMsgIcon::Question, TMsgButtons::YesNo) != TMsgResult::Yes)
        return;
    Life->DeleteRule(ChosenGame(*this), Row);
    UserRulesChanged(*this, ChosenGame(*this));
}
