// The hidden test form: timings of the engine primitives.
#pragma once

#include <QDialog>

class TfrmTest : public QDialog {
  public:
    explicit TfrmTest(QWidget* Parent = nullptr);
};

extern TfrmTest* frmTest;
