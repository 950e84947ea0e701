#pragma once
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/PerIndexList.h"
#include "Packages/Sorvel.Library/Runtime/TextId/IStringFormatter.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextBase.h"

// Setting numbers, formatted messages and label lists on text components, and measuring laid-out
// text. Plain forms need a live component (null-reference error otherwise); IfNotNull forms skip an
// absent or destroyed one.
namespace Sorvel::TextExtensionMethods {

// The formatter of the formatted SetText forms: the running engine's, else the default one.
const IStringFormatter& Formatter();
// Storing none puts the default back; throws with no engine.
void SetFormatter(std::shared_ptr<const IStringFormatter> formatter);

namespace Detail {
Platform::TextBase& Require(Platform::TextBase* self);
// Integer widths as decimal text; characters are not numbers here.
template <class T>
concept DecimalInteger = std::integral<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                         !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> &&
                         !std::is_same_v<T, wchar_t>;
template <DecimalInteger T>
std::string Decimal(T value) {
    if constexpr (std::is_signed_v<T>) return std::to_string(static_cast<long long>(value));
    else return std::to_string(static_cast<unsigned long long>(value));
}
std::string FromUtf16(char16_t value);
}  // namespace Detail

inline void SetText(Platform::TextBase* self, std::string_view text) { Detail::Require(self).SetText(text); }
template <Detail::DecimalInteger T>
void SetText(Platform::TextBase* self, T value) {
    SetText(self, std::string_view(Detail::Decimal(value)));
}
// One UTF-16 unit; a lone surrogate shows the replacement character.
inline void SetText(Platform::TextBase* self, char16_t value) { SetText(self, std::string_view(Detail::FromUtf16(value))); }

// Formatted: the text is set only once the formatter has returned, so a rejected format leaves it.
template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4)
void SetText(Platform::TextBase* self, std::string_view format, const Args&... args) {
    Platform::TextBase& text = Detail::Require(self);
    const std::string formatted = Formatter().Format(format, args...);
    text.SetText(formatted);
}

inline void SetTextIf(Platform::TextBase* self, bool condition, std::string_view value) {
    if (condition) SetText(self, value);
}
inline void SetTextIfNotNull(Platform::TextBase* self, std::string_view text) {
    if (!Platform::IsNull(self)) self->SetText(text);
}
template <Detail::DecimalInteger T>
void SetTextIfNotNull(Platform::TextBase* self, T value) {
    if (!Platform::IsNull(self)) SetText(self, value);
}
inline void SetTextIfNotNull(Platform::TextBase* self, char16_t value) {
    if (!Platform::IsNull(self)) SetText(self, value);
}
template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4)
void SetTextIfNotNull(Platform::TextBase* self, std::string_view format, const Args&... args) {
    if (!Platform::IsNull(self)) SetText(self, format, args...);
}

inline void SetEmpty(Platform::TextBase* self) { SetText(self, std::string_view()); }
inline void SetEmptyIfNotNull(Platform::TextBase* self) {
    if (!Platform::IsNull(self)) SetEmpty(self);
}
// The text as the renderer parses it: every rich-text tag removed.
void RemoveTag(Platform::TextBase* self);

// List forms: index order; a shorter value list fails at its first missing index.
template <class T>
    requires std::derived_from<T, Platform::TextBase>
void SetText(const std::vector<T*>& self, const std::vector<int>& values) {
    for (size_t i = 0; i < self.size(); ++i) SetText(self[i], PerIndexList::At(values, i));
}
template <class T>
    requires std::derived_from<T, Platform::TextBase>
void SetText(const std::vector<T*>& self, int value) {
    const std::string text = Detail::Decimal(value);
    for (T* t : self) SetText(t, std::string_view(text));
}
template <class T>
    requires std::derived_from<T, Platform::TextBase>
void SetText(const std::vector<T*>& self, const std::vector<std::string>& texts) {
    for (size_t i = 0; i < self.size(); ++i) SetText(self[i], std::string_view(PerIndexList::At(texts, i)));
}
template <class T>
    requires std::derived_from<T, Platform::TextBase>
void SetText(const std::vector<T*>& self, std::string_view text) {
    for (T* t : self) SetText(t, text);
}
template <class T>
    requires std::derived_from<T, Platform::TextBase>
void SetEmpty(const std::vector<T*>& self) {
    for (T* t : self) SetEmpty(t);
}
template <class T>
    requires std::derived_from<T, Platform::TextBase>
void RemoveTag(const std::vector<T*>& self) {
    for (T* t : self) RemoveTag(t);
}

// Measures.
glm::vec2 GetPreferredSize(Platform::TextBase* self);
float GetPreferredWidthHalf(Platform::TextBase* self);
float GetPreferredHeightHalf(Platform::TextBase* self);
// The node's UI rectangle; a text without one is a null-reference error.
glm::vec2 GetSizeDelta(Platform::TextBase* self);
float GetSizeDeltaX(Platform::TextBase* self);
float GetSizeDeltaY(Platform::TextBase* self);
// Where the font size stands between the auto-size minimum and maximum, clamped to 0..1.
float GetFontSizeAmount(Platform::TextBase* self);

// Edges of the laid-out characters. Local forms add the extreme to the local position (no scale or
// rotation); world forms pass it through the node's transform. No characters: invalid-operation error.
float GetLocalEdgeLeft(Platform::TextBase* self);
float GetLocalEdgeBottom(Platform::TextBase* self);
float GetLocalEdgeRight(Platform::TextBase* self);
float GetLocalEdgeTop(Platform::TextBase* self);
// The left edge of centred text without reading the layout.
float GetLocalEdgeLeft2(Platform::TextBase* self);
float GetEdgeLeft(Platform::TextBase* self);
float GetEdgeBottom(Platform::TextBase* self);
float GetEdgeRight(Platform::TextBase* self);
float GetEdgeTop(Platform::TextBase* self);

}  // namespace Sorvel::TextExtensionMethods
