/*
 * Collects the background flag of each row, or its negation, into a list parallel to the input.
 */
#pragma once
#include <vector>
#include "Base/Scripts/Master/Framework/RowRef.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"

// New arrays of one member per item, in list order.
namespace MyProject::IHasBackgroundExtensionMethods {

template <class R>
std::vector<bool> HasBackground(const R& items) {
    std::vector<bool> out;
    out.reserve(std::size(items));
    for (const auto& item : items) out.push_back(MasterDetail::Deref(item).HasBackground());
    return out;
}

// The exact complement of HasBackground: rows with flags true, false, false give false, true,
// true. An empty list gives an empty result.
template <class R>
std::vector<bool> HasNotBackground(const R& items) {
    std::vector<bool> out;
    out.reserve(std::size(items));
    for (const auto& item : items) out.push_back(!MasterDetail::Deref(item).HasBackground());
    return out;
}

}  // namespace MyProject::IHasBackgroundExtensionMethods
