#pragma once
#include <string_view>

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeekUtils {

// The calendar column of a weekday kanji, Sunday first: 日 0, 月 1, ... 土 6. Any other text
// (another kanji, a whole weekday word, an empty text): ArgumentOutOfRangeException.
int KanjiToDayOfWeek(std::string_view kanji);

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeekUtils
