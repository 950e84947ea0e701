#pragma once
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Color.h"

// Rich-text colour tags of child-facing texts: "<color=#rrggbb>" text "</color>"; nothing is escaped.
namespace MyProject::ColorTagExtensionMethods {

std::string WithColorTag(const std::string& text, const Platform::Color& color);
std::string WithColorTag(const std::string& text, CommonSpriteColorType type);

namespace Detail {
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string>) return std::string(value);
    else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}
}  // namespace Detail

template <class T>
    requires(!std::is_convertible_v<const T&, std::string>)
std::string WithColorTag(const T& value, const Platform::Color& color) {
    return WithColorTag(Detail::TextOf(value), color);
}
template <class T>
    requires(!std::is_convertible_v<const T&, std::string>)
std::string WithColorTag(const T& value, CommonSpriteColorType type) {
    return WithColorTag(Detail::TextOf(value), type);
}

std::string GetColorTag(CommonSpriteColorType type, const std::string& text);
std::string GetStrongColorTag(CommonSpriteColorType type, const std::string& text);
std::string GetStrongColor2Tag(CommonSpriteColorType type, const std::string& text);

// The standard mark of the asked-for part of a question.
std::string MarkAsRed(const std::string& text);
template <class T>
    requires(!std::is_convertible_v<const T&, std::string>)
std::string MarkAsRed(const T& value) {
    return MarkAsRed(Detail::TextOf(value));
}
template <class T>
std::vector<std::string> MarkAsRed(const std::vector<T>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const T& v : values) out.push_back(MarkAsRed(Detail::TextOf(v)));
    return out;
}
std::string MarkAsAqua(const std::string& text);
template <class T>
    requires(!std::is_convertible_v<const T&, std::string>)
std::string MarkAsAqua(const T& value) {
    return MarkAsAqua(Detail::TextOf(value));
}
std::string MarkAsRedOrAqua(const std::string& text, bool isRed);

// Indexes and counts are in characters; -1 leaves the text as it is. ArgumentOutOfRangeException
// for a range outside the text.
std::string MarkAsRedAt(const std::string& text, int index);
std::string MarkAsRedAt(const std::string& text, int index, int count);
// Text i marked at indexes[i]; unchanged where indexes has no entry i.
std::vector<std::string> MarkAsRedAt(const std::vector<std::string>& texts, const std::vector<int>* indexes);

}  // namespace MyProject::ColorTagExtensionMethods
