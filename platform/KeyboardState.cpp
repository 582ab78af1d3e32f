#include "KeyboardState.h"

namespace {
class TNoKeysHeld : public TKeyboardState {
  public:
    bool IsDown(TModifierKey) const override { return false; }
};

TNoKeysHeld DefaultState;
TKeyboardState* CurrentState = &DefaultState;
} // namespace

TKeyboardState& KeyboardState() {
    return *CurrentState;
}

void SetKeyboardState(TKeyboardState* State) {
    CurrentState = State ? State : &DefaultState;
}
