#include "Clipboard.h"

namespace {
class TMemoryClipboard : public TClipboard {
  public:
    std::string GetText() const override { return Text; }
    void SetText(const std::string& Value) override { Text = Value; }

  private:
    std::string Text;
};

TMemoryClipboard DefaultClipboard;
TClipboard* CurrentClipboard = &DefaultClipboard;
} // namespace

TClipboard& Clipboard() {
    return *CurrentClipboard;
}

void SetClipboard(TClipboard* Value) {
    CurrentClipboard = Value ? Value : &DefaultClipboard;
}
