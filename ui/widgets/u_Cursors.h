// The board's cursors, ids 1 to 10: a stopped and a running cursor for each mouse
// mode and a pair for panning while the button is held. Our own artwork, drawn when
// the main window is created.
#pragma once

#include <QCursor>

#include <cstdint>

void RegisterBoardCursors();
// The cursor of that id; the arrow for an id outside 1..10.
QCursor BoardCursor(int32_t Id);
// The resource name of the cursor ("CRS_C_EDIT" for id 1); empty outside 1..10.
const char* BoardCursorName(int32_t Id);
