/*
 * Builds the about box once in its constructor and opens the mail or home page address when its
 * label is clicked. The version text is read a single time from a hidden TVersionView and copied,
 * with a letter added, into the label the user sees. The two links are plain labels: the dialog
 * installs itself as their event filter, and eventFilter turns a left button release into a call
 * of the matching click method, which passes a QUrl to OpenAddress.
 */
#include "u_About.h"

#include "VerView.h"
#include "u_Globals.h"
#include "u_Icons.h"
#include "u_Launcher.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TfrmAbout* frmAbout = nullptr;

namespace {
constexpr const char* Thanks = "Thanks to everyone who tried the early versions, sent patterns and rules, "
                               "and told us what was missing or wrong.\n\n"
                               "The rule catalogue gathers rules that enthusiasts of cellular automata have "
                               "found and named over many years.";
constexpr const char* AuthorLine = "Written by the Tessra developers.";
constexpr const char* MakerNotice = "Copyright Quenta.";

// Only makes a label look like a link, with the address itself as its text. A QLabel has no
// clicked signal, so the result does nothing on a click until the caller installs the event filter
// on it.
QLabel* Link(const char* Name, const char* Address, QWidget* Parent) {
    auto* Label = new QLabel(Address, Parent);
    Label->setObjectName(Name);
    Label->setStyleSheet("color: blue; text-decoration: underline;");
    Label->setCursor(Qt::PointingHandCursor);
    return Label;
}
} // namespace

TfrmAbout::TfrmAbout(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmAbout");
    setWindowTitle("Tessra ;-)");
    setFixedSize(391, 313);

    // Widgets are parented to the dialog or to this frame, and Qt deletes children with their
    // parent, so no destructor is needed.
    auto* Frame = new QFrame(this);
    Frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ProgramIcon = new QLabel(Frame);
    ProgramIcon->setObjectName("ProgramIcon");
    ProgramIcon->setPixmap(MakeIcon("Program").pixmap(32, 32));
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProductName = new QLabel("Tessra", Frame);
    ProductName->setObjectName("ProductName");
    QFont Bold = ProductName->font();
    Bold.setBold(true);
    Bold.setPixelSize(16);
    ProductName->setFont(Bold);
    ProductName->setStyleSheet("color: #800000;");
    lblVsnVsn = new TVersionView(icVersion, false, Frame);
    lblVsnVsn->setObjectName("lblVsnVsn");
    // A child created before its parent is first shown would appear along with it, so it is hidden
    // explicitly; it is in no layout either and takes up no room.
    lblVsnVsn->hide();
    lblVsn = new QLabel(Frame);
    lblVsn->setObjectName("lblVsn");
    // Set once: the version does not change while the program runs.
    lblVsn->setText(QString::fromStdString(lblVsnVsn->GetLabelText() + "a"));
    memThanks = new QPlainTextEdit(Thanks, Frame);
    memThanks->setObjectName("memThanks");
    memThanks->setReadOnly(true);
    memThanks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblE_mail = Link("lblE_mail", EMailAddress, Frame);
    lblHttp = Link("lblHttp", HomePageAddress, Frame);
    for (QLabel* Label : {lblE_mail, lblHttp})
        Label->installEventFilter(this);

    auto* Title = new QHBoxLayout;
    Title->addWidget(ProgramIcon);
    Title->addWidget(ProductName);
    Title->addStretch();
    Title->addWidget(new QLabel("v.", Frame));
    Title->addWidget(lblVsn);
    auto* Links = new QGridLayout;
    Links->addWidget(new QLabel("e-mail:", Frame), 0, 0);
    Links->addWidget(lblE_mail, 0, 1);
    Links->addWidget(new QLabel("Home page:", Frame), 1, 0);
    Links->addWidget(lblHttp, 1, 1);
    Links->setColumnStretch(1, 1);
    auto* Inside = new QVBoxLayout(Frame);
    Inside->addLayout(Title);
    // The stretch factor gives the thanks text the height that the other rows leave over.
    Inside->addWidget(memThanks, 1);
    Inside->addWidget(new QLabel(AuthorLine, Frame));
    Inside->addWidget(new QLabel(MakerNotice, Frame));
    Inside->addLayout(Links);

    OKButton = new QPushButton("&Ok", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(OKButton);
    Buttons->addStretch();
    auto* Outer = new QVBoxLayout(this);
    Outer->addWidget(Frame, 1);
    Outer->addLayout(Buttons);
}

void TfrmAbout::lblE_mailClick() {
    // The address is kept bare because the label shows it as it is; the scheme is added only here.
    OpenAddress(QUrl(QString("mailto:") + EMailAddress));
}

void TfrmAbout::lblHttpClick() {
    OpenAddress(QUrl(HomePageAddress));
}

bool TfrmAbout::eventFilter(QObject* Watched, QEvent* Event) {
    // The type test must come first: the cast to QMouseEvent is valid only for mouse events, and
    // the filter sees every event of both labels.
    if (Event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
        if (Watched == lblE_mail) lblE_mailClick();
        if (Watched == lblHttp) lblHttpClick();
    }
    // The event is handed on even after a click was handled, so the label still gets its normal
    // processing.
    return QDialog::eventFilter(Watched, Event);
}
