// The folder of the files that the program reads beside itself (the help pages).
#pragma once

#include <string>

// Installed, the data folder that the install layout gives the program folder
// (<prefix>/bin/ gives <prefix>/share/tessra/, wherever the prefix was moved);
// in the build tree, where there is none, the program folder itself. ProgramDir
// and the result end with a slash.
std::string DataFolder(const std::string& ProgramDir);
