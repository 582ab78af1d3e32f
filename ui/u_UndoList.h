// The undo list dialog: every snapshot of the history, to go back to one.
#pragma once

#include <QDialog>

class TfrmUndo : public QDialog {
  public:
    explicit TfrmUndo(QWidget* Parent = nullptr);
};

extern TfrmUndo* frmUndo;
