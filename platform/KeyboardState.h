// Which modifier keys are held, as of the message being handled. The user interface
// installs its own; until then, and in tests that install none, no key is held.
#pragma once

enum class TModifierKey { Ctrl, Shift, Alt };

class TKeyboardState {
  public:
    virtual ~TKeyboardState() = default;
    virtual bool IsDown(TModifierKey Key) const = 0;
};

TKeyboardState& KeyboardState();
void SetKeyboardState(TKeyboardState* State); // null puts the default back
