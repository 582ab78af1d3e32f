// The Qt implementations of the small platform services: the modifier keys, the
// system clipboard as plain text and the hourglass cursor. Installed together at
// start; each stays installed while the object lives.
#pragma once

#include "BusyCursor.h"
#include "Clipboard.h"
#include "KeyboardState.h"

class TQtKeyboardState : public TKeyboardState {
  public:
    bool IsDown(TModifierKey Key) const override;
};

class TQtClipboard : public TClipboard {
  public:
    std::string GetText() const override;
    void SetText(const std::string& Text) override;
};

class TQtBusyCursors : public TBusyCursors {
  public:
    void ShowBusy() override;
    void RestoreCursor() override;
};

class TQtPlatform {
  public:
    TQtPlatform();
    ~TQtPlatform();
    TQtPlatform(const TQtPlatform&) = delete;
    TQtPlatform& operator=(const TQtPlatform&) = delete;

  private:
    TQtKeyboardState Keys;
    TQtClipboard Text;
    TQtBusyCursors Busy;
};
