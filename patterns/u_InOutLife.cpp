// Life 1.05 and Life 1.06. The readers are not written yet: they accept nothing, so
// ParseLines goes on to the next reader.
#include "u_InOut.h"

bool TInOut::ReadLife105Lines() {
    return false;
}

bool TInOut::ReadLife106Lines() {
    return false;
}
