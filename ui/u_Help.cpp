#include "u_Help.h"

#include "MessageBox.h"
#include "u_Globals.h"
#include "u_MainServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

void ShowHelpTopic(const std::string& Topic) {
    const std::string File = MainForm().PgmDir() + HelpFileName;
    if (!QFileInfo::exists(QString::fromStdString(File))) {
        ShowMessageBox("The help file " + File + " was not found.", "Tessra", TMsgIcon::Warning,
                       TMsgButtons::Ok);
        return;
    }
    QUrl Url = QUrl::fromLocalFile(QString::fromStdString(File));
    if (!Topic.empty()) Url.setFragment(QString::fromStdString(Topic));
    QDesktopServices::openUrl(Url);
}
