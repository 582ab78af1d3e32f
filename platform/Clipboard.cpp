/*
 * Callers reach the clipboard through one replaceable pointer, which is borrowed: an installed
 * object must outlive its use here.
 */
#include "Clipboard.h"

#include "Installable.h"

namespace {
class TMemoryClipboard : public TClipboard {
  public:
    std::string GetText() const override { return Text; }
    void SetText(const std::string& Value) override { Text = Value; }

  private:
    std::string Text;
};

// Defined before CurrentClipboard, so it is destroyed after it.
TMemoryClipboard DefaultClipboard;
TInstallable<TClipboard*> CurrentClipboard{&DefaultClipboard};
} // namespace

TClipboard& Clipboard() {
    return *CurrentClipboard.Get();
}

void SetClipboard(TClipboard* Value) {
    CurrentClipboard.Install(Value);
}
