/*
 * Key queries go through a borrowed pointer, so an installed object must stay alive until another
 * one replaces it.
 */
#include "KeyboardState.h"

#include "Installable.h"

namespace {
class TNoKeysHeld : public TKeyboardState {
  public:
    bool IsDown(TModifierKey) const override { return false; }
};

TNoKeysHeld DefaultState;
TInstallable<TKeyboardState*> CurrentState{&DefaultState};
} // namespace

TKeyboardState& KeyboardState() {
    return *CurrentState.Get();
}

void SetKeyboardState(TKeyboardState* State) {
    CurrentState.Install(State);
}
