// The help pages: our HTML help in the program's data folder, shown in the
// program's help window.
#pragma once

#include <string>

// Opens the help page at Topic (an anchor; empty for the contents), or warns
// when the page is missing. PgmDir is the program's folder.
void ShowHelpTopic(const std::string& PgmDir, const std::string& Topic);
