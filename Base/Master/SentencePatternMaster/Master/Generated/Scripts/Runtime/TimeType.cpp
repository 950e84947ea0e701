/*
 * Maps the time words to their Japanese text and voice file, and parses their names. One static
 * table serves both directions: Get goes from enum value to entry and Parse from name to enum
 * value. Both rely on the entries standing in enum order.
 */
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/TimeType.h"
#include <array>
#include "Platform/Core/Exceptions.h"

namespace MyProject::SentenceTime::TimeTypeExtensionMethods {

namespace {
struct Entry {
    const char* name;
    std::string text, voice;
};
const std::array<Entry, 6>& Entries() {
    // The position is the enum value minus one, so a new word needs its entry at the matching
    // place, a larger array size and a wider range check in Get.
    static const std::array<Entry, 6> entries{{{"ASHITA", "あした", "work_header_2/493_work_header_2.ogg"},
                                               {"IMAKARA", "いまから", "work_header_2/494_work_header_2.ogg"},
                                               {"KONOATO", "このあと", "work_header_2/495_work_header_2.ogg"},
                                               {"IMA", "いま", "work_header_2/483_work_header_2.ogg"},
                                               {"SAKKI", "さっき", "work_header_2/484_work_header_2.ogg"},
                                               {"KINOU", "きのう", "work_header_2/485_work_header_2.ogg"}}};
    return entries;
}
const Entry& Get(TimeType self) {
    const int v = static_cast<int>(self);
    // NONE is 0 and has no entry, so it fails here too.
    if (v < 1 || v > 6)
        throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'self') Actual value was " +
                                                    std::to_string(v) + ".");
    // IMA is 4, so it reads entry 3, "いま".
    return Entries()[static_cast<size_t>(v - 1)];
}
}  // namespace

const std::string& GetText(TimeType self) { return Get(self).text; }
const std::string& GetVoiceFileName(TimeType self) { return Get(self).voice; }

TimeType Parse(const std::string& text) {
    // Tested apart because the table has no entry for NONE.
    if (text == "NONE") return TimeType::NONE;
    // The comparison is exact, so case matters. "SAKKI" is found at n = 4 and gives 5.
    for (size_t n = 0; n < Entries().size(); ++n)
        if (text == Entries()[n].name) return static_cast<TimeType>(n + 1);
    throw Platform::ArgumentException("Requested value '" + text + "' was not found.");
}

}  // namespace MyProject::SentenceTime::TimeTypeExtensionMethods
