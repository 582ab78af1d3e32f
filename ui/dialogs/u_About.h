// The about box: the product name, the full version and the two links.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TVersionView;

class TfrmAbout : public QDialog {
  public:
    explicit TfrmAbout(QWidget* Parent = nullptr); // FormCreate

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* lblVsn = nullptr;
    TVersionView* lblVsnVsn = nullptr; // the full version, hidden
    QPlainTextEdit* memThanks = nullptr;
    QLabel* lblE_mail = nullptr;
    QLabel* lblHttp = nullptr;
    QPushButton* OKButton = nullptr;

    void lblE_mailClick();
    void lblHttpClick();

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

extern TfrmAbout* frmAbout;
