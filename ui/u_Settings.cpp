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
    for (QPushButton** Button : {&cmdRandomRules, &cmdRuleSaveAs, &cmdRuleEdit, &cmdRuleDelete}) {
        *Button = new QPushButton(this);
        Buttons->addWidget(*Button);
    }
    Buttons->addStretch();
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(pgeCtl);
    Layout->addLayout(Buttons);
    CreateRulesPage(pgeCtl->widget(3));
    resize(501, 327);
}

void TfrmSettings::OKButtonClick() {
    ApplyRulesPage();
    close();
}
