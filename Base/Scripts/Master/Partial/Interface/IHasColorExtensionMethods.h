#pragma once
#include <vector>
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"

// New arrays of one member per item, in list order.
namespace MyProject::IHasColorExtensionMethods {

template <class R>
std::vector<Platform::Color> GetColors(const R& items) {
    std::vector<Platform::Color> out;
    out.reserve(std::size(items));
    for (const auto& item : items) out.push_back(MasterDetail::Deref(item).Color());
    return out;
}

}  // namespace MyProject::IHasColorExtensionMethods
