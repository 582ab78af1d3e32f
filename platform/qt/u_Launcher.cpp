#include "u_Launcher.h"

#include "MessageBox.h"

#include <QDesktopServices>
#include <QUrl>

void OpenAddress(const QUrl& Address) {
    if (QDesktopServices::openUrl(Address)) return;
    ShowMessageBox("No program of this desktop opens " + Address.toString().toStdString() +
                       ". Install one for it, for example through xdg-utils.",
                   "Tessra", TMsgIcon::Warning, TMsgButtons::Ok);
}
