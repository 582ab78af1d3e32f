#include "u_Life.h"

#include "uKVStrings.h"

#include <string>

namespace {
// The value of the first Key entry of a weighted rule, or Default when the key is
// missing or has nothing before the next comma.
int32_t KeyValue(const std::string& Rule, const std::string& Key, int32_t Default) {
    int32_t Pos = 1;
    const std::string Token = FindKeyToken(Rule, Key, ",", Pos);
    return Token.size() > Key.size() ? StrToIntDef0(Token.substr(Key.size(), 10)) : Default;
}
} // namespace

void TLife::SplitRule(const std::string& Rule, std::string& S, std::string& B, std::string& C) const {
    const std::size_t Slash = Rule.find('/');
    if (Slash == std::string::npos) {
        S = Rule; // B and C are left as the caller gave them
        return;
    }
    const std::string First = Rule.substr(0, Slash);
    std::string Second = Rule.substr(Slash + 1);
    const std::size_t Next = Second.find('/');
    C = Next == std::string::npos ? std::string() : Second.substr(Next + 1);
    if (Next != std::string::npos) Second.resize(Next);
    // B3/S23 and S23/B3 name the same rule as 23/3.
    const bool Swap =
        Second.find_first_of("Ss") != std::string::npos || First.find_first_of("Bb") != std::string::npos;
    S = Swap ? Second : First;
    B = Swap ? First : Second;
}

void TLife::ParseWeights(const std::string& Rule, int32_t& NW, int32_t& NN, int32_t& NE, int32_t& WW,
                         int32_t& ME, int32_t& EE, int32_t& SW, int32_t& SS, int32_t& SE, int32_t& HI) const {
    NW = KeyValue(Rule, "NW", 1);
    NN = KeyValue(Rule, "NN", 1);
    NE = KeyValue(Rule, "NE", 1);
    WW = KeyValue(Rule, "WW", 1);
    ME = KeyValue(Rule, "ME", 0);
    EE = KeyValue(Rule, "EE", 1);
    SW = KeyValue(Rule, "SW", 1);
    SS = KeyValue(Rule, "SS", 1);
    SE = KeyValue(Rule, "SE", 1);
    HI = KeyValue(Rule, "HI", 0);
    if (HI != 0 && (HI < 2 || HI > 8)) HI = 0;
}

std::string TLife::FormatWeights(int32_t NW, int32_t NN, int32_t NE, int32_t WW, int32_t ME, int32_t EE,
                                 int32_t SW, int32_t SS, int32_t SE, int32_t Colors, bool History) const {
    using std::to_string;
    return "NW" + to_string(NW) + ",NN" + to_string(NN) + ",NE" + to_string(NE) + ",WW" + to_string(WW) +
           ",ME" + to_string(ME) + ",EE" + to_string(EE) + ",SW" + to_string(SW) + ",SS" + to_string(SS) +
           ",SE" + to_string(SE) + ",HI" + to_string(History ? Colors : 0);
}
