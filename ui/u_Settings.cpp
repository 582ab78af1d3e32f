/*
 * Builds the settings dialog: six tabs above a row of four rule buttons, which are kept in
 * members. The Rules tab is handed to CreateRulesPage only after the buttons exist. OKButtonClick
 * calls ApplyRulesPage before it closes the dialog.
 */
#include "u_Settings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmSettings* frmSettings = nullptr;

TfrmSettings::TfrmSettings(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmSettings");
    setWindowTitle("Tessra ;-)");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    pgeCtl = new QTabWidget(this);
    pgeCtl->setObjectName("pgeCtl");
    for (const char* Page : {"General settings", "Board", "Colors", "Rules", "Open / save", "Undo"})
        pgeCtl->addTab(new QWidget(pgeCtl), Page);
    auto* Buttons = new QHBoxLayout;
    // Each row holds object name, caption and tool tip. Rows and Targets must keep the same order:
    // row 2 makes the button stored in cmdRuleEdit.
    const char* const Rule[4][3] = {{"cmdRandomRules", "&Random rules", "Random rules"},
                                    {"cmdRuleSaveAs", "&Save as...", "Save this user rule"},
                                    {"cmdRuleEdit", "&Edit...", "Edit user rule description"},
                                    {"cmdRuleDelete", "&Delete", "Delete user rule"}};
    QPushButton** Targets[4] = {&cmdRandomRules, &cmdRuleSaveAs, &cmdRuleEdit, &cmdRuleDelete};
    for (int I = 0; I < 4; ++I) {
        *Targets[I] = new QPushButton(Rule[I][1], this);
        (*Targets[I])->setObjectName(Rule[I][0]);
        (*Targets[I])->setToolTip(Rule[I][2]);
        (*Targets[I])->setAutoDefault(false);
        Buttons->addWidget(*Targets[I]);
    }
    Buttons->addStretch();
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(pgeCtl);
    Layout->addLayout(Buttons);
    // Tabs count from 0, so 3 is Rules, the fourth name in the list above.
    CreateRulesPage(pgeCtl->widget(3));
    resize(501, 327);
}

void TfrmSettings::OKButtonClick() {
    ApplyRulesPage();
    close();
}
