#pragma once
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace MyProject::MasterDetail {

// Lookups and list helpers take rows held by value, by pointer or by shared pointer alike.
template <class T>
const auto& Deref(const T& item) {
    if constexpr (std::is_pointer_v<T>) return *item;
    else if constexpr (requires { item.get(); *item; }) return *item;
    else return item;
}
template <class T>
const auto* AddressOf(const T& item) {
    return &Deref(item);
}

}  // namespace MyProject::MasterDetail

namespace MyProject {

// The rows of a table as a list the searches take.
template <class Row>
std::vector<const Row*> AsRowList(std::span<const Row> rows) {
    std::vector<const Row*> out;
    out.reserve(rows.size());
    for (const Row& row : rows) out.push_back(&row);
    return out;
}

}  // namespace MyProject
