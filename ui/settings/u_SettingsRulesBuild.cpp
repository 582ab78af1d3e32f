// The settings dialog's Rules page: its controls. The handlers are connected once
// every control stands, so nothing set while building tells anyone.
#include "u_Settings.h"

#include "u_SettingsControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <tuple>

using namespace SettingsControls;

namespace {
// Returns the control it was given, with its own type kept, so that creating, naming and storing
// it fit in one expression. Without a Hint the tool tip is left alone.
template <class T> T* Named(T* Control, const QString& Name, const char* Hint = nullptr) {
    Control->setObjectName(Name);
    if (Hint) Control->setToolTip(Hint);
    return Control;
}

// In reading order from the top left, so that Number - 1 finds the hint of weight Number; entry 4
// is the cell itself.
const char* const WeightHints[9] = {
    "Weight of left top neighbour",    "Weight of top neighbour",    "Weight of right top neighbour",
    "Weight of left neighbour",        "Self weight neighbour",      "Weight of right neighbour",
    "Weight of left bottom neighbour", "Weight of bottom neighbour", "Weight of right bottom neighbour"};

// Fills the form's fields and returns the panel without a parent; the page's layout takes it over
// later. The group boxes get their parent in the same way, from the column layout below.
QWidget* DigitPanel(TfrmSettings& F) {
    F.pnlRulesLife = Named(new QWidget, "pnlRulesLife");
    F.grpRulesS = Named(new QGroupBox("Survivals"), "grpRulesS");
    F.grpRulesB = Named(new QGroupBox("Births"), "grpRulesB");
    // The tuples hold pointers to the form's arrays, so the boxes made in the loop land in
    // chkRuleS and chkRuleB themselves and not in copies.
    for (auto [Boxes, Group, Prefix] : {std::tuple{&F.chkRuleS, F.grpRulesS, "chkRuleS"},
                                        std::tuple{&F.chkRuleB, F.grpRulesB, "chkRuleB"}}) {
        auto* Grid = new QGridLayout(Group);
        for (int Digit = 0; Digit <= 9; ++Digit) {
            const QString Caption = QString::number(Digit);
            (*Boxes)[Digit] = Named(new QCheckBox(Caption), Prefix + Caption);
            // Two rows of five: digit 7 goes to row 7 / 5 = 1, column 7 % 5 = 2.
            Grid->addWidget((*Boxes)[Digit], Digit / 5, Digit % 5);
        }
    }
    // Grey at first, a state no click produces: the first change makes a plain box of it.
    for (QCheckBox* Box : {F.chkRuleS[9], F.chkRuleB[0], F.chkRuleB[9]}) {
        // Setting the partial state also switches the box to three states, which is why the
        // handler below has to take that back.
        Box->setCheckState(Qt::PartiallyChecked);
        Box->setEnabled(false);
        // The first checked or unchecked state ends the three-state mode; later calls change
        // nothing more. The box is its own context object, so the connection goes when the box
        // does.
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
    // Spare height collects under the groups instead of stretching them.
    Column->addStretch();
    return F.pnlRulesLife;
}

// Builds the weights, the two lists of sums and a hidden text field, and returns the panel hidden.
// As in DigitPanel, the controls are kept in the form's fields and no handler is connected yet.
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
        // The texts from qPrintable live only until the end of this statement, so the names must
        // be used up within the call.
        QSpinBox* Spin = NumberField(qPrintable("fldWeight" + N), qPrintable("spnWeight" + N), -256, 256, 1,
                                     F.fldWeight[Number - 1]);
        Spin->setToolTip(WeightHints[Number - 1]);
        // Starts with each of the eight neighbours counting once and the cell itself, number 5,
        // not at all.
        Spin->setValue(Number == 5 ? 0 : 1);
        Spin->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        F.spnWeight[Number - 1] = Spin;
        // Weight 6 goes to row 5 / 3 = 1, column 5 % 3 = 2, right of the centre, as its hint says.
        // Position, hint and array index all derive from Number and must stay in step.
        WeightGrid->addWidget(Spin, (Number - 1) / 3, (Number - 1) % 3);
    }

    struct TSumNames {
        const char *List, *Label, *Add, *AddHint, *Del, *DelHint;
    };
    // Indexed directly by TSumList, so the survivals must stand at the value of slSurvive and the
    // births at that of slBirth.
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
        // Wrapping starts a new column when the height is used up; the Adjust mode below lays the
        // columns out again whenever the list changes size.
        List->setWrapping(true);
        List->setResizeMode(QListView::Adjust);
        List->setMaximumWidth(110);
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
    // This field is in no layout, so the panel is given as its parent here to own it. Though
    // hidden, it still reports text changes, and CreateRulesPage connects them to fldWRulesChange.
    F.fldWRules = Named(new QLineEdit(F.pnlRulesWLife), "fldWRules");
    F.fldWRules->hide();

    auto* Column = new QVBoxLayout(F.pnlRulesWLife);
    Column->setContentsMargins(0, 0, 0, 0);
    Column->addLayout(Switches);
    Column->addLayout(WeightGrid);
    Column->addLayout(SumColumns);
    // An explicit hide lasts when the page is shown, so the digit panel alone fills the shared
    // place until the panels are switched.
    F.pnlRulesWLife->hide();
    return F.pnlRulesWLife;
}

// The entries of the famous rules list are fields joined by tabs. Its tab stops stand
// every 55 quarters of the font's average character width, as list boxes count them,
// so that the long rule texts and kinds still end before the next field.
class TTabStopDelegate : public QStyledItemDelegate {
  public:
    static constexpr int TabStops = 55;
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws in two passes: the style paints the item with its text taken out, then the text is
    // drawn over it with our own tab stops. The caller's option is const, so all changes go into a
    // copy.
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        QStyleOptionViewItem Item = Option;
        // Fills in the text, font and palette of this entry; the text can be read and cleared only
        // after it.
        initStyleOption(&Item, Index);
        const QString Text = Item.text;
        Item.text.clear(); // the style draws the ground, the selection and the focus frame
        // An option may come without a widget; the application's style then stands in.
        const QStyle* Style = Item.widget ? Item.widget->style() : QApplication::style();
        Style->drawControl(QStyle::CE_ItemViewItem, &Item, Painter, Item.widget);
        QTextOption Layout(Qt::AlignLeft | Qt::AlignVCenter);
        Layout.setWrapMode(QTextOption::NoWrap);
        Layout.setTabStopDistance(TabDistance(Item.font));
        // Disabled is tested first, so a disabled entry looks disabled in an active window too.
        // The group and the selected state together pick the pen colour that goes with the ground
        // the style has drawn.
        const QPalette::ColorGroup Group = !(Item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : Item.state & QStyle::State_Active   ? QPalette::Active
                                                                                 : QPalette::Inactive;
        // The view goes on using this painter for other entries, so the font and pen set here must
        // not outlast the call.
        Painter->save();
        Painter->setFont(Item.font);
        Painter->setPen(Item.palette.color(
            Group, Item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        Painter->drawText(QRectF(TextRect(Item)), Text, Layout);
        Painter->restore();
    }

    // The base class gives the height. Its width is replaced by that of the text with tabs
    // expanded at the distance paint uses, plus the margin on both sides; otherwise the list would
    // reckon with the wrong width for scrolling.
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        QStyleOptionViewItem Item = Option;
        initStyleOption(&Item, Index);
        // Takes the untouched Option, as the base class fills in its own copy.
        QSize Size = QStyledItemDelegate::sizeHint(Option, Index);
        const int Distance = qRound(TabDistance(Item.font));
        Size.setWidth(QFontMetrics(Item.font).size(Qt::TextExpandTabs, Item.text, Distance).width() +
                      2 * TextMargin(Item));
        return Size;
    }

  private:
    // The average width of the letters, as dialog units take it.
    static qreal TabDistance(const QFont& Font) {
        const QString Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        // The division is done in floating point, so no fraction is lost. If the 52 letters take
        // 364 pixels, the average is 7 and the stops stand 7 * 55 / 4 = 96.25 pixels apart;
        // sizeHint rounds this to 96.
        return QFontMetricsF(Font).horizontalAdvance(Letters) / Letters.size() * TabStops / 4;
    }
    static int TextMargin(const QStyleOptionViewItem& Item) {
        const QStyle* Style = Item.widget ? Item.widget->style() : QApplication::style();
        // Used by both TextRect and sizeHint, so that the width asked for and the width drawn in
        // agree.
        return Style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Item.widget) + 1;
    }
    static QRect TextRect(const QStyleOptionViewItem& Item) {
        const int Margin = TextMargin(Item);
        return Item.rect.adjusted(Margin, 0, -Margin, 0);
    }
};

// Builds the list of rules with the description below it. Both start empty here.
QWidget* FamousRulesGroup(TfrmSettings& F) {
    F.lisRules = Named(new QListWidget, "lisRules", "List of popular rules");
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it.
    F.lisRules->setItemDelegate(new TTabStopDelegate(F.lisRules));
    F.memoRules = Named(new QPlainTextEdit, "memoRules", "Description of the current rule");
    F.memoRules->setReadOnly(true);
    F.memoRules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette Face = F.memoRules->palette();
    // Gives the read-only text the ground colour of a button, so that it does not look like a
    // field to type in.
    Face.setColor(QPalette::Base, Face.color(QPalette::Button));
    F.memoRules->setPalette(Face);
    auto* Group = new QGroupBox("Famous rules");
    auto* Column = new QVBoxLayout(Group);
    // Of the height to share out, the list gets three parts and the description two.
    Column->addWidget(F.lisRules, 3);
    Column->addWidget(F.memoRules, 2);
    return Group;
}
} // namespace

// Lays out the page, then connects it. The four rule buttons must exist before the call, since
// they are connected and two of them disabled here. Call it once per form: a second call would
// build a second set of controls and connect those buttons twice.
void TfrmSettings::CreateRulesPage(QWidget* Page) {
    cmbGame = Named(new QComboBox, "cmbGame");
    // No games are entered here; the box takes its width from the entries it gets later.
    cmbGame->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QFont Bold = cmbGame->font();
    Bold.setBold(true);
    cmbGame->setFont(Bold);
    QPalette Maroon = cmbGame->palette();
    // Styles differ in which of the two roles colours a combo box's text, so both are set.
    for (QPalette::ColorRole Role : {QPalette::Text, QPalette::ButtonText})
        Maroon.setColor(Role, QColor(128, 0, 0));
    cmbGame->setPalette(Maroon);
    // With a panel of their own, the label and the field can be shown or hidden as one.
    pnlColorsCount = Named(new QWidget, "pnlColorsCount");
    spnColorsCount = NumberField("fldColorsCount", "spnColorsCount", 1, 8, 1, fldColorsCount);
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
    // Extra width goes to the famous rules; the rule panels keep to what they need.
    Body->setColumnStretch(1, 1);
    // Installing the layouts on Page makes it the parent of the controls placed in them, which had
    // none until now.
    auto* PageLayout = new QVBoxLayout(Page);
    PageLayout->addLayout(Top);
    PageLayout->addLayout(Body);

    // The frame holds the four rule buttons; the page gives them their work.
    connect(cmdRandomRules, &QPushButton::clicked, this, [this] { cmdRandomRulesClick(); });
    connect(cmdRuleSaveAs, &QPushButton::clicked, this, [this] { cmdRuleSaveAsClick(); });
    connect(cmdRuleEdit, &QPushButton::clicked, this, [this] { cmdRuleEditClick(); });
    connect(cmdRuleDelete, &QPushButton::clicked, this, [this] { cmdRuleDeleteClick(); });
    // Edit and Delete wait until other code enables them; the other two buttons are left as they
    // are.
    cmdRuleEdit->setEnabled(false);
    cmdRuleDelete->setEnabled(false);

    // The handlers, once every control stands: settings made while building tell nobody.
    // A game is chosen by the user; the page's loading selects one without the layout.
    connect(cmbGame, &QComboBox::activated, this, [this] { cmbGameChange(); });
    // Unlike activated above, valueChanged, stateChanged and textChanged also fire when code sets
    // a control. From here on, filling the page runs these handlers.
    connect(spnColorsCount, &QSpinBox::valueChanged, this, [this] { fldColorsCountChange(); });
    for (auto* Boxes : {&chkRuleS, &chkRuleB})
        for (QCheckBox* Box : *Boxes)
            connect(Box, &QCheckBox::stateChanged, this, [this] { chkRuleClick(); });
    // The history switch shares the handler of the digit boxes, which is not told which box has
    // changed.
    connect(chkWLifeHist, &QCheckBox::stateChanged, this, [this] { chkRuleClick(); });
    connect(fldRules, &QLineEdit::textChanged, this, [this] { fldRulesChange(); });
    connect(fldWRules, &QLineEdit::textChanged, this, [this] { fldWRulesChange(); });
    // The handler gets the number from 1 to 9, while the array counts from 0. Number is captured
    // by value, as the loop variable is gone when the signal comes.
    for (int Number = 1; Number <= 9; ++Number)
        connect(spnWeight[Number - 1], &QSpinBox::valueChanged, this,
                [this, Number] { fldWeightChange(Number); });
    for (TSumList Which : {slSurvive, slBirth}) {
        connect(cmdWeightAdd[Which], &QPushButton::clicked, this,
                [this, Which] { cmdWeightAddClick(Which); });
        connect(cmdWeightDel[Which], &QPushButton::clicked, this,
                [this, Which] { cmdWeightDelClick(Which); });
    }
    // Clicking the row that is already current changes no row, so itemClicked is needed as well. A
    // click on another row raises both signals, and lisRulesClick must bear running twice.
    connect(lisRules, &QListWidget::currentRowChanged, this, [this] { lisRulesClick(true); });
    connect(lisRules, &QListWidget::itemClicked, this, [this] { lisRulesClick(true); });
    // The first click of a double click has already gone through lisRulesClick when this comes.
    connect(lisRules, &QListWidget::itemDoubleClicked, this, [this] { lisRulesDblClick(); });
}
