/*
 * Sets up the description dialog with just a name and title.
 */
#include "u_Description.h"

TfrmDescription* frmDescription = nullptr;

TfrmDescription::TfrmDescription(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmDescription");
    setWindowTitle("Tessra ;-)");
}
