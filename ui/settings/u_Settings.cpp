// The settings dialog's frame: the pages, loading them at every activation, Apply,
// Ok, Cancel, closing and help.
#include "u_Settings.h"

#include "uKVStrings.h"
#include "u_Board.h"
#include "u_Help.h"
#include "u_HelpWindow.h"
#include "u_InOut.h"
#include "u_Life.h"
#include "u_Main.h"
#include "u_MainGlobals.h"
#include "u_SettingsControls.h"
#include "u_Undo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

using namespace SettingsControls;

TfrmSettings* frmSettings = nullptr;

TfrmSettings::TfrmSettings(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmSettings");
    setWindowTitle("Tessra ;-)");
    // Modeless, above the program's other windows, with only the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setModal(false);

    // The button row first: the Rules page connects its four buttons.
    QWidget* ButtonRow = CreateButtonRow();
    pgeCtl = new QTabWidget;
    pgeCtl->setObjectName("pgeCtl");
    pgeCtl->addTab(CreateGeneralPage(), "General settings");
    pgeCtl->addTab(CreateBoardPage(), "Board");
    pgeCtl->addTab(CreateColorsPage(), "Colors");
    auto* RulesPage = new QWidget;
    CreateRulesPage(RulesPage);
    pgeCtl->addTab(RulesPage, "Rules");
    pgeCtl->addTab(CreateOpenSavePage(), "Open / save");
    pgeCtl->addTab(CreateUndoPage(), "Undo");
    connect(pgeCtl, &QTabWidget::currentChanged, this, [this] { pgeCtlChange(); });

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(4, 4, 4, 4);
    Layout->setSpacing(4);
    Layout->addWidget(pgeCtl);
    Layout->addWidget(ButtonRow);
    // The designed size, unless the fonts ask for more room.
    setFixedSize(minimumSizeHint().expandedTo(QSize(501, 327)));
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { FocusWindowChanged(); });
    FormCreate();
}

TfrmSettings::~TfrmSettings() = default;

QWidget* TfrmSettings::CreateButtonRow() {
    auto* Row = new QWidget;
    auto* Layout = new QHBoxLayout(Row);
    Layout->setContentsMargins(0, 0, 0, 0);
    cmdRandomRules = Button("cmdRandomRules", "&Random rules", "Random rules");
    cmdRuleSaveAs = Button("cmdRuleSaveAs", "&Save as...", "Save this user rule");
    cmdRuleEdit = Button("cmdRuleEdit", "&Edit...", "Edit user rule description");
    cmdRuleDelete = Button("cmdRuleDelete", "&Delete", "Delete user rule");
    for (QPushButton* Rule : {cmdRandomRules, cmdRuleSaveAs, cmdRuleEdit, cmdRuleDelete}) {
        // The dialog's size allows for them on the Rules page, where they show.
        QSizePolicy Policy = Rule->sizePolicy();
        Policy.setRetainSizeWhenHidden(true);
        Rule->setSizePolicy(Policy);
        Rule->setVisible(false);
        Layout->addWidget(Rule);
    }
    Layout->addStretch();
    OKButton = Button("OKButton", "&Ok");
    QFont Bold = OKButton->font();
    Bold.setBold(true);
    OKButton->setFont(Bold);
    OKButton->setDefault(true);
    cmdApply = Button("cmdApply", "&Apply");
    cmdHelp = Button("cmdHelp", "&Help");
    cmdCancel = Button("cmdCancel", "&Cancel");
    for (QPushButton* Frame : {OKButton, cmdApply, cmdHelp, cmdCancel})
        Layout->addWidget(Frame);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApplyClick(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelpClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancelClick(); });
    return Row;
}

void TfrmSettings::FormCreate() {
    ReloadRules = true;
}

// A showing loads the controls at once, whether or not the window system then
// activates the window; loading again at that activation finds nothing edited yet.
void TfrmSettings::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (Event->spontaneous()) return;
    FormActivate();
    ReloadOnReturn = false;
}

// The focus coming back to the dialog reloads it when, since it was left, the focus was
// in the main window or another modeless window of the program, where the live values
// can change. The help window changes none, and neither does another program; a modal
// window opened over the dialog, such as the colour dialog, is part of its own work.
void TfrmSettings::FocusWindowChanged() {
    const QWidget* Now = QApplication::activeWindow();
    if (Now && Now != this && !Now->isModal() && !dynamic_cast<const THelpWindow*>(Now))
        ReloadOnReturn = true;
}

// An activation that the window system delivers once the dialog is closed (the click
// on Cancel can be handled before it) is none: it would use up the Rules page's reload
// that the next showing needs.
void TfrmSettings::changeEvent(QEvent* Event) {
    QDialog::changeEvent(Event);
    if (Event->type() != QEvent::ActivationChange || !isActiveWindow() || !isVisible()) return;
    if (ReloadOnReturn) FormActivate();
    ReloadOnReturn = false;
}

void TfrmSettings::hideEvent(QHideEvent* Event) {
    QDialog::hideEvent(Event);
    if (!Event->spontaneous()) FormClose();
}

void TfrmSettings::FormClose() {
    ReloadRules = true;
}

void TfrmSettings::FormActivate() {
    if (!frmMain) return;
    ControlsLoaded = false;
    Converting = false;
    SyncWeights = true;
    chkSound->setChecked(frmMain->SoundOn);
    chkSelReplace->setChecked(frmMain->SelReplace);
    chkSelDrop->setChecked(frmMain->SelDrop);
    chkConfirmNew->setChecked(frmMain->ConfirmNew);
    chkBoldLines->setChecked(Board->ShowBoldLines);
    spnBoldLines->setValue(Board->BoldLinesStep);
    chkAutoFit->setChecked(Life->AutoFit);
    chkMakeBAK->setChecked(MakeBAK);
    chkReloadLast->setChecked(ReloadLast);
    spnNumMRUFil->setValue(frmMain->NumMRUFiles);
    cmbMaxCellBestFit->setEditText(QString::number(Board->MaxBestFitCellSize));
    chkShowGrid->setChecked(Board->ShowGrid);
    chkWrap->setChecked(Board->Wrap);
    chkUndoOn->setChecked(Undo->Enabled);
    chkUndoResetOnNew->setChecked(Undo->ResetOnNew);
    spnUndo->setValue(Undo->MaxUndoSteps);
    spnUndoTime->setValue(Undo->SnapTime);
    spnUndoCycles->setValue(Undo->SnapCycles);
    FillUndoEvents();
    FillColorsPage();
    FillRulesPage();
    ReloadRules = false;
    CheckButton(CurrentModeGroup, frmMain->CursorMode, 0);
    CheckButton(InitialModeGroup, frmMain->InitialCursorMode, 0);
    // A side without a button of its own goes to "&Other".
    const int32_t Size = Board->GetSize();
    if (!BSizeGroup->button(Size)) spnBSizeOther->setValue(Size);
    CheckButton(BSizeGroup, Size, 0);
    CheckButton(CellSizeGroup, Board->CellSize, 7);
    if (!RndFillGroup->button(NewRndFills)) spnRndOther->setValue(NewRndFills);
    CheckButton(RndFillGroup, NewRndFills, 0);
    chkRndFillClears->setChecked(RndFillClears);
    CheckButton(ShapeGroup, Board->GetCellShape(), 2);
    CheckButton(OpenActionGroup, OpenAction, 1);
    chkSaveSpeed->setChecked(InOut->SaveSpeed);
    chkSaveBSize->setChecked(InOut->SaveBSize);
    chkSaveWrap->setChecked(InOut->SaveWrap);
    chkSaveCColors->setChecked(InOut->SaveCColors);
    ShowColorsExample();
    ControlsLoaded = true;
    pgeCtlChange();
}

// Every control back into the live objects, in an order that matters: the rule
// before the board size, so that the cleared board keeps the rule just applied.
void TfrmSettings::cmdApplyClick() {
    if (!frmMain) return;
    frmMain->SoundOn = chkSound->isChecked();
    frmMain->SelReplace = chkSelReplace->isChecked();
    frmMain->SelDrop = chkSelDrop->isChecked();
    frmMain->ConfirmNew = chkConfirmNew->isChecked();
    Board->ShowBoldLines = chkBoldLines->isChecked();
    Board->BoldLinesStep = spnBoldLines->value();
    Life->AutoFit = chkAutoFit->isChecked();
    MakeBAK = chkMakeBAK->isChecked();
    ReloadLast = chkReloadLast->isChecked();
    frmMain->SetNumMRUFiles(spnNumMRUFil->value());
    Board->SetMaxBestFitCellSize(StrToIntDef0(cmbMaxCellBestFit->currentText().toStdString()));
    Board->ShowGrid = chkShowGrid->isChecked();
    Board->Wrap = chkWrap->isChecked();
    Undo->Enabled = chkUndoOn->isChecked();
    Undo->ResetOnNew = chkUndoResetOnNew->isChecked();
    Undo->MaxUndoSteps = spnUndo->value();
    Undo->SnapTime = spnUndoTime->value();
    Undo->SnapCycles = spnUndoCycles->value();
    ApplyUndoEvents();
    ApplyColorsPage();
    ApplyRulesPage();
    // The mode goes through the main window's own commands, as the user's choice would.
    static void (TfrmMain::*const ModeCommands[])() = {
        &TfrmMain::cmdModeEditClick, &TfrmMain::cmdModeMarkClick, &TfrmMain::cmdModeZoomClick,
        &TfrmMain::cmdModePanClick};
    (frmMain->*ModeCommands[CheckedButton(CurrentModeGroup, 3)])();
    frmMain->InitialCursorMode = static_cast<TCrsMde>(CheckedButton(InitialModeGroup, 3));
    const int Size = CheckedButton(BSizeGroup, 0);
    Board->SetSize(Size == 0 ? spnBSizeOther->value() : Size);
    Board->SetCellSize(CheckedButton(CellSizeGroup, 21));
    const int Percent = CheckedButton(RndFillGroup, 0);
    NewRndFills = Percent == 0 ? spnRndOther->value() : Percent;
    RndFillClears = chkRndFillClears->isChecked();
    Board->SetCellShape(static_cast<TCellShape>(CheckedButton(ShapeGroup, 2)), false);
    OpenAction = CheckedButton(OpenActionGroup, 1);
    InOut->SaveSpeed = chkSaveSpeed->isChecked();
    InOut->SaveBSize = chkSaveBSize->isChecked();
    InOut->SaveWrap = chkSaveWrap->isChecked();
    InOut->SaveCColors = chkSaveCColors->isChecked();
    Board->Redraw(rfAll);
}

void TfrmSettings::OKButtonClick() {
    cmdApplyClick();
    close();
}

void TfrmSettings::cmdCancelClick() {
    close();
}

void TfrmSettings::pgeCtlChange() {
    if (!ControlsLoaded) return;
    const bool Rules = pgeCtl->currentIndex() == pgRules;
    for (QPushButton* Rule : {cmdRandomRules, cmdRuleSaveAs, cmdRuleEdit, cmdRuleDelete})
        Rule->setVisible(Rules);
}

std::string TfrmSettings::HelpTopic(int Page) {
    static const char* const Topics[] = {"ID_SETTINGS_GENERAL", "ID_SETTINGS_BOARD",    "ID_SETTINGS_COLORS",
                                         "ID_SETTINGS_RULES",   "ID_SETTINGS_OPENSAVE", "ID_SETTINGS_UNDO"};
    return Page >= 0 && Page < static_cast<int>(std::size(Topics)) ? Topics[Page] : Topics[pgGeneral];
}

void TfrmSettings::cmdHelpClick() {
    ShowHelpTopic(MainForm().PgmDir(), HelpTopic(pgeCtl->currentIndex()));
}
