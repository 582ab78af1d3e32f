/*
 * Sets up the move dialog's name and title; frmMove starts null.
 */
#include "u_Move.h"

TfrmMove* frmMove = nullptr;

TfrmMove::TfrmMove(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmMove");
    setWindowTitle("Move the pattern");
}
