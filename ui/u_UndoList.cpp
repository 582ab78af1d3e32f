/*
 * Sets up the undo dialog's name and title; frmUndo starts null.
 */
#include "u_UndoList.h"

TfrmUndo* frmUndo = nullptr;

TfrmUndo::TfrmUndo(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmUndo");
    setWindowTitle("Undo - select the cycle");
}
