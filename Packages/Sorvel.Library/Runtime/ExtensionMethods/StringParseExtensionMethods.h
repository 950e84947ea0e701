#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <ranges>
#include <string_view>
#include <type_traits>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"
#include "Platform/Core/Exceptions.h"

namespace Platform {
struct EnumNames;
}

// Whole numbers and enumeration members from text. The forms without a default throw; those
// with one never do. Enumeration names come from the enum's PLATFORM_ENUM_NAMES registration.
namespace Sorvel::StringParseExtensionMethods {

// Optional narrow white space (space, \t \n \v \f \r), an optional sign, ASCII digits, optional
// narrow white space. FormatException otherwise, OverflowException outside 32 bits,
// ArgumentNullException for an absent text.
int ToInt(NullableText s);
int ToIntOrDefault(NullableText s, int defaultValue = 0);

namespace Detail {

enum class EnumParse { Ok, Invalid, Overflow, Null };

// The value s names: a number when it starts with a digit or sign (within [minimum, maximum]),
// else comma-separated member names (exact case) or-ed together.
EnumParse ParseEnum(NullableText s, const Platform::EnumNames* names, int64_t minimum, uint64_t maximum, int64_t& value);
[[noreturn]] void ThrowEnumFailure(EnumParse failure, NullableText s);

template <class E>
const Platform::EnumNames* NamesOf() {
    if constexpr (requires { PlatformEnumNames(static_cast<E*>(nullptr)); }) return &PlatformEnumNames(static_cast<E*>(nullptr));
    else return nullptr;
}

template <class E>
std::optional<E> TryParse(NullableText s, EnumParse& result) {
    using U = std::underlying_type_t<E>;
    int64_t value = 0;
    result = ParseEnum(s, NamesOf<E>(), static_cast<int64_t>(std::numeric_limits<U>::min()),
                       static_cast<uint64_t>(std::numeric_limits<U>::max()), value);
    if (result != EnumParse::Ok) return std::nullopt;
    return static_cast<E>(static_cast<U>(value));
}

}  // namespace Detail

template <class E>
    requires std::is_enum_v<E>
E ToEnum(NullableText s) {
    Detail::EnumParse result{};
    if (std::optional<E> value = Detail::TryParse<E>(s, result)) return *value;
    Detail::ThrowEnumFailure(result, s);
}

// Every entry parsed, in order; the first that does not parse throws.
template <class E, std::ranges::input_range R>
    requires std::is_enum_v<E> && std::is_convertible_v<std::ranges::range_reference_t<const R&>, NullableText>
std::vector<E> ToEnum(const R& self) {
    std::vector<E> values;
    for (const auto& entry : self) values.push_back(ToEnum<E>(NullableText(entry)));
    return values;
}

template <class E>
    requires std::is_enum_v<E>
E ToEnumOrDefault(NullableText s, E defaultValue = E{}) {
    Detail::EnumParse result{};
    return Detail::TryParse<E>(s, result).value_or(defaultValue);
}

}  // namespace Sorvel::StringParseExtensionMethods
