// Pattern text on the clipboard: copy writes the floating selection, paste reads a
// pattern into it, and a pattern can be opened from it as a new board.
#include "u_InOut.h"

#include "Clipboard.h"
#include "u_Board.h"
#include "u_Life.h"
#include "u_MainServices.h"
#include "u_Selection.h"
#include "u_TextFile.h"

#include <string>

namespace {
constexpr std::size_t ClipboardLimit = 65535;

std::string ClipboardText() {
    return Clipboard().GetText().substr(0, ClipboardLimit);
}
} // namespace

bool TInOut::PutRectOnClipboard(const TRect& Rect) {
    if (Life->GameType != gtLife)
        WriteTvxLines(Rect, false);
    else if (IsWideLife(Rect))
        WriteRleLines(Rect, false);
    else
        WriteLife105Lines(Rect, false);
    if (Lines.empty()) return false;
    Clipboard().SetText(JoinTextLines(Lines));
    return true;
}

bool TInOut::GetFromClipboard() {
    const std::string Text = ClipboardText();
    if (Text.empty()) return false;
    Lines = SplitLines(Text);
    if (!ParseLines()) return false;
    FloatCells(MinRectangle(), 15);
    ClearBuffer();
    Selection->ShowFrame();
    Selection->ShowCells(true);
    MainForm().cmdModeMarkClick();
    return true;
}

void TInOut::OpenFromClipboard() {
    const std::string Text = ClipboardText();
    if (Text.empty()) return;
    Lines = SplitLines(Text);
    OpenLifeFile("Clipboard", true, false, true);
}
