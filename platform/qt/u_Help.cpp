/*
 * Builds a file URL for the help page, with the topic as its fragment, and hands it to the help
 * window once the file is known to exist.
 */
#include "u_Help.h"

#include "DataFolder.h"
#include "FileNames.h"
#include "MessageBox.h"
#include "u_HelpWindow.h"

#include <QFileInfo>
#include <QUrl>

namespace {
// The help page, in the folder "help" of the program's data folder.
constexpr const char* HelpFileName = "help/Tessra.html";
} // namespace

void ShowHelpTopic(const std::string& PgmDir, const std::string& Topic) {
    const std::string File = DataFolder(PgmDir) + HelpFileName;
    const QString Path = FromFileName(File);
    if (!QFileInfo::exists(Path)) {
        ShowMessageBox("The help file " + File + " was not found.", "Tessra", TMsgIcon::Warning,
                       TMsgButtons::Ok);
        return;
    }
    QUrl Page = QUrl::fromLocalFile(Path);
    // With an empty topic the URL has no fragment, and ShowPage then scrolls to the top.
    if (!Topic.empty()) Page.setFragment(QString::fromStdString(Topic));
    ShowHelpWindow(Page);
}
