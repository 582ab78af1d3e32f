// The pattern description dialog.
#pragma once

#include <QDialog>

class TfrmDescription : public QDialog {
  public:
    explicit TfrmDescription(QWidget* Parent = nullptr);
};

extern TfrmDescription* frmDescription;
