/*
 * Busy guards call whichever cursors object is installed at that moment, at first one that does
 * nothing, so install another only while no guard lives.
 */
#include "BusyCursor.h"

#include "Installable.h"

namespace {
class TNoBusyCursors : public TBusyCursors {
  public:
    void ShowBusy() override {}
    void RestoreCursor() override {}
};

TNoBusyCursors DefaultCursors;
TInstallable<TBusyCursors*> CurrentCursors{&DefaultCursors};
} // namespace

TBusyCursor::TBusyCursor() {
    CurrentCursors.Get()->ShowBusy();
}

TBusyCursor::~TBusyCursor() {
    CurrentCursors.Get()->RestoreCursor();
}

void SetBusyCursors(TBusyCursors* Cursors) {
    CurrentCursors.Install(Cursors);
}
