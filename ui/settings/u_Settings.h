// The settings dialog: six pages of settings. It keeps no copy of them: every
// activation fills the controls from the live objects, and Apply writes them back.
#pragma once

#include "u_Types.h"

#include <QDialog>

#include <array>
#include <string>

class QButtonGroup;
class QCheckBox;
class QColorDialog;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TCanvasBox;

class TfrmSettings : public QDialog {
  public:
    explicit TfrmSettings(QWidget* Parent = nullptr);
    ~TfrmSettings() override;

    // --- Frame (u_Settings.cpp) ---
    enum TPage { pgGeneral, pgBoard, pgColors, pgRules, pgOpenSave, pgUndo };
    QTabWidget* pgeCtl = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdCancel = nullptr;
    // The Rules page's buttons, at the bottom left and shown only with that page,
    // which connects them.
    QPushButton* cmdRandomRules = nullptr;
    QPushButton* cmdRuleSaveAs = nullptr;
    QPushButton* cmdRuleEdit = nullptr;
    QPushButton* cmdRuleDelete = nullptr;

    bool ControlsLoaded = false; // the current activation has filled the controls
    bool ReloadRules = false;    // the next activation loads the Rules page from the engine
    bool SyncWeights = false;    // symmetric weights are mirrored

    void FormCreate();
    void FormActivate();
    void FormClose();
    void OKButtonClick();
    void cmdApplyClick();
    void cmdCancelClick();
    void cmdHelpClick();
    void pgeCtlChange();
    // The help topic of a page.
    static std::string HelpTopic(int Page);

    // --- General settings page (u_SettingsGeneral.cpp) ---
    QCheckBox* chkConfirmNew = nullptr;
    QCheckBox* chkSound = nullptr;
    QCheckBox* chkAutoFit = nullptr;
    QCheckBox* chkSelReplace = nullptr;
    QCheckBox* chkSelDrop = nullptr;
    QButtonGroup* CurrentModeGroup = nullptr; // button ids: the modes 0..3
    QButtonGroup* InitialModeGroup = nullptr;
    QButtonGroup* RndFillGroup = nullptr; // button ids: the percents; "Other:" 0
    QSpinBox* spnRndOther = nullptr;
    QLineEdit* fldRndOther = nullptr;
    QCheckBox* chkRndFillClears = nullptr;

    // --- Board page (u_SettingsBoard.cpp) ---
    QButtonGroup* BSizeGroup = nullptr; // button ids: the sides; "&Other" 0
    QSpinBox* spnBSizeOther = nullptr;
    QLineEdit* fldBSizeOther = nullptr;
    QLineEdit* fldBSizeOther2 = nullptr;
    QButtonGroup* CellSizeGroup = nullptr; // button ids: the sizes
    QComboBox* cmbMaxCellBestFit = nullptr;
    QCheckBox* chkWrap = nullptr;
    QButtonGroup* ShapeGroup = nullptr; // button ids: the shapes 1..4
    QCheckBox* chkShowGrid = nullptr;
    QCheckBox* chkBoldLines = nullptr;
    QSpinBox* spnBoldLines = nullptr;
    QLineEdit* fldBoldLines = nullptr;
    void fldBSizeOtherChange();

    // --- Open / save page (u_SettingsOpenSave.cpp) ---
    QListWidget* lisAssociations = nullptr;
    QPushButton* cmdAssociate = nullptr;
    QCheckBox* chkReloadLast = nullptr;
    QCheckBox* chkMakeBAK = nullptr;
    QSpinBox* spnNumMRUFil = nullptr;
    QLineEdit* fldNumMRUFil = nullptr;
    QButtonGroup* OpenActionGroup = nullptr; // button ids: the actions 0..2
    QCheckBox* chkSaveSpeed = nullptr;
    QCheckBox* chkSaveBSize = nullptr;
    QCheckBox* chkSaveWrap = nullptr;
    QCheckBox* chkSaveCColors = nullptr;
    void cmdAssociateClick();

    // --- Undo page (u_SettingsUndo.cpp) ---
    QCheckBox* chkUndoOn = nullptr;
    QCheckBox* chkUndoResetOnNew = nullptr;
    QSpinBox* spnUndo = nullptr;
    QLineEdit* fldUndoSteps = nullptr;
    QSpinBox* spnUndoTime = nullptr;
    QLineEdit* fldUndoTime = nullptr;
    QSpinBox* spnUndoCycles = nullptr;
    QLineEdit* fldUndoCycles = nullptr;
    std::array<QToolButton*, 14> UndoEventButtons{}; // [event]; none for UNDO
    void FillUndoEvents();
    void ApplyUndoEvents();

    // --- Colors page (u_SettingsColors.cpp) ---
    enum TColorPanel { cpBack, cpGridStd, cpGridBld, cpCell01, cpFrom = cpCell01 + 8, cpTo, ColorPanelCount };
    std::array<QFrame*, ColorPanelCount> ColorPanels{}; // pnlCloBack .. pnlCloTo
    std::array<QPushButton*, ColorPanelCount> ColorButtons{};
    std::array<QToolButton*, 8> ColorSetButtons{}; // cmdColorSet01 .. cmdColorSet08
    QPushButton* cmdSwapGenColors = nullptr;
    QPushButton* cmdCloGenerateCells = nullptr;
    QColorDialog* dlgClo = nullptr;
    TCanvasBox* pbCloSample = nullptr;
    TColor PanelColor(TColorPanel Panel) const;
    void SetPanelColor(TColorPanel Panel, TColor Color);
    void ColorButtonClick(TColorPanel Panel); // the thirteen colour buttons
    void cmdColorSetClick(int Preset);        // presets 1..8
    void cmdCloGenerateCellsClick();
    void cmdSwapGenColorsClick();
    void ShowColorsExample();
    void FillColorsPage();
    void ApplyColorsPage();

    // --- Rules page (u_SettingsRules.cpp, its controls u_SettingsRulesBuild.cpp) ---
    // Builds the page and connects the four rule buttons.
    void CreateRulesPage(QWidget* Page);
    // Every activation: the symmetry box and the count of states; while ReloadRules is
    // set, the rest of the page from the engine (the frame clears the flag afterwards).
    void FillRulesPage();
    // Apply: the symmetry setting, then the count of states, the game and its rule.
    void ApplyRulesPage();

    QComboBox* cmbGame = nullptr; // item index 0..3: games 1..4
    QWidget* pnlColorsCount = nullptr;
    QSpinBox* spnColorsCount = nullptr;
    QLineEdit* fldColorsCount = nullptr;
    QWidget* pnlRulesLife = nullptr; // the digit games
    QGroupBox* grpRulesS = nullptr;
    QGroupBox* grpRulesB = nullptr;
    std::array<QCheckBox*, 10> chkRuleS{}; // chkRuleS0 .. chkRuleS9
    std::array<QCheckBox*, 10> chkRuleB{}; // chkRuleB0 .. chkRuleB9
    QLineEdit* fldRules = nullptr;
    QWidget* pnlRulesWLife = nullptr; // Weighted Life, in the same place
    QCheckBox* chkWLifeSymmetry = nullptr;
    QCheckBox* chkWLifeHist = nullptr;
    std::array<QSpinBox*, 9> spnWeight{};    // [number - 1]: spnWeight1 .. spnWeight9
    std::array<QLineEdit*, 9> fldWeight{};   // their fields fldWeight1 .. fldWeight9
    enum TSumList { slSurvive, slBirth };    // the Tag of the sum lists and their buttons
    std::array<QListWidget*, 2> lisWeight{}; // lisWeightS, lisWeightB
    std::array<QPushButton*, 2> cmdWeightAdd{};
    std::array<QPushButton*, 2> cmdWeightDel{};
    QLineEdit* fldWRules = nullptr; // never shown
    QListWidget* lisRules = nullptr;
    QPlainTextEdit* memoRules = nullptr;

    void ShowGamePage();
    void FillRuleList(TGameType Game);
    void RuleControlsToText();
    void RuleTextToControls();
    void WeightedRuleToControls();
    void SelectMatchingRule();
    void SelectRule(int Row); // marks the famous rule Row and shows it, loading nothing
    void SortWeightList(TSumList Which);

    void cmbGameChange();
    void chkRuleClick();
    void fldColorsCountChange();
    void fldRulesChange();
    void fldWRulesChange();
    void lisRulesClick(bool ByUser); // the program's own selection passes false
    void lisRulesDblClick();
    // A weight changed, typed or through its spin's arrows (they change the field).
    void fldWeightChange(int Number);
    void cmdWeightAddClick(TSumList Which);
    void cmdWeightDelClick(TSumList Which);
    void cmdRandomRulesClick();
    void cmdRuleSaveAsClick();
    void cmdRuleEditClick();
    void cmdRuleDeleteClick();

  protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;

  private:
    bool Converting = false;     // guard of the Rules page's conversions
    bool ReloadOnReturn = false; // since the last activation the focus was where live values change

    void FocusWindowChanged();

    QWidget* CreateGeneralPage();
    QWidget* CreateBoardPage();
    QWidget* CreateColorsPage();
    QWidget* CreateOpenSavePage();
    QWidget* CreateUndoPage();
    QWidget* CreateButtonRow();
};

extern TfrmSettings* frmSettings;
