#include "u_Settings.h"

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
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(pgeCtl);
    resize(501, 327);
}
