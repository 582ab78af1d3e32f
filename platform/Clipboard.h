// The system clipboard as plain text. The user interface installs the real one;
// until then, and in tests that install none, a text kept in memory stands in.
#pragma once

#include <string>

class TClipboard {
  public:
    virtual ~TClipboard() = default;
    // The clipboard's text; empty when it holds none.
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& Text) = 0;
};

TClipboard& Clipboard();
void SetClipboard(TClipboard* Value); // null puts the default back
