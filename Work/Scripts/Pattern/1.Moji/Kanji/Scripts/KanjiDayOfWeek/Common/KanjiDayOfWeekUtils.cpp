/*
 * Turns a weekday kanji into its calendar column by looking it up in a fixed table.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiDayOfWeek/Common/KanjiDayOfWeekUtils.h"

#include <array>
#include <string>
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeekUtils {

int KanjiToDayOfWeek(std::string_view kanji) {
    // The position is the result, so the order must match the calendar strip: 水 at 3 puts the
    // cursor on the centre column.
    static constexpr std::array<std::string_view, 7> kColumns{"日", "月", "火", "水", "木", "金", "土"};
    for (size_t i = 0; i < kColumns.size(); ++i)
        if (kColumns[i] == kanji) return static_cast<int>(i);
    throw Platform::ArgumentOutOfRangeException("kanji: no weekday kanji: " + std::string(kanji));
}

}  // namespace MyProject::Kanji::KanjiDayOfWeek::KanjiDayOfWeekUtils
