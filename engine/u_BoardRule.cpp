#include "u_Board.h"

// Only the default rule is known yet.
void TBoard::SetRuleString(const std::string& Rule) { RuleText = Rule; }
std::string TBoard::GetRuleString() const { return RuleText; }
