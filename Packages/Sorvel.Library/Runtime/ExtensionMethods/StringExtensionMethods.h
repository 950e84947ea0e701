#pragma once
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextForm.h"
#include "Platform/Core/Exceptions.h"

// Everyday text helpers. Texts are UTF-8; lengths, indexes and characters count code points.
// Results are new texts. An absent receiver throws ArgumentNullException except in the blank
// tests and Repeat.
namespace Sorvel::StringExtensionMethods {

namespace Detail {
void ThrowIfNull(const NullableText& text, const char* name);
bool Contains(std::string_view self, std::string_view value);
size_t Length(std::string_view text);

template <class T>
concept NotArgumentArray = !std::is_convertible_v<const T&, std::span<const FormatArgument>>;
}  // namespace Detail

// ---- Formatting and joining -----------------------------------------------------------------

// Composite formatting ("{0}", "{0,5}", "{0:000}", "{{"); see CompositeFormat.
std::string FormatWith(NullableText format, std::span<const FormatArgument> values);
template <class... Values>
    requires(sizeof...(Values) >= 1 && (Detail::NotArgumentArray<Values> && ...))
std::string FormatWith(NullableText format, const Values&... values) {
    const FormatArgument args[] = {FormatArgument(values)...};
    return FormatWith(format, std::span<const FormatArgument>(args));
}

// The text forms of the values with separator between neighbours; an absent value adds nothing
// but keeps its separators.
template <std::ranges::input_range R>
std::string ConcatWith(const R& values, std::string_view separator = {}) {
    std::string out;
    bool first = true;
    for (const auto& value : values) {
        if (!first) out += separator;
        first = false;
        out += TextForm::Of(value);
    }
    return out;
}
template <std::ranges::input_range R>
std::string ConcatWithNewLine(const R& values) {
    return ConcatWith(values, "\n");
}

// ---- Blank tests ----------------------------------------------------------------------------

inline bool IsNullOrEmpty(NullableText value) { return value.IsNull() || value.View().empty(); }
inline bool IsNotNullOrEmpty(NullableText self) { return !IsNullOrEmpty(self); }
// White space: U+0009..U+000D, U+0085, U+00A0 and the Unicode space, line and paragraph
// separators, the ideographic space U+3000 among them.
bool IsNullOrWhiteSpace(NullableText value);
inline bool IsNotNullOrWhiteSpace(NullableText self) { return !IsNullOrWhiteSpace(self); }
// One flag per entry; an absent entry gives false.
template <std::ranges::input_range R>
    requires std::is_convertible_v<std::ranges::range_reference_t<const R&>, NullableText>
std::vector<bool> IsNotNullOrWhiteSpace(const R& self) {
    std::vector<bool> flags;
    for (const auto& entry : self) flags.push_back(IsNotNullOrWhiteSpace(NullableText(entry)));
    return flags;
}

// ---- Splitting ------------------------------------------------------------------------------

// Cuts at every occurrence of any separator; at each position the first separator of the list
// that occurs there wins. Empty pieces stay (k cuts give k + 1 pieces); empty separators are
// ignored.
std::vector<std::string> Split(NullableText self, std::span<const std::string> separator);
// One text per character; the empty text gives none.
std::vector<std::string> SplitByOneCharacter(NullableText self);

// ---- Replacing and measuring ----------------------------------------------------------------

// self repeatCount times; empty for a count of 0 or less and for an absent self.
std::string Repeat(NullableText self, int repeatCount);

// True when self holds any entry as an exact substring; the first hit ends the test. An empty
// entry always counts; an absent entry throws ArgumentNullException.
template <std::ranges::input_range R>
    requires std::is_convertible_v<std::ranges::range_reference_t<const R&>, NullableText>
bool ContainsAny(NullableText self, const R& list) {
    Detail::ThrowIfNull(self, "self");
    for (const auto& entry : list) {
        const NullableText value(entry);
        Detail::ThrowIfNull(value, "value");
        if (Detail::Contains(self.View(), value.View())) return true;
    }
    return false;
}

// Every "\n", then every "\r", removed.
std::string RemoveNewLine(NullableText self);
// The first occurrence of oldValue replaced by newValue; an empty oldValue puts newValue in front.
// An absent oldValue throws, and an absent newValue once an occurrence is found.
std::string ReplaceFirst(NullableText self, NullableText oldValue, NullableText newValue);
// When conditional, every occurrence of oldValue (left to right, no overlap) replaced by
// newValue, an absent newValue removing them; otherwise self unchanged. With conditional, an
// absent oldValue throws ArgumentNullException and an empty one ArgumentException.
std::string ReplaceIf(NullableText self, bool conditional, NullableText oldValue, NullableText newValue);

// The first entry of the greatest length (the earliest on a tie); an empty list throws
// InvalidOperationException, an absent entry ArgumentNullException.
template <std::ranges::input_range R>
    requires std::is_convertible_v<std::ranges::range_reference_t<const R&>, NullableText>
std::string MaxByLength(const R& self) {
    bool any = false;
    std::string_view best;
    size_t bestLength = 0;
    for (const auto& entry : self) {
        const NullableText value(entry);
        Detail::ThrowIfNull(value, "self");
        const size_t length = Detail::Length(value.View());
        if (!any || length > bestLength) {
            best = value.View();
            bestLength = length;
            any = true;
        }
    }
    if (!any) throw Platform::InvalidOperationException("Sequence contains no elements.");
    return std::string(best);
}

// startIndex counts from the end (0 is the last character): keeps the first
// length - startIndex - 1 characters. Out of range (always for the empty text) throws
// ArgumentOutOfRangeException.
std::string RemoveAtLast(NullableText self, int startIndex);
// The character at index replaced by newValue (which may be empty or longer).
std::string ReplaceAt(NullableText self, int index, NullableText newValue);
// True when no character occurs twice.
bool HasNoDuplicateChars(NullableText self);

}  // namespace Sorvel::StringExtensionMethods
