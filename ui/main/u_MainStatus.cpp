// The caption, the status bar's fields and the bars that the View menu shows and hides;
// the game display and the enabling, checks and glyphs that follow the engine's state.
#include "u_Main.h"

#include "u_MainCommands.h"

#include "VerView.h"
#include "u_Board.h"
#include "u_Icons.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_Undo.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

// The file name is what follows the last slash. Without a slash, find_last_of gives npos, and
// adding 1 wraps to 0, so the whole name is kept. A star marks a modified pattern, a space holds
// its place otherwise.
void TfrmMain::ShowFormCaption() {
    const std::string& Name = CurrentFileName;
    const std::string Short = Name.substr(Name.find_last_of('/') + 1);
    setWindowTitle(QString::fromStdString("Tessra v." + lblVsn->GetLabelText() + "a - " +
                                          (PatternModified ? "*" : " ") + Short));
}

void TfrmMain::UpdateSttBar(bool Full) {
    // Consecutive short refreshes are paced; a full one shows everything at once.
    if (Full)
        ShortRefreshPace.Cancel();
    else if (!ShortRefreshPace.Due())
        return;
    sttFldStatus->setText(Running ? "RUNNING" : "STOPPED");
    sttFldCycle->setText(QString("C:%1").arg(CycleNumber));
    sttFldAlive->setText(QString("A:%1").arg(Board->Population));
    if (!Full) return;
    sttFldRules->setText(QString::fromStdString("R:" + Board->GetRuleString()));
    sttFldSpeed->setText(QString("S:%1").arg(GetInterval()));
    sttFldBoard->setText(QString("B:%1x%1  S=%2  W=%3  C=%4")
                             .arg(Board->GetSize())
                             .arg(Board->CellSize)
                             .arg(Board->Wrap ? 1 : 0)
                             .arg(Board->MaxColors));
    // The ampersand marks the menu title's shortcut letter.
    const QString Colors = QString("Count of Colo&rs (%1)").arg(Board->MaxColors);
    cmdCntOfColors->menuAction()->setChecked(Board->MaxColors > 1);
    cmdCntOfColors->setTitle(Colors);
    // A click flips a checkable button's mark by itself; the count of colors puts it right here.
    btnCntOfColors->setChecked(Board->MaxColors > 1);
    btnCntOfColors->setToolTip(Colors);
    cmdShowGrid->setChecked(Board->ShowGrid);
}

void TfrmMain::SetStatusText(const std::string& Text) {
    sttFldStatus->setText(QString::fromStdString(Text));
}

std::string TfrmMain::GetStatusText() const {
    return sttFldStatus->text().toStdString();
}

// Bars are numbered from 1: toolbars 1 to 5 sit at index Bar - 1, in the order CreateToolbars
// fills them. Other numbers give null.
QWidget* TfrmMain::BarControl(uint8_t Bar) const {
    if (Bar >= 1 && Bar <= 5) return Toolbars[Bar - 1];
    if (Bar == 6) return pnlSttBar;
    if (Bar == 7) return pnlFileMgr;
    return nullptr;
}

void TfrmMain::SetBarVisible(uint8_t Bar, bool Visible) {
    QWidget* Control = BarControl(Bar);
    // This also guards the index below: bar 0 would read BarMenuItems[-1].
    if (!Control) return;
    Control->setVisible(Visible);
    BarMenuItems[Bar - 1]->setChecked(Visible);
}

// Asked also while the window is hidden, at the end: whether the bar is shown with the window.
bool TfrmMain::GetBarVisible(uint8_t Bar) const {
    const QWidget* Control = BarControl(Bar);
    // isHidden tells the bar's own state; isVisible would be false for every bar of a hidden
    // window.
    return Control && !Control->isHidden();
}

// Reads the checks back from the toolbars themselves, so one hidden without SetBarVisible is shown
// right too. Bars 6 and 7 are not refreshed here.
void TfrmMain::mnuViewClick() {
    for (uint8_t Bar = 1; Bar <= 5; ++Bar)
        BarMenuItems[Bar - 1]->setChecked(GetBarVisible(Bar));
}

void TfrmMain::pnlSttBarResize() {
    // A bar narrower than 439 pixels gives the field width 0, not a negative one.
    sttFldBoard->resize(std::max(0, pnlSttBar->width() - 439), 17);
}

bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == pnlSttBar && Event->type() == QEvent::Resize) pnlSttBarResize();
    // The base class's answer is returned, so the status bar still handles its own resize.
    return QMainWindow::eventFilter(Watched, Event);
}

void TfrmMain::ShowGameInfo() {
    const QString Name = QString::fromStdString(TLife::GameName(Life->GameType));
    sttFldGame->setText(Name);
    sttFldGame->setToolTip("Game " + Name);
    // Generations and Weighted Life carry the number of states in their rule text.
    const bool ColorsApply = Life->GameType != gtGenerations && Life->GameType != gtWeightedLife;
    btnCntOfColors->setEnabled(ColorsApply);
    cmdCntOfColors->menuAction()->setEnabled(ColorsApply);
    UpdateSttBar(true);
}

// Only menu items are switched here; the toolbar buttons follow through the enabledChanged
// connections made in AddButtons.
void TfrmMain::UpdateUndoCommands() {
    EnableItems(UndoCommands(), TEnableGroup::CanUndo, Undo->CanUndo());
    EnableItems(UndoCommands(), TEnableGroup::CanRedo, Undo->CanRedo());
    EnableItems(UndoCommands(), TEnableGroup::WithHistory, Undo->Count() > 0);
}

void TfrmMain::CellSizeChanged(int32_t Size) {
    NamedItem("btnCellBigger")->setToolTip(QString("Bigger cells (%1)").arg(Size));
    NamedItem("btnCellSmaller")->setToolTip(QString("Smaller cells (%1)").arg(Size));
    for (int32_t Step : CellSizeLadder) {
        // Padded to two digits, as in CreateViewCommands: a step of 4 names cmdCellSize04. The two
        // formats must stay alike.
        QAction* Item = NamedItem(QString("cmdCellSize%1").arg(Step, 2, 10, QChar('0')));
        Item->setCheckable(true);
        // A size that is not on the ladder leaves every item unchecked.
        Item->setChecked(Step == Size);
    }
}

// Shapes count from 1 and both tables from 0, in the same order: shape 3 checks cmdShpBigCir and
// takes the glyph BitBtnBigCir.
void TfrmMain::CellShapeChanged(TCellShape Shape) {
    static constexpr const char* Items[] = {"cmdShpBigSqr", "cmdShpSmlSqr", "cmdShpBigCir", "cmdShpBigRtg"};
    static constexpr const char* Glyphs[] = {"BitBtnBigSqr", "BitBtnSmlSqr", "BitBtnBigCir", "BitBtnBigRtg"};
    for (int I = 0; I < 4; ++I) {
        QAction* Item = NamedItem(Items[I]);
        Item->setCheckable(true);
        Item->setChecked(Shape == I + 1);
    }
    QAction* Button = NamedItem("btnCmbCellShape");
    // A shape outside 1 to 4 keeps the button's present icon, which the menu then copies.
    if (Shape >= 1 && Shape <= 4) Button->setIcon(MakeIcon(Glyphs[Shape - 1]));
    NamedItem("cmdCellShape")->setIcon(Button->icon());
}
