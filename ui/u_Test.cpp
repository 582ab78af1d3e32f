/*
 * Sets up the test form's name and title; frmTest starts null.
 */
#include "u_Test.h"

TfrmTest* frmTest = nullptr;

TfrmTest::TfrmTest(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmTest");
    setWindowTitle("Test");
}
