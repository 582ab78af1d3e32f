// The undo list dialog: every snapshot of the history, to go back to one.
#pragma once

#include "u_Undo.h"

#include <QDialog>
#include <QIcon>

#include <array>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;

// The columns of lvUndo.
enum TUndoColumn : int { ucEvent = 0, ucPattern, ucCycle, ucCells, ucPlace, UndoColumnCount };

class TfrmUndo : public QDialog {
  public:
    explicit TfrmUndo(QWidget* Parent = nullptr); // FormCreate
    // Shows the dialog modally: the main window's Undo to cycle command.
    void Execute();

    QLabel* Label1 = nullptr;
    QLabel* lblTest = nullptr;
    QTableWidget* lvUndo = nullptr;
    QPushButton* btnGoTo = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCancel = nullptr;
    std::array<QIcon, UndoEventCount> imgLisImages; // [event]

    void FormActivate(); // fills the list
    void lvUndoClick();
    void lvUndoDblClick();
    void btnGoToClick();
    void cmdCancelClick();
    void cmdHelpClick();
    void lblTestClick();

  protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

extern TfrmUndo* frmUndo;
