#pragma once
#include <string>

namespace MyProject::KanjiNumeral {

// The kanji numeral of 1 to 10 from the kanji voice table; ArgumentOutOfRangeException outside,
// InvalidOperationException when the table lacks the row.
std::string Of(int number);

}  // namespace MyProject::KanjiNumeral
