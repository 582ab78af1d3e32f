// The hidden test form: timings of the engine primitives and a few drawing and file checks.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TfrmTest : public QDialog {
  public:
    explicit TfrmTest(QWidget* Parent = nullptr);
    // Shows the form beside the main window, not modal: the hidden "Beta tests..." command.
    void Execute();

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QLabel* lblMinMaxUse = nullptr;
    QLabel* lblMinMaxBlob = nullptr;
    QLabel* lblChangedCells = nullptr;
    QPlainTextEdit* fldRules = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QLabel*, 4> Labels{}; // Label1 to Label4
    QPushButton* btnOk = nullptr;

    void FormActivate(); // the Parameters page
    void btnOkClick();
    // The Results labels for a loop run Loops times between the clock readings T1 and T2.
    void ShowResults(int32_t T1, int32_t T2, int32_t Loops);

    // Speed tests
    void btnRedrawClick();
    void btnCleanBoardClick();
    void UpdateSttBarClick();
    void cmdGetCellClick();
    void cmdSetCellClick();
    void btnRefreshSttBarClick();
    void cmdCleanExtBlobClick();
    void cmdCopyExtBlobClick();
    void cmdBlobCanChangeClick();
    void cmdForAllBlobsClick();
    void cmdBuildTransStrClick();
    void cmdForAllCellsClick();
    // Other tests
    void btnDrawLifeLinesClick();
    void drwXOR2RtgClick();
    void drwXOR1RtgClick();
    void cmdReplClick();
    void cmdSaveUserRulesClick();

  protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

  private:
    // Reads the clock around Body and shows the figures when Body says so.
    void Timed(int32_t Loops, const std::function<bool()>& Body);
    QWidget* Page(const char* Name, const char* Caption);
};

extern TfrmTest* frmTest;
