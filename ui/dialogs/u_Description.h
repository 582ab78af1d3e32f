// The pattern description dialog: the description lines of the pattern to read
// and edit, and a few figures of the board.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TfrmDescription : public QDialog {
  public:
    explicit TfrmDescription(QWidget* Parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QLabel* fldFile = nullptr;
    QLabel* fldUniv = nullptr;
    QLabel* fldCells = nullptr;
    QLabel* lblStates = nullptr;
    QWidget* pnlButtons = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCancel = nullptr;

    void FormActivate(); // at each showing
    void cmdOkClick();
    void cmdHelpClick();
    void pnlButtonsResize();

  protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

extern TfrmDescription* frmDescription;
