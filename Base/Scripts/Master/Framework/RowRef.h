#pragma once
#include <memory>
#include <type_traits>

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
