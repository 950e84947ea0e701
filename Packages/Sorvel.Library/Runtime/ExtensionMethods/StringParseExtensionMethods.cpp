#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"

#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Sorvel::StringParseExtensionMethods {

namespace {

enum class IntParse { Ok, Invalid, Overflow };

bool IsNarrowSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Sign and ASCII digits only; the magnitude must not pass the limit of its sign.
IntParse ParseSignedDigits(std::string_view text, uint64_t negativeLimit, uint64_t positiveLimit, int64_t& value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return IntParse::Invalid;
    const uint64_t limit = negative ? negativeLimit : positiveLimit;
    uint64_t magnitude = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return IntParse::Invalid;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (overflow || digit > limit || magnitude > (limit - digit) / 10) overflow = true;
        else magnitude = magnitude * 10 + digit;
    }
    if (overflow) return IntParse::Overflow;
    value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return IntParse::Ok;
}

IntParse ParseInt(std::string_view s, int& result) {
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && IsNarrowSpace(s[begin])) ++begin;
    while (end > begin && IsNarrowSpace(s[end - 1])) --end;
    int64_t value = 0;
    const IntParse parse = ParseSignedDigits(s.substr(begin, end - begin), uint64_t{1} << 31, (uint64_t{1} << 31) - 1, value);
    if (parse == IntParse::Ok) result = static_cast<int>(value);
    return parse;
}

std::string_view TrimWhiteSpace(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        const Utf8Characters::Character c = Utf8Characters::At(text, begin);
        if (!c.valid || !TextWhiteSpace::IsWhiteSpace(c.codePoint)) break;
        begin += c.bytes.size();
    }
    size_t end = begin;
    for (size_t i = begin; i < text.size();) {
        const Utf8Characters::Character c = Utf8Characters::At(text, i);
        i += c.bytes.size();
        if (!c.valid || !TextWhiteSpace::IsWhiteSpace(c.codePoint)) end = i;
    }
    return text.substr(begin, end - begin);
}

}  // namespace

int ToInt(NullableText s) {
    if (s.IsNull()) throw Platform::ArgumentNullException("s");
    int value = 0;
    switch (ParseInt(s.View(), value)) {
        case IntParse::Ok:
            return value;
        case IntParse::Overflow:
            throw Platform::OverflowException("Value was either too large or too small for an Int32.");
        case IntParse::Invalid:
            break;
    }
    throw Platform::FormatException("The input string '" + std::string(s.View()) + "' was not in a correct format.");
}

int ToIntOrDefault(NullableText s, int defaultValue) {
    int value = 0;
    if (s.IsNull() || ParseInt(s.View(), value) != IntParse::Ok) return defaultValue;
    return value;
}

namespace Detail {

EnumParse ParseEnum(NullableText s, const Platform::EnumNames* names, int64_t minimum, uint64_t maximum, int64_t& value) {
    if (s.IsNull()) return EnumParse::Null;
    const std::string_view text = TrimWhiteSpace(s.View());
    if (text.empty()) return EnumParse::Invalid;
    const char first = text[0];
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        const uint64_t negativeLimit = minimum < 0 ? 0 - static_cast<uint64_t>(minimum) : 0;
        switch (ParseSignedDigits(text, negativeLimit, maximum, value)) {
            case IntParse::Ok:
                return EnumParse::Ok;
            case IntParse::Overflow:
                return EnumParse::Overflow;
            case IntParse::Invalid:
                break;
        }
    }
    if (!names) return EnumParse::Invalid;
    int64_t combined = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view part = TrimWhiteSpace(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        bool found = false;
        for (size_t i = 0; i < names->count && !found; ++i) {
            if (part == names->items[i].name) {
                combined |= names->items[i].value;
                found = true;
            }
        }
        if (!found) return EnumParse::Invalid;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    value = combined;
    return EnumParse::Ok;
}

void ThrowEnumFailure(EnumParse failure, NullableText s) {
    switch (failure) {
        case EnumParse::Null:
            throw Platform::ArgumentNullException("value");
        case EnumParse::Overflow:
            throw Platform::OverflowException("Value was either too large or too small for the enumeration.");
        default:
            throw Platform::ArgumentException("Requested value '" + std::string(s.View()) + "' was not found.");
    }
}

}  // namespace Detail

}  // namespace Sorvel::StringParseExtensionMethods
