/*
 * Maps ThemeWorkType values to their kana and romanised names and lists the values, both as
 * enumerators and as plain ints. The name getters share one range-checked lookup and differ only
 * on a miss: two hand back a shared empty string, the third throws. The references they return
 * point at function-local statics, so they stay valid after the call.
 */
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include <array>
#include "Platform/Core/Exceptions.h"

namespace MyProject::ThemeWorkTypeExtensionMethods {

namespace {
struct Entry {
    std::string name, lower;
};
const Entry* Find(ThemeWorkType self) {
    // The enum's number is the index, so rows must stay in the order SOUGOU = 0 to CHIE = 3; KAZU
    // (2) gives "kazu".
    static const std::array<Entry, 4> entries{{{"そうごう", "sougou"}, {"もじ", "moji"}, {"かず", "kazu"}, {"ちえ", "chie"}}};
    const int v = static_cast<int>(self);
    return v >= 0 && v < 4 ? &entries[static_cast<size_t>(v)] : nullptr;
}
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

const std::vector<ThemeWorkType>& All() {
    static const std::vector<ThemeWorkType> all{ThemeWorkType::SOUGOU, ThemeWorkType::MOJI, ThemeWorkType::KAZU, ThemeWorkType::CHIE};
    return all;
}
const std::vector<int>& IntAll() {
    static const std::vector<int> all{0, 1, 2, 3};
    return all;
}
const std::string& GetNameOrEmpty(ThemeWorkType self) { return Find(self) ? Find(self)->name : Empty(); }
const std::string& GetLowerOrEmpty(ThemeWorkType self) { return Find(self) ? Find(self)->lower : Empty(); }
const std::string& GetName(ThemeWorkType self) {
    if (const Entry* e = Find(self)) return e->name;
    throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'self') Actual value was " +
                                                std::to_string(static_cast<int>(self)) + ".");
}

}  // namespace MyProject::ThemeWorkTypeExtensionMethods
