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

bool TInOut::PutRectOnClipboard(const TRect& Rect) {
    if (Life->GameType != gtLife)
        WriteTvxLines(Rect, false);
    else if (IsWideLife(Rect))
        WriteRleLines(Rect, false);
    else
        WriteLife105Lines(Rect, false);
    if (Lines.empty()) return false;
    Clipboard().SetText(Lines.Joined());
    return true;
}

bool TInOut::GetFromClipboard() {
    std::string Text = Clipboard().GetText();
    if (Text.empty()) return false;
    Lines = TTextLines::FromText(std::move(Text));
    if (!ParseLines()) return false;
    FloatCells(MinRectangle(), 15);
    ClearBuffer();
    Selection->ShowFrame();
    Selection->ShowCells(true);
    MainForm().cmdModeMarkClick();
    return true;
}

void TInOut::OpenFromClipboard() {
    std::string Text = Clipboard().GetText();
    if (Text.empty()) return;
    Lines = TTextLines::FromText(std::move(Text));
    OpenLifeFile("Clipboard", true, false, true);
}
