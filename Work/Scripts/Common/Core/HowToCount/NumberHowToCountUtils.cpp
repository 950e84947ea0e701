/*
 * Chooses the picture rows that stand for a counted number. The overloads narrow down to the one
 * taking a span of rows, which filters by counter and then either draws several rows or repeats
 * one. The results are pointers into those rows, so the rows must outlive the lists.
 */
#include "Work/Scripts/Common/Core/HowToCount/NumberHowToCountUtils.h"
#include <algorithm>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject {

// A row may serve several counters, so it is a candidate when its list contains the wanted one.
// Candidates keep the order of the rows.
std::vector<const HowToCountSpriteMaster*> NumberHowToCountUtils::GetSpriteMasters(std::span<const HowToCountSpriteMaster> rows,
                                                                                   HowToCountType howToCountType, int count) {
    std::vector<const HowToCountSpriteMaster*> candidates;
    for (const HowToCountSpriteMaster& row : rows)
        if (std::ranges::find(row.HowToCountTypes(), howToCountType) != row.HowToCountTypes().end()) candidates.push_back(&row);
    // The request is capped at the number of candidates: 5 people asked of 3 matching rows give 3
    // pictures, so callers must not assume the list has count entries.
    if (howToCountType == HowToCountType::NIN)
        return Sorvel::EnumerableExtensionMethods::RandomElements(candidates, std::min(count, static_cast<int>(candidates.size())));
    // One picture is taken per call whatever the count, so even a count of 0 asks
    // UsedPatternMasters for one.
    const HowToCountSpriteMaster* picture = UsedPatternMasters::Get(candidates);
    // A negative count would turn into a huge size_t, so it is raised to 0 and gives an empty
    // list.
    return std::vector<const HowToCountSpriteMaster*>(static_cast<size_t>(std::max(count, 0)), picture);
}

std::vector<const HowToCountSpriteMaster*> NumberHowToCountUtils::GetSpriteMasters(HowToCountType howToCountType, int count) {
    return GetSpriteMasters(HowToCountSpriteMasterTable::All(), howToCountType, count);
}

std::vector<const HowToCountSpriteMaster*> NumberHowToCountUtils::GetSpriteMasters(const HowToCountTypeNumberMaster& master) {
    return GetSpriteMasters(master.GetHowToCountType(), master.Number());
}

std::vector<std::vector<const HowToCountSpriteMaster*>> NumberHowToCountUtils::GetSpriteMastersArray(
    std::span<const HowToCountTypeNumberMaster* const> masters) {
    std::vector<std::vector<const HowToCountSpriteMaster*>> out;
    out.reserve(masters.size());
    for (const HowToCountTypeNumberMaster* master : masters) out.push_back(GetSpriteMasters(*master));
    return out;
}

}  // namespace MyProject
