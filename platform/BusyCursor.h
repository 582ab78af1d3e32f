// The hourglass shown while a long command runs. The user interface installs the
// real cursor; until then, and in tests that install none, nothing is shown.
#pragma once

class TBusyCursors {
  public:
    virtual ~TBusyCursors() = default;
    virtual void ShowBusy() = 0;      // remembers the present cursor and shows the hourglass
    virtual void RestoreCursor() = 0; // puts back the cursor remembered by the matching ShowBusy
};

// Shows the hourglass for its lifetime; guards nest.
class TBusyCursor {
  public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

void SetBusyCursors(TBusyCursors* Cursors); // null puts the default back
