/*
 * Keeps the name, lower-case key and colour code of the work types in one fixed list indexed by
 * the enum's number. Find checks the range and gives null for an unknown value; Get turns that
 * null into an exception. The public getters rest on one or the other, which decides whether a bad
 * value yields an empty string or throws.
 */
#include "Base/Master/Generated/Scripts/Enum/WorkType/WorkType.h"
#include <array>
#include "Platform/Core/Exceptions.h"

namespace MyProject::WorkTypeExtensionMethods {

namespace {
struct Entry {
    std::string name, lower, colorCode;
};
// Built on first call, so it can also be used while other statics are being initialised.
const std::array<Entry, 3>& Entries() {
    // The order must follow the enum's numbers, since the value itself is the index.
    static const std::array<Entry, 3> entries{{{"もじ", "moji", "#FF8F85"}, {"かず", "kazu", "#75D4E5"}, {"ちえ", "chie", "#ABD442"}}};
    return entries;
}
const Entry* Find(WorkType self) {
    const int v = static_cast<int>(self);
    // The range is checked on the signed value before the cast, which would turn a negative one
    // into a huge index.
    return v >= 0 && v < 3 ? &Entries()[static_cast<size_t>(v)] : nullptr;
}
const Entry& Get(WorkType self) {
    if (const Entry* e = Find(self)) return *e;
    throw Platform::ArgumentOutOfRangeException("Specified argument was out of the range of valid values. (Parameter 'self') Actual value was " +
                                                std::to_string(static_cast<int>(self)) + ".");
}
// The getters return references, so the empty result needs an object that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

const std::vector<WorkType>& All() {
    static const std::vector<WorkType> all{WorkType::MOJI, WorkType::KAZU, WorkType::CHIE};
    return all;
}
const std::vector<int>& IntAll() {
    // The numbers that index Entries; a new work type needs a place here, in All, in Entries and
    // in the bound in Find.
    static const std::vector<int> all{0, 1, 2};
    return all;
}
const std::string& GetNameOrEmpty(WorkType self) { return Find(self) ? Find(self)->name : Empty(); }
const std::string& GetLowerOrEmpty(WorkType self) { return Find(self) ? Find(self)->lower : Empty(); }
const std::string& GetName(WorkType self) { return Get(self).name; }
const std::string& GetColorCode(WorkType self) { return Get(self).colorCode; }

}  // namespace MyProject::WorkTypeExtensionMethods
