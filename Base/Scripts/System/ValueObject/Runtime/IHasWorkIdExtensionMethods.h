#pragma once
#include <memory>
#include <type_traits>
#include "Base/Scripts/System/ValueObject/Runtime/IHasWorkId.h"

namespace MyProject::IHasWorkIdExtensionMethods {


// Records are held by pointer (raw or shared). The first record, in order, whose work id equals workId; null when none does.
template <class Range>
auto FindByWorkId(const Range& records, const WorkId& workId) {
    using P = std::decay_t<decltype(*std::begin(records))>;
    for (const auto& r : records)
        if (r && r->GetWorkId() == workId) return P(r);
    return P{};
}

// The record that belongs to holder, found by holder's work id.
template <class Range>
auto FindByWorkId(const Range& records, const IHasWorkId& holder) {
    return FindByWorkId(records, holder.GetWorkId());
}

}  // namespace MyProject::IHasWorkIdExtensionMethods
