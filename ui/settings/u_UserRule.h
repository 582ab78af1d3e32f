// The user rule dialog: name, kind and description of a rule of the user. It shows
// the rule's game and text and changes nothing itself: the caller sets the exchange
// fields, shows the dialog modally and, when Accepted, reads the texts back.
#pragma once

#include "u_Types.h"

#include <QDialog>

#include <string>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmUserRule : public QDialog {
  public:
    explicit TfrmUserRule(QWidget* Parent = nullptr); // FormCreate

    // --- Exchange fields ---
    TGameType Game = 0;
    std::string Rule;     // shown, never changed
    std::string RuleName; // replaced on Ok
    std::string Kind;     // replaced on Ok
    std::string Info;     // lines separated by CR LF; replaced on Ok
    bool Accepted = false;

    QLineEdit* fldGame = nullptr;
    QLineEdit* fldRule = nullptr;
    QLineEdit* fldName = nullptr;
    QComboBox* cmbKind = nullptr;
    QPlainTextEdit* memoRules = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCancel = nullptr;

    void FormActivate();
    void cmdOkClick();
    void cmdCancelClick();
    void cmdHelpClick();

  protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override; // FormKeyPress
};

extern TfrmUserRule* frmUserRule;
