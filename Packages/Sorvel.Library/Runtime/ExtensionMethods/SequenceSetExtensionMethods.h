#pragma once
#include <functional>
#include <iterator>
#include <type_traits>
#include <unordered_set>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceDetail.h"

// Keyed set operations: elements are compared by the key a selector gives them (operator== and
// std::hash on the key). Results keep the order of first appearance.
namespace Sorvel::EnumerableExtensionMethods {

namespace Detail {
template <class R, class Selector>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<Selector&, const SequenceDetail::Value<R>&>>;
}  // namespace Detail

// The first element of every key.
template <SequenceDetail::Sequence R, class Selector>
std::vector<SequenceDetail::Value<R>> Distinct(const R& self, Selector selector) {
    std::unordered_set<Detail::KeyOf<R, Selector>> seen;
    std::vector<SequenceDetail::Value<R>> result;
    for (const auto& x : self) {
        if (seen.insert(std::invoke(selector, x)).second) result.push_back(x);
    }
    return result;
}

// The elements of self whose key occurs nowhere in second, each key once.
template <SequenceDetail::Sequence R, SequenceDetail::Sequence R2, class Selector>
std::vector<SequenceDetail::Value<R>> Except(const R& self, const R2& second, Selector selector) {
    std::unordered_set<Detail::KeyOf<R, Selector>> seen;
    for (const auto& y : second) seen.insert(std::invoke(selector, y));
    std::vector<SequenceDetail::Value<R>> result;
    for (const auto& x : self) {
        if (seen.insert(std::invoke(selector, x)).second) result.push_back(x);
    }
    return result;
}

// The elements of source whose key occurs in second, each key once.
template <SequenceDetail::Sequence R, SequenceDetail::Sequence R2, class Selector>
std::vector<SequenceDetail::Value<R>> Intersect(const R& source, const R2& second, Selector selector) {
    std::unordered_set<Detail::KeyOf<R, Selector>> wanted;
    for (const auto& y : second) wanted.insert(std::invoke(selector, y));
    std::vector<SequenceDetail::Value<R>> result;
    for (const auto& x : source) {
        if (wanted.erase(std::invoke(selector, x)) > 0) result.push_back(x);
    }
    return result;
}

// The elements of source, then of second, whose key has not appeared before.
template <SequenceDetail::Sequence R, SequenceDetail::Sequence R2, class Selector>
std::vector<SequenceDetail::Value<R>> Union(const R& source, const R2& second, Selector selector) {
    std::unordered_set<Detail::KeyOf<R, Selector>> seen;
    std::vector<SequenceDetail::Value<R>> result;
    for (const auto& x : source) {
        if (seen.insert(std::invoke(selector, x)).second) result.push_back(x);
    }
    for (const auto& y : second) {
        if (seen.insert(std::invoke(selector, y)).second) result.push_back(y);
    }
    return result;
}

}  // namespace Sorvel::EnumerableExtensionMethods
