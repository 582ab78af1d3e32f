#include "u_Life.h"
