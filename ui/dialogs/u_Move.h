// The move dialog: a step and five buttons that ask the board to move the
// pattern. The main window keeps its opener disabled, as moving the whole
// pattern is not built (TBoard::MovePattern leaves the cells where they are).
#pragma once

#include <QDialog>

#include <cstdint>

class QPushButton;
class QSpinBox;
class QToolButton;

// The step, kept between showings; changed only by Ok.
extern int32_t MoveStep;

class TfrmMove : public QDialog {
  public:
    explicit TfrmMove(QWidget* Parent = nullptr); // FormCreate

    QToolButton* btnUp = nullptr;
    QToolButton* btnLeft = nullptr;
    QToolButton* btnCenter = nullptr;
    QToolButton* btnRight = nullptr;
    QToolButton* btnDown = nullptr;
    QSpinBox* spnStep = nullptr; // with its number field fldStep
    QPushButton* btnOk = nullptr;

    void FormActivate();
    void btnOkClick();
    void btnCenterClick();
    void MoveBy(int32_t DX, int32_t DY); // the four arrows, in steps

  protected:
    void showEvent(QShowEvent* Event) override;
};

extern TfrmMove* frmMove;
