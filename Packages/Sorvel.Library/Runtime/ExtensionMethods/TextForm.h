#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform {
struct EnumNames;
}

// The text form of a value, as the text helpers print it: texts as they are, numbers in plain
// decimal (floating point in its shortest round-trip form), flags as True and False, named enums
// by name, anything with a ToString by it; an absent value (null pointer, empty optional) is the
// empty text.
namespace Sorvel::TextForm {

std::string OfDouble(double value);
std::string OfFloat(float value);
std::string OfCodePoint(char32_t codePoint);
// The member's name when one is registered for the value, else the number.
std::string OfEnum(int64_t value, bool isUnsigned, const Platform::EnumNames* names);

namespace Detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

template <class E>
const Platform::EnumNames* NamesOf() {
    if constexpr (requires { PlatformEnumNames(static_cast<E*>(nullptr)); }) return &PlatformEnumNames(static_cast<E*>(nullptr));
    else return nullptr;
}
}  // namespace Detail

// Whether a value of this type can be absent (and then prints as the empty text).
template <class T>
bool IsAbsent(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_null_pointer_v<U>) return true;
    else if constexpr (std::is_pointer_v<U> || Detail::IsSmartPointer<U>::value) return value == nullptr;
    else if constexpr (Detail::IsOptional<U>::value) return !value.has_value();
    else return false;
}

template <class T>
std::string Of(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_null_pointer_v<U>) {
        return {};
    } else if constexpr (std::is_same_v<U, std::string>) {
        return value;
    } else if constexpr (std::is_convertible_v<const U&, std::string_view> && !std::is_pointer_v<U>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_same_v<U, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<U, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_same_v<U, char32_t> || std::is_same_v<U, char16_t>) {
        return OfCodePoint(static_cast<char32_t>(value));
    } else if constexpr (std::is_integral_v<U>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<U, float>) {
        return OfFloat(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        return OfDouble(static_cast<double>(value));
    } else if constexpr (std::is_enum_v<U>) {
        using Underlying = std::underlying_type_t<U>;
        return OfEnum(static_cast<int64_t>(static_cast<Underlying>(value)), std::is_unsigned_v<Underlying>, Detail::NamesOf<U>());
    } else if constexpr (std::is_pointer_v<U> || Detail::IsSmartPointer<U>::value || Detail::IsOptional<U>::value) {
        return IsAbsent(value) ? std::string() : Of(*value);
    } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
        return value.ToString();
    } else if constexpr (requires { { ToString(value) } -> std::convertible_to<std::string>; }) {
        return ToString(value);
    } else {
        static_assert(sizeof(U) == 0, "this type has no text form: give it a ToString");
    }
}

}  // namespace Sorvel::TextForm
