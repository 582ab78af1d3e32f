// The program's own toolbar glyphs and icon, drawn when they are first asked for.
#pragma once

#include <QIcon>

#include <string_view>

// The glyph of the toolbar button of that name ("btnStop" for the running Run
// button, "Program" for the window icon); an empty icon for an unknown name.
QIcon MakeIcon(std::string_view Name);
