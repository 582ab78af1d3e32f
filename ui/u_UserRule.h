// The user rule dialog: name, kind and description of a rule of the user.
#pragma once

#include <QDialog>

class TfrmUserRule : public QDialog {
  public:
    explicit TfrmUserRule(QWidget* Parent = nullptr);
};

extern TfrmUserRule* frmUserRule;
