/*
 * Builds the about box, a titled dialog with a starting size and a version view kept hidden.
 */
#include "u_About.h"

#include "VerView.h"

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget* Parent) : QDialog(Parent) {
    setObjectName("frmAbout");
    setWindowTitle("Tessra ;-)");
    lblVsnVsn = new TVersionView(icVersion, false, this);
    lblVsnVsn->setObjectName("lblVsnVsn");
    lblVsnVsn->hide();
    resize(391, 313);
}
