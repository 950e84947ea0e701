#pragma once
#include <string>

namespace MyProject::MoneyAmountText {

// An amount as a money label reads it, from the shared text "money.amount": in ordinary digits, or
// in full-width ones as the coin labels and panel totals show it.
std::string Of(int amount);
std::string FullWidth(int amount);

}  // namespace MyProject::MoneyAmountText
