/*
 * Expands a composite format string in one left-to-right pass, copying literal text and replacing
 * each placeholder with its argument's text. The parsing helpers share one cursor, pos, and move
 * it past what they consume, so their call order mirrors the placeholder syntax. Errors are
 * thrown, so a caller gets no partial output.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"

#include <cstddef>
#include "Platform/Core/Exceptions.h"

namespace Sorvel::CompositeFormat {

namespace {

constexpr int kLimit = 1000000;

[[noreturn]] void ThrowMalformed() { throw Platform::FormatException("Input string was not in a correct format."); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view s, size_t& pos) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
}

int ReadNumber(std::string_view s, size_t& pos) {
    if (pos >= s.size() || !IsDigit(s[pos])) ThrowMalformed();
    int value = 0;
    while (pos < s.size() && IsDigit(s[pos])) {
        // value is below kLimit before each step, so the largest intermediate is 999999 * 10 + 9 =
        // 9999999, which fits an int.
        value = value * 10 + (s[pos++] - '0');
        if (value >= kLimit) ThrowMalformed();
    }
    return value;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9,
// counts as one.
size_t CodePointCount(std::string_view s) {
    size_t count = 0;
    for (char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

std::string Format(std::string_view format, std::span<const FormatArgument> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos++];
        if (c == '}') {
            if (pos < format.size() && format[pos] == '}') {
                out.push_back('}');
                ++pos;
                continue;
            }
            ThrowMalformed();
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        if (pos < format.size() && format[pos] == '{') {
            out.push_back('{');
            ++pos;
            continue;
        }

        const int index = ReadNumber(format, pos);
        SkipSpaces(format, pos);
        int width = 0;
        bool leftAlign = false;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            if (pos < format.size() && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            width = ReadNumber(format, pos);
            SkipSpaces(format, pos);
        }
        std::string_view itemFormat;
        if (pos < format.size() && format[pos] == ':') {
            const size_t start = ++pos;
            // The format part runs to the first '}', so it cannot contain braces, not even doubled
            // ones.
            while (pos < format.size() && format[pos] != '}') {
                if (format[pos] == '{') ThrowMalformed();
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        }
        // Catches both a string that ends inside the placeholder and stray characters, as in
        // "{0x}".
        if (pos >= format.size() || format[pos] != '}') ThrowMalformed();
        ++pos;
        if (static_cast<size_t>(index) >= args.size()) {
            throw Platform::FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        }

        const std::string text = args[static_cast<size_t>(index)].Format(itemFormat);
        const size_t length = CodePointCount(text);
        // Compared before subtracting because the unsigned difference would wrap. Width 5 with
        // "42" gives 3 spaces; text longer than the width is kept whole.
        const size_t padding = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += text;
        if (leftAlign) out.append(padding, ' ');
    }
    return out;
}

}  // namespace Sorvel::CompositeFormat
