#include "u_MainServices.h"

#include "u_HeadlessServices.h"

#include <algorithm>

namespace {
THeadlessServices DefaultServices;
TMainServices* CurrentServices = &DefaultServices;
} // namespace

TMainServices& MainForm() {
    return *CurrentServices;
}

void SetMainForm(TMainServices* Services) {
    CurrentServices = Services ? Services : &DefaultServices;
}

void THeadlessServices::AddRecentFile(const std::string& Name) {
    RecentFiles.erase(std::remove(RecentFiles.begin(), RecentFiles.end(), Name), RecentFiles.end());
    RecentFiles.insert(RecentFiles.begin(), Name);
}
