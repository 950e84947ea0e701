#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasText.h"

// New arrays of one member per item, in list order.
namespace MyProject::IHasTextExtensionMethods {

template <class R>
std::vector<std::string> GetTexts(const R& items) {
    std::vector<std::string> out;
    out.reserve(std::size(items));
    for (const auto& item : items) out.push_back(MasterDetail::Deref(item).Text());
    return out;
}

}  // namespace MyProject::IHasTextExtensionMethods
