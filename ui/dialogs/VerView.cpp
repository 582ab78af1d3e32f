/*
 * Shows one item of the program's version information as the text of a label. LoadVersionBlock
 * fills a single block shared by all labels, and FreeVersionBlock empties it. A label builds its
 * text when it is constructed and again when a setter changes it, without watching the block.
 * Loading therefore has to come first: a version or string looked up earlier reads "Unknown" until
 * the label is refreshed.
 */
#include "VerView.h"

#include "VersionInfo.h"

namespace {
// What was read of the program's version information.
struct TVersionBlock {
    bool Read = false;
    uint16_t FileVersion[4] = {};
    uint32_t Translation = 0;
} VersionInfoBlock;

// Indexed by TInfoCategory, so the order must follow that enum. The null slot must never reach
// GetStringInfo, because a std::string cannot be made from a null pointer.
const char* const CategoryKeys[] = {nullptr,          "CompanyName",     "FileDescription",  "InternalName",
                                    "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName",
                                    "Comments"};

// The string tables are named by their translation; this program has one.
const char* FindString(const std::string& Table, const std::string& Key) {
    if (Table != FormatTranslation(VersionInfo::Translation)) return nullptr;
    for (const auto& Entry : VersionInfo::Strings)
        if (Key == Entry.Key) return Entry.Value;
    return nullptr;
}
} // namespace

void LoadVersionBlock() {
    VersionInfoBlock = {true,
                        {VersionInfo::Major, VersionInfo::Minor, VersionInfo::Release, VersionInfo::Build},
                        VersionInfo::Translation};
}

void FreeVersionBlock() {
    VersionInfoBlock = {};
}

std::string FormatHexWord(uint16_t Value) {
    static const char Digits[] = "0123456789ABCDEF";
    std::string Out(4, '0');
    // Fills from the right, one hex digit per step: 0x4B0 gives 0, B, 4 and then 0, hence "04B0".
    for (int I = 3; I >= 0; --I, Value >>= 4)
        Out[I] = Digits[Value & 0xF];
    return Out;
}

std::string FormatTranslation(uint32_t Value) {
    // The low word comes first, so 0x04B00409 becomes "040904B0", not the digits in their numeric
    // order.
    return FormatHexWord(static_cast<uint16_t>(Value & 0xFFFF)) +
           FormatHexWord(static_cast<uint16_t>(Value >> 16));
}

TVersionView::TVersionView(TInfoCategory Category, bool ShortVsn, QWidget* Parent)
    : QLabel(Parent), Category(Category), Short(ShortVsn) {
    GetLabelText();
}

void TVersionView::SetInfoCategory(TInfoCategory Value) {
    Category = Value;
    GetLabelText();
}

void TVersionView::SetShortVsn(bool Value) {
    Short = Value;
    GetLabelText();
}

std::string TVersionView::GetLabelText() {
    if (Category == icVersion)
        GetVersionText();
    else if (Category != icShortVsn)
        GetStringInfo(CategoryKeys[Category]);
    setText(QString::fromStdString(LastText));
    return LastText;
}

std::string TVersionView::GetVersionText() {
    // Set before the check, so that an early return leaves a text to show.
    LastText = "Unknown";
    if (!VersionInfoBlock.Read) return LastText;
    const uint16_t* V = VersionInfoBlock.FileVersion;
    LastText = std::to_string(V[0]) + "." + std::to_string(V[1]);
    if (!Short) LastText += "." + std::to_string(V[2]) + "." + std::to_string(V[3]);
    return LastText;
}

std::string TVersionView::GetStringInfo(const std::string& Key) {
    LastText = "Unknown";
    if (!VersionInfoBlock.Read) return LastText;
    const std::string Table =
        VersionInfoBlock.Translation ? FormatTranslation(VersionInfoBlock.Translation) : "";
    // A key that is not found leaves "Unknown" in place.
    if (const char* Value = FindString(Table, Key)) LastText = Value;
    return LastText;
}
