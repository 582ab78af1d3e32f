// State that the engine, the pattern files and the main window all touch.
#pragma once

#include "u_Types.h"

#include <cstdint>
#include <string>
#include <vector>

extern bool PatternModified; // set by cell writes, cleared by saving, opening and clearing
extern int64_t CycleNumber;  // the generation counter, which never wraps
extern std::vector<std::string> DescriptionLines;
extern bool RndFillClears;   // a random fill of the board clears it first
extern int32_t OpenAction;   // opening as a new board: 1 centre the pattern, 2 fit it
extern bool MakeBAK;         // saving keeps the previous file as a backup
extern int32_t NewRndFills;  // percentage of live cells of the random fill command
extern bool ReloadLast;      // reopen the last file at start-up
extern bool WLifeSymmetry;   // symmetric weights in the settings dialog
extern TColor GenColorsFrom; // ends of the settings dialog's colour generator
extern TColor GenColorsTo;
