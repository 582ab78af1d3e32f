#include "DataFolder.h"

#include <filesystem>

std::string DataFolder(const std::string& ProgramDir) {
    // TESSRA_DATA_FROM_BIN is the install's data folder relative to its program folder.
    std::error_code Missing;
    const std::filesystem::path Installed =
        std::filesystem::canonical(ProgramDir + TESSRA_DATA_FROM_BIN, Missing);
    if (Missing || !std::filesystem::is_directory(Installed, Missing)) return ProgramDir;
    return Installed.string() + "/";
}
