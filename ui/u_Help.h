// The help pages: our HTML help beside the program, opened in the browser.
#pragma once

#include <string>

// Opens the help page at Topic (an anchor; empty for the contents), or warns
// when the page is missing.
void ShowHelpTopic(const std::string& Topic);
