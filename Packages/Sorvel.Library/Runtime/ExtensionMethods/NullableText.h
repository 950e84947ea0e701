#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Sorvel {

// A text parameter that may be absent (a null pointer, nullptr or an empty optional), as the
// text helpers take their receivers and optional texts. It only views the text.
class NullableText {
public:
    NullableText(std::nullptr_t) {}
    NullableText(const char* text) : m_isNull(text == nullptr), m_view(text ? std::string_view(text) : std::string_view()) {}
    NullableText(const std::string& text) : m_isNull(false), m_view(text) {}
    NullableText(std::string_view text) : m_isNull(false), m_view(text) {}
    NullableText(const std::optional<std::string>& text)
        : m_isNull(!text.has_value()), m_view(text ? std::string_view(*text) : std::string_view()) {}

    bool IsNull() const { return m_isNull; }
    std::string_view View() const { return m_view; }

private:
    bool m_isNull = true;
    std::string_view m_view;
};

}  // namespace Sorvel
