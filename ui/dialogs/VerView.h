// A label that shows one field of the program's version information: the file
// version, short or full, or one of the named strings.
#pragma once

#include <QLabel>

#include <cstdint>
#include <string>

enum TInfoCategory : uint8_t {
    icVersion,
    icCompanyName,
    icFileDescription,
    icInternalName,
    icLegalCopyright,
    icLegalTrademarks,
    icOriginalFilename,
    icProductName,
    icComments,
    icShortVsn // shows the label's last text, whatever it was
};

class TVersionView : public QLabel {
  public:
    explicit TVersionView(TInfoCategory Category = icVersion, bool ShortVsn = false,
                          QWidget* Parent = nullptr);

    TInfoCategory InfoCategory() const { return Category; }
    void SetInfoCategory(TInfoCategory Value);
    bool ShortVsn() const { return Short; }
    void SetShortVsn(bool Value);

    // Looks the field up again, shows it and returns it.
    std::string GetLabelText();
    std::string GetVersionText();
    std::string GetStringInfo(const std::string& Key);

  private:
    TInfoCategory Category = icVersion;
    bool Short = false;
    std::string LastText;
};

std::string FormatHexWord(uint16_t Value);
std::string FormatTranslation(uint32_t Value); // language first, then code page

// The version information is read once at start; without it every field is "Unknown".
void LoadVersionBlock();
void FreeVersionBlock();
