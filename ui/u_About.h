// The about box: product name, version and links.
#pragma once

#include <QDialog>

class TVersionView;

class TfrmAbout : public QDialog {
  public:
    explicit TfrmAbout(QWidget* Parent = nullptr);

    TVersionView* lblVsnVsn; // the full version, hidden
};

extern TfrmAbout* frmAbout;
