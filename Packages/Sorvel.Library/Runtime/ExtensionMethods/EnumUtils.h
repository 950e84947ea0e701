#pragma once
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Platform {
struct EnumNames;
}

// Every declared value of an enumeration, as registered with PLATFORM_ENUM_NAMES.
namespace Sorvel::EnumUtils {

// Ordered by the values taken as unsigned numbers; a new list on each call.
template <class E>
    requires std::is_enum_v<E>
std::vector<E> GetValues() {
    static_assert(requires { PlatformEnumNames(static_cast<E*>(nullptr)); }, "register the enum's names with PLATFORM_ENUM_NAMES");
    const auto& names = PlatformEnumNames(static_cast<E*>(nullptr));
    using U = std::underlying_type_t<E>;
    std::vector<E> values;
    values.reserve(names.count);
    for (size_t i = 0; i < names.count; ++i) values.push_back(static_cast<E>(static_cast<U>(names.items[i].value)));
    std::stable_sort(values.begin(), values.end(), [](E a, E b) {
        using Unsigned = std::make_unsigned_t<U>;
        return static_cast<Unsigned>(static_cast<U>(a)) < static_cast<Unsigned>(static_cast<U>(b));
    });
    return values;
}

}  // namespace Sorvel::EnumUtils
