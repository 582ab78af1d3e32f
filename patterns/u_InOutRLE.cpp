// RLE. The reader is not written yet: it accepts nothing, so ParseLines goes on to
// the next reader.
#include "u_InOut.h"

bool TInOut::ReadRleLines() {
    return false;
}
