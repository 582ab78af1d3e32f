/*
 * Sets up the rule dialog's name and title; frmUserRule starts null.
 */
#include "u_UserRule.h"

TfrmUserRule* frmUserRule = nullptr;

TfrmUserRule::TfrmUserRule(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmUserRule");
    setWindowTitle("User rule");
}
