// Saving the board's pattern: the choice of format, the forced extensions of the
// own formats, and the safe replacement of the file with its backup copy.
#include "u_InOut.h"

#include "MessageBox.h"
#include "u_Board.h"
#include "u_Life.h"
#include "u_MainGlobals.h"
#include "u_MainServices.h"
#include "u_ReplaceFile.h"
#include "u_TextFile.h"

#include <string>

namespace {
constexpr int32_t WideLifePattern = 80; // wider Life patterns are written as RLE

std::string ChangeFileExt(const std::string& FileName, const std::string& Ext) {
    return FileName.substr(0, FileName.size() - FileExtension(FileName).size()) + Ext;
}
} // namespace

bool TInOut::IsWideLife(const TRect& Rect) {
    return Rect.Right - Rect.Left + 1 > WideLifePattern;
}

std::string TInOut::SavedFileName(const std::string& FileName, uint8_t FileType) const {
    // The automatic type of every game but Life is the own current format.
    switch (FileType == 0 && Life->GameType != gtLife ? 5 : FileType) {
    case 0:
    case 1:
    case 3:
    case 4:
        return FileName;
    case 2:
        return ChangeFileExt(FileName, ".tsq");
    default:
        return ChangeFileExt(FileName, ".tvx");
    }
}

void TInOut::SaveFile(std::string& FileName, uint8_t FileType) {
    const TRect R = Board->PatternRect();
    if (FileType == 0) FileType = Life->GameType != gtLife ? 5 : IsWideLife(R) ? 1 : 3;
    switch (FileType) {
    case 1:
        WriteRleLines(R, true);
        break;
    case 2:
        WriteTsqLines(R);
        break;
    case 3:
        WriteLife105Lines(R, true);
        break;
    case 4:
        WriteLife106Lines(R);
        break;
    default:
        WriteTvxLines(R, true);
        break;
    }
    const std::string Name = SavedFileName(FileName, FileType);
    // The new text goes to a file of its own first: a failed write leaves the previous
    // file, its backup and the modified flag as they were.
    const bool BackupKept = ReplaceFile(Name, Lines.Joined(), MakeBAK);
    FileName = Name;
    PatternModified = false;
    MainForm().ShowFormCaption();
    MainForm().AddRecentFile(FileName);
    if (!BackupKept)
        ShowMessageBox("File \n[" + Name +
                           "]\n was saved without a backup: the name is too long to take \".BAK\".",
                       "Information", TMsgIcon::Information, TMsgButtons::Ok);
}
