#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

// Emphasis markup of the works' title texts: the key words are drawn in the renderer's "em" style.
namespace MyProject::StringExtensionMethods {

std::string Em(std::string_view text);

// Integers by their decimal text; records by their ToString().
template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>)
std::string Em(const T& value) {
    if constexpr (std::is_integral_v<T>) return Em(std::to_string(value));
    else return Em(value.ToString());
}

// 「<em>a</em>」「<em>b</em>」..., no separator between the items.
template <class R>
std::string ToRedQuotedString(const R& items) {
    std::string out;
    for (const auto& item : items) out += "「" + Em(item) + "」";
    return out;
}

}  // namespace MyProject::StringExtensionMethods
