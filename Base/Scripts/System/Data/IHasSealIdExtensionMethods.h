#pragma once
#include <ranges>
#include "Base/Scripts/System/Data/IHasSealId.h"

namespace MyProject::IHasSealIdExtensionMethods {

// The first item whose number is the given one, or an empty item (nullptr); missions and stages alike.
// Items are pointers or shared pointers to IHasSealId types.
template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> FindByNumber(const Range& items, int number) {
    for (const auto& item : items)
        if (item && item->Number() == number) return item;
    return {};
}

}  // namespace MyProject::IHasSealIdExtensionMethods
