/*
 * Looks up text files in an authored list by position, by one-based number, by zero-padded name or
 * at random. The position lookups end in GetByIndex and its range check, while the name lookups
 * share one linear search that gives nullptr on a miss.
 */
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include <cstdio>
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
Platform::TextAsset* FindByName(const TextAssetsSetting& self, const char* format, int patternId) {
    // Fifteen characters and the terminator hold any 32-bit int in these formats, so the name is
    // not cut short.
    char name[16];
    std::snprintf(name, sizeof name, format, patternId);
    // Empty references are skipped; of two files with one name the first wins.
    for (const auto& ref : self.m_settings)
        if (ref && ref->Name() == name) return ref.Get();
    return nullptr;
}
}  // namespace

Platform::TextAsset* TextAssetsSetting::GetByIndex(int index) const {
    if (index < 0 || index >= Count()) throw Platform::IndexOutOfRangeException();
    return m_settings[static_cast<size_t>(index)].Get();
}

std::vector<Platform::TextAsset*> TextAssetsSetting::GetByNumbers(const std::vector<int>& numbers) const {
    std::vector<Platform::TextAsset*> out;
    out.reserve(numbers.size());
    // One number outside 1 to Count() throws, so no partial list is returned.
    for (int n : numbers) out.push_back(GetByNumber(n));
    return out;
}

Platform::TextAsset* TextAssetsSetting::GetByPatternId(int patternId) const { return FindByName(*this, "%03d", patternId); }
Platform::TextAsset* TextAssetsSetting::GetByPatternId4Digit(int patternId) const { return FindByName(*this, "%04d", patternId); }

Platform::TextAsset* TextAssetsSetting::ElementAtRandom() const {
    if (m_settings.empty()) return nullptr;
    return GetByIndex(Sorvel::RandomUtils::Range(Count()));
}

}  // namespace MyProject
