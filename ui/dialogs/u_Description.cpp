#include "u_Description.h"

#include "ByteText.h"
#include "u_Board.h"
#include "u_Help.h"
#include "u_MainGlobals.h"
#include "u_MainServices.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

TfrmDescription* frmDescription = nullptr;

namespace {
// Description lines are bytes as the pattern file had them, each line shown with the
// characters of its bytes. Every line ends with a line break, as in a memo; so an
// empty last line is kept too.
QString ShownText(const std::vector<std::string>& Lines) {
    QString Text;
    for (const std::string& Line : Lines)
        Text += TextOfBytes(Line) + '\n';
    return Text;
}

QLabel* Figure(const char* Name, const char* Text, QWidget* Parent) {
    auto* Label = new QLabel(Text, Parent);
    Label->setObjectName(Name);
    Label->setStyleSheet("color: #800000;");
    return Label;
}
} // namespace

TfrmDescription::TfrmDescription(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmDescription");
    setWindowTitle("Tessra ;-)");
    setSizeGripEnabled(true);
    resize(480, 415);

    auto* Prompt = new QLabel("Read / enter notes describing this pattern:", this);
    Prompt->setFixedHeight(25);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on, as in the user rule dialog, instead of typing a tab.
    Memo1->setTabChangesFocus(true);

    auto* Figures = new QFrame(this);
    Figures->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Figures->setFixedHeight(74);
    fldFile = Figure("fldFile", "File:", Figures);
    fldUniv = Figure("fldUniv", "Univ. size:", Figures);
    fldCells = Figure("fldCells", "Cells:", Figures);
    lblStates = Figure("lblStates", "States:", Figures);
    auto* Lines = new QVBoxLayout(Figures);
    Lines->setContentsMargins(6, 2, 6, 2);
    Lines->setSpacing(0);
    for (QLabel* Label : {fldFile, fldUniv, fldCells, lblStates})
        Lines->addWidget(Label);

    // The buttons are placed by hand, Help in the middle (pnlButtonsResize).
    pnlButtons = new QWidget(this);
    pnlButtons->setObjectName("pnlButtons");
    pnlButtons->setFixedHeight(28);
    auto Button = [this](const char* Name, const char* Caption) {
        auto* B = new QPushButton(Caption, pnlButtons);
        B->setObjectName(Name);
        B->setGeometry(0, 2, 75, 25);
        return B;
    };
    cmdOk = Button("cmdOk", "&Ok");
    QFont Bold = cmdOk->font();
    Bold.setBold(true);
    cmdOk->setFont(Bold);
    cmdHelp = Button("cmdHelp", "&Help");
    cmdCancel = Button("cmdCancel", "&Cancel");
    connect(cmdOk, &QPushButton::clicked, this, &TfrmDescription::cmdOkClick);
    connect(cmdHelp, &QPushButton::clicked, this, &TfrmDescription::cmdHelpClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    pnlButtons->installEventFilter(this);

    auto* Outer = new QVBoxLayout(this);
    Outer->setContentsMargins(4, 0, 4, 4);
    Outer->setSpacing(2);
    Outer->addWidget(Prompt);
    Outer->addWidget(Memo1, 1);
    Outer->addWidget(Figures);
    Outer->addWidget(pnlButtons);
}

void TfrmDescription::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    FormActivate();
}

void TfrmDescription::FormActivate() {
    Memo1->setPlainText(ShownText(DescriptionLines));

    Board->UpdateMaxPopulation();
    const TRect R = Board->PatternRect();
    fldFile->setText(QString::fromStdString("File: " + MainForm().FileName()));
    // An empty board has no extent to show.
    fldUniv->setText(R.Left > R.Right
                         ? QString("Inhabited universe size: 0 x 0")
                         : "Inhabited universe size: " +
                               QString::asprintf("%d x %d", R.Right - R.Left + 1, R.Bottom - R.Top + 1) +
                               QString::asprintf("  (%d,%d)-(%d,%d)", R.Left, R.Top, R.Right, R.Bottom));
    fldCells->setText(QString("Generation %1.  Cells: %2.  Maximum was %3 cell(s) in generation %4")
                          .arg(CycleNumber)
                          .arg(Board->Population)
                          .arg(Board->MaxPopulation)
                          .arg(Board->MaxPopulationGen));
    QString States = "States: ";
    for (TCellState State = 1; State <= 7; ++State)
        States += QString("%1:%2,  ").arg(State).arg(Board->StateCounts[State]);
    lblStates->setText(States + QString("8:%1").arg(Board->StateCounts[8]));
}

// Ok marks the pattern modified, edited or not. A description left as it was keeps
// its bytes; an edited one is written the way the old one was read.
void TfrmDescription::cmdOkClick() {
    const QString Text = Memo1->toPlainText();
    if (Text != ShownText(DescriptionLines)) {
        std::string ReadFrom;
        for (const std::string& Line : DescriptionLines)
            ReadFrom += Line + '\n';
        QStringList Lines = Text.split('\n');
        if (Lines.back().isEmpty()) Lines.removeLast(); // the break that ends the last line
        DescriptionLines.clear();
        for (const QString& Line : Lines)
            DescriptionLines.push_back(BytesOfText(Line, ReadFrom));
    }
    PatternModified = true;
    MainForm().ShowFormCaption();
    MainForm().ShowDescriptionHint();
    accept();
}

void TfrmDescription::cmdHelpClick() {
    ShowHelpTopic(MainForm().PgmDir(), "ID_PTT_EXPLORING");
}

void TfrmDescription::pnlButtonsResize() {
    cmdHelp->move(pnlButtons->width() / 2 - cmdHelp->width() / 2, cmdHelp->y());
    cmdOk->move(cmdHelp->x() - cmdOk->width() - 10, cmdOk->y());
    cmdCancel->move(cmdHelp->x() + cmdHelp->width() + 10, cmdCancel->y());
}

bool TfrmDescription::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == pnlButtons && Event->type() == QEvent::Resize) pnlButtonsResize();
    return QDialog::eventFilter(Watched, Event);
}
