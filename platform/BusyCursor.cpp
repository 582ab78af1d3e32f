#include "BusyCursor.h"

namespace {
class TNoBusyCursors : public TBusyCursors {
  public:
    void ShowBusy() override {}
    void RestoreCursor() override {}
};

TNoBusyCursors DefaultCursors;
TBusyCursors* CurrentCursors = &DefaultCursors;
} // namespace

TBusyCursor::TBusyCursor() {
    CurrentCursors->ShowBusy();
}

TBusyCursor::~TBusyCursor() {
    CurrentCursors->RestoreCursor();
}

void SetBusyCursors(TBusyCursors* Cursors) {
    CurrentCursors = Cursors ? Cursors : &DefaultCursors;
}
