#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextForm.h"

namespace Sorvel {

// One value handed to composite formatting: numbers stay numbers so that a format part
// ("{0:000}") can apply to them; every other value is held as its text form, on which a format
// part has no effect.
class FormatArgument {
public:
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, FormatArgument>)
    FormatArgument(const T& value) {  // NOLINT: implicit, so that argument lists read naturally
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_integral_v<U> && !std::is_same_v<U, bool> && !std::is_same_v<U, char> &&
                      !std::is_same_v<U, char16_t> && !std::is_same_v<U, char32_t>) {
            m_bits = static_cast<int>(sizeof(U) * 8);
            if constexpr (std::is_signed_v<U>) {
                m_kind = Kind::Signed;
                m_signed = static_cast<int64_t>(value);
            } else {
                m_kind = Kind::Unsigned;
                m_unsigned = static_cast<uint64_t>(value);
            }
        } else if constexpr (std::is_same_v<U, float>) {
            m_kind = Kind::Float;
            m_float = value;
        } else if constexpr (std::is_floating_point_v<U>) {
            m_kind = Kind::Double;
            m_double = static_cast<double>(value);
        } else {
            m_absent = TextForm::IsAbsent(value);
            m_text = TextForm::Of(value);
        }
    }

    // The value's text under a format part; an empty part gives its plain text form.
    std::string Format(std::string_view format) const;
    std::string Text() const { return Format({}); }
    // A null pointer or an empty optional.
    bool IsAbsent() const { return m_absent; }

private:
    enum class Kind : uint8_t { Text, Signed, Unsigned, Double, Float };
    Kind m_kind = Kind::Text;
    bool m_absent = false;
    int m_bits = 0;
    union {
        int64_t m_signed = 0;
        uint64_t m_unsigned;
        double m_double;
        float m_float;
    };
    std::string m_text;
};

}  // namespace Sorvel
