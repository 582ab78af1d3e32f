// The settings dialog: six pages of settings, applied to the live objects.
#pragma once

#include <QDialog>

class QTabWidget;

class TfrmSettings : public QDialog {
  public:
    explicit TfrmSettings(QWidget* Parent = nullptr);

    QTabWidget* pgeCtl;
};

extern TfrmSettings* frmSettings;
