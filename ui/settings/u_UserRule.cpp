#include "u_UserRule.h"

#include "ByteText.h"
#include "MessageBox.h"
#include "u_Help.h"
#include "u_Life.h"
#include "u_MainServices.h"
#include "u_TextFile.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmUserRule* frmUserRule = nullptr;

namespace {
QPushButton* DialogButton(QWidget* Parent, const char* Name, const char* Caption) {
    auto* Button = new QPushButton(Caption, Parent);
    Button->setObjectName(Name);
    // No button is the default one, so Enter in a field does not end the dialog.
    Button->setAutoDefault(false);
    Button->setDefault(false);
    return Button;
}
} // namespace

TfrmUserRule::TfrmUserRule(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmUserRule");
    setWindowTitle("User rule");
    setModal(true);
    // Its caller, the settings dialog, stays on top of the program's windows.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    fldGame = new QLineEdit(this);
    fldGame->setObjectName("fldGame");
    fldGame->setEnabled(false);
    fldRule = new QLineEdit(this);
    fldRule->setObjectName("fldRule");
    fldRule->setEnabled(false);
    fldName = new QLineEdit(this);
    fldName->setObjectName("fldName");
    cmbKind = new QComboBox(this);
    cmbKind->setObjectName("cmbKind");
    cmbKind->setEditable(true);
    // Typed kinds are taken as they stand, never added to the list.
    cmbKind->setInsertPolicy(QComboBox::NoInsert);
    memoRules = new QPlainTextEdit(this);
    memoRules->setObjectName("memoRules");
    memoRules->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoRules->setTabChangesFocus(true);

    cmdOk = DialogButton(this, "cmdOk", "&Ok");
    QFont Bold = cmdOk->font();
    Bold.setBold(true);
    cmdOk->setFont(Bold);
    cmdHelp = DialogButton(this, "cmdHelp", "&Help");
    cmdCancel = DialogButton(this, "cmdCancel", "Cancel");
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOkClick(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelpClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });

    auto* Fields = new QFormLayout;
    Fields->addRow("Game:", fldGame);
    Fields->addRow("Rule:", fldRule);
    Fields->addRow("Rule name:", fldName);
    Fields->addRow("Rule character", cmbKind);
    Fields->addRow("Description", memoRules);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    for (QPushButton* Button : {cmdOk, cmdHelp, cmdCancel})
        Buttons->addWidget(Button);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Fields);
    Layout->addLayout(Buttons);
    resize(424, 306);

    cmbKind->clear();
    cmbKind->addItems({"Chaotic", "Exploding", "Collapsing", "Stable"});
}

// Each showing starts from the exchange fields; a message box over the dialog is no new showing.
void TfrmUserRule::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (!Event->spontaneous()) FormActivate();
}

void TfrmUserRule::FormActivate() {
    fldGame->setText(TextOfBytes(TLife::GameName(Game)));
    fldRule->setText(TextOfBytes(Rule));
    fldName->setText(TextOfBytes(RuleName));
    cmbKind->setEditText(TextOfBytes(Kind));
    memoRules->setPlainText(TextOfBytes(Info).replace("\r\n", "\n"));
    Accepted = false;
}

// The texts go back the way the caller's were read, so that an old single-byte text
// left as it was is stored as it was.
void TfrmUserRule::cmdOkClick() {
    const std::string Name = Trim(BytesOfText(fldName->text(), RuleName));
    if (Name.empty()) {
        ShowMessageBox("The rule name cannot be left empty!", "Tessra", TMsgIcon::Warning, TMsgButtons::Ok);
        return;
    }
    Accepted = true;
    RuleName = Name;
    Kind = Trim(BytesOfText(cmbKind->currentText(), Kind));
    Info = Trim(BytesOfText(memoRules->toPlainText().replace("\n", "\r\n"), Info));
    if (Kind.empty()) Kind = "???";
    if (Info.empty()) Info = "???";
    accept();
}

void TfrmUserRule::cmdCancelClick() {
    Accepted = false;
    reject();
}

void TfrmUserRule::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape)
        cmdCancelClick();
    else
        QDialog::keyPressEvent(Event);
}

void TfrmUserRule::cmdHelpClick() {
    ShowHelpTopic(MainForm().PgmDir(), "ID_SETTINGS_RULES");
}
