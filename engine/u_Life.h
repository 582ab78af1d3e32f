// The games and the rule catalogue.
#pragma once

#include "u_Types.h"

#include <cstdint>
#include <string>

class TLife {
public:
    TGameType GameType = gtLife;
    bool AutoFit = false;

    TLife();
    virtual ~TLife();

    // --- Rule text routines (u_LifeRule.cpp) ---
    // Splits a digit rule into its survival, birth and third parts.
    void SplitRule(const std::string& Rule, std::string& S, std::string& B, std::string& C) const;
    // Reads the nine weights and the history setting of a weighted rule.
    void ParseWeights(const std::string& Rule, int32_t& NW, int32_t& NN, int32_t& NE, int32_t& WW,
                      int32_t& ME, int32_t& EE, int32_t& SW, int32_t& SS, int32_t& SE, int32_t& HI) const;
    std::string FormatWeights(int32_t NW, int32_t NN, int32_t NE, int32_t WW, int32_t ME, int32_t EE,
                              int32_t SW, int32_t SS, int32_t SE, int32_t Colors, bool History) const;

    // --- Catalogue and user rules file (u_Life.cpp) ---
    void SetGameType(TGameType Game);
};

extern TLife* Life;
