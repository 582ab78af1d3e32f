/*
 * Defines the shared settings and counters with their start values: everything off, zero or empty.
 */
#include "u_MainGlobals.h"

bool PatternModified = false;
int64_t CycleNumber = 0;
std::vector<std::string> DescriptionLines;
bool RndFillClears = false;
int32_t OpenAction = 0;
bool MakeBAK = false;
int32_t NewRndFills = 0;
bool ReloadLast = false;
bool WLifeSymmetry = false;
TColor GenColorsFrom = 0;
TColor GenColorsTo = 0;
