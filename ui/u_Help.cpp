/*
 * Finds the help page in the data folder and shows it in the help window, or warns with the file's
 * name when it is missing.
 */
#include "u_Help.h"

#include "DataFolder.h"
#include "FileNames.h"
#include "MessageBox.h"
#include "u_Globals.h"
#include "u_HelpWindow.h"
#include "u_MainServices.h"

#include <QFileInfo>
#include <QUrl>

void ShowHelpTopic(const std::string& Topic) {
    const std::string File = DataFolder(MainForm().PgmDir()) + HelpFileName;
    const QString Path = FromFileName(File);
    if (!QFileInfo::exists(Path)) {
        ShowMessageBox("The help file " + File + " was not found.", "Tessra", TMsgIcon::Warning,
                       TMsgButtons::Ok);
        return;
    }
    QUrl Page = QUrl::fromLocalFile(Path);
    // Without a topic the address has no fragment.
    if (!Topic.empty()) Page.setFragment(QString::fromStdString(Topic));
    ShowHelpWindow(Page);
}
