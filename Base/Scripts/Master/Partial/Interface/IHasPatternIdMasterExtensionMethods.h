#pragma once
#include <span>
#include <vector>
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"

// First-match lookups by pattern id over any sequence of rows; nullptr when no row has the id.
namespace MyProject::IHasPatternIdMasterExtensionMethods {

template <class R>
auto FindByPatternId(const R& rows, int patternId) -> decltype(MasterDetail::AddressOf(*std::begin(rows))) {
    for (const auto& row : rows)
        if (MasterDetail::Deref(row).PatternId() == patternId) return MasterDetail::AddressOf(row);
    return nullptr;
}

// One entry per id, in the order of the ids.
template <class R>
auto FindByPatternIds(const R& rows, std::span<const int> patternIds) {
    std::vector<decltype(FindByPatternId(rows, 0))> out;
    out.reserve(patternIds.size());
    for (int id : patternIds) out.push_back(FindByPatternId(rows, id));
    return out;
}

}  // namespace MyProject::IHasPatternIdMasterExtensionMethods
