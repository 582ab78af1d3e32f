/*
 * Hands out the installed main window services, with a static headless object as the default.
 */
#include "u_MainServices.h"

#include "Installable.h"
#include "u_HeadlessServices.h"

#include <algorithm>

namespace {
THeadlessServices DefaultServices;
TInstallable<TMainServices*> CurrentServices{&DefaultServices};
} // namespace

TMainServices& MainForm() {
    return *CurrentServices.Get();
}

void SetMainForm(TMainServices* Services) {
    CurrentServices.Install(Services);
}

void THeadlessServices::AddRecentFile(const std::string& Name) {
    // Dropping the old entry first keeps names unique: adding C to A, B, C gives C, A, B.
    RecentFiles.erase(std::remove(RecentFiles.begin(), RecentFiles.end(), Name), RecentFiles.end());
    RecentFiles.insert(RecentFiles.begin(), Name);
}
