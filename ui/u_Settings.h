// The settings dialog: six pages of settings, applied to the live objects.
#pragma once

#include "u_Types.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TfrmSettings : public QDialog {
  public:
    explicit TfrmSettings(QWidget* Parent = nullptr);

    QTabWidget* pgeCtl;
    // The Rules page's buttons, at the bottom left and shown only with that page,
    // which connects them.
    QPushButton* cmdRandomRules = nullptr;
    QPushButton* cmdRuleSaveAs = nullptr;
    QPushButton* cmdRuleEdit = nullptr;
    QPushButton* cmdRuleDelete = nullptr;

    bool ControlsLoaded = false; // the current activation has filled the controls
    bool ReloadRules = true;     // the next activation loads the Rules page from the engine
    bool SyncWeights = true;     // symmetric weights are mirrored

    void OKButtonClick();
    void ShowColorsExample() {}

    // --- Rules page (u_SettingsRules.cpp) ---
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

  private:
    bool Converting = false; // guard of the Rules page's conversions
};

extern TfrmSettings* frmSettings;
