#pragma once
#include <string>
#include <string_view>

namespace MyProject::Kanji::KanjiCore {

// Numbers written in kanji numerals: 235 is 二百三十五. A zero place is left out of the word.
namespace KanjiNumberChangeUtils {

// 0 to 999; 0 and below give "", above 999 ArgumentOutOfRangeException ("number"). 1 is written
// only in the units (100 is 百, 110 百十, 101 百一).
std::string NumberToKanjiWord(int number);

// The value of a kanji numeral word, up to 億 (beyond int it overflows); other characters are
// skipped, so a word without numerals is 0.
int KanjiWordToNumber(std::string_view kanjiWord);

}  // namespace KanjiNumberChangeUtils

}  // namespace MyProject::Kanji::KanjiCore
