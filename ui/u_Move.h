// The move dialog: a step and buttons that move the pattern.
#pragma once

#include <QDialog>

class TfrmMove : public QDialog {
  public:
    explicit TfrmMove(QWidget* Parent = nullptr);
};

extern TfrmMove* frmMove;
