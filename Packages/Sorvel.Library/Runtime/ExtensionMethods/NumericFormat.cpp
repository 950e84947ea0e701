/*
 * Turns numbers into text in two stages: the public entry points pack a value into a Number, and
 * FormatNumber picks the standard or the custom formatter from the shape of the format string.
 * Rounding, padding and grouping work on decimal digits held as text, so no binary rounding error
 * enters once the digits exist. A Decimal reads as 0.digits times ten to the power pointPosition,
 * and empty digits mean zero. The fixed-point and custom paths round before they settle the minus
 * sign, so -0.001 as F2 gives 0.00 without one.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumericFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NumberFormatting.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ShortestDigits.h"
#include "Platform/Core/Exceptions.h"

namespace Sorvel::NumericFormat {

namespace {

using ShortestDigits::Decimal;

constexpr const char* kInvalidFormat = "Format specifier was invalid.";
constexpr int kMaxPrecision = 999;
constexpr const char* kCurrencySymbol = "\xC2\xA5";  // ¥
constexpr const char* kPerMille = "\xE2\x80\xB0";   // ‰

// Decides whether D and X are allowed and at which exponent plain G turns scientific.
enum class Kind { Integer, Double, Float };

// The value in the forms the formatters need: decimal digits for nearly every format, and
// magnitude with bits for D and X, which reject the floating-point kinds.
struct Number {
    Kind kind = Kind::Integer;
    Decimal decimal;
    bool negative = false;
    uint64_t magnitude = 0;  // integers only
    int bits = 32;           // integers only
};

[[noreturn]] void ThrowInvalid() { throw Platform::FormatException(kInvalidFormat); }

// Strips trailing zeros but keeps their weight in pointPosition: 1200 becomes digits "12" with
// pointPosition 4.
Decimal DecimalOf(uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    // Zero must leave here: its text "0" would be stripped to nothing and the loop below would
    // then call back() on an empty string.
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    d.pointPosition = static_cast<int>(d.digits.size());
    while (d.digits.back() == '0') d.digits.pop_back();
    return d;
}

void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Zero has a single form, no digits and point 0, so a rounded-away value leaves no stale
    // exponent behind.
    if (d.digits.empty()) d.pointPosition = 0;
}

// Keeps `keep` leading digits, rounding the midpoint away from zero.
void KeepDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // A negative count means the first digit lies more than one place below the last kept one, so
    // even a leading 9 cannot round up: 0.009 to one decimal has keep -1 and becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.pointPosition = 0;
        return;
    }
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // Carries through the nines. 9.96 to one decimal keeps "99", which turns into "00"; i runs
        // below zero, so a 1 goes in front and the point moves right, giving 10. With keep 0 the
        // same branch turns 0.5 into 1.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPosition;
        }
    }
    TrimTrailingZeros(d);
}

// Converts a count of decimals into a count of leading digits: 12.345 has pointPosition 2, so two
// decimals keep four digits and give 12.35.
void RoundToDecimals(Decimal& d, int decimals) { KeepDigits(d, d.pointPosition + decimals); }

bool IsZero(const Decimal& d) { return d.digits.empty(); }

// Empty for values below one; callers choose whether to show a 0. Digits "12" with pointPosition 4
// get two zeros back and give "1200".
std::string IntegerDigits(const Decimal& d) {
    if (d.pointPosition <= 0 || IsZero(d)) return {};
    std::string s = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.pointPosition)));
    s.append(static_cast<size_t>(d.pointPosition) - s.size(), '0');
    return s;
}

// The first `count` digits after the point, zero-padded.
std::string FractionDigits(const Decimal& d, int count) {
    std::string s;
    s.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // The index is negative for zeros between the point and the first digit: 0.05 has
        // pointPosition -1, so index -1 yields '0' and index 0 yields '5'.
        const int index = d.pointPosition + i;
        s.push_back(index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0');
    }
    return s;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when a multiple of three digits is left, counting that
        // digit: in "1234567" that holds at i = 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string Fixed(const Decimal& rounded, int decimals, bool group) {
    std::string integer = IntegerDigits(rounded);
    if (integer.empty()) integer = "0";
    std::string out = group ? Grouped(integer) : integer;
    if (decimals > 0) out += "." + FractionDigits(rounded, decimals);
    return out;
}

std::string Exponent(int exponent, int minDigits, bool alwaysSign) {
    // Widened to 64 bits before negating, because the lowest int has no positive counterpart in
    // int.
    std::string digits = std::to_string(exponent < 0 ? -static_cast<int64_t>(exponent) : exponent);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    if (exponent < 0) return "-" + digits;
    return alwaysSign ? "+" + digits : digits;
}

// d.ddd E±xxx with `decimals` digits after the point.
std::string Scientific(Decimal d, int decimals, char letter, int exponentDigits) {
    // Rounding comes before the exponent is read, since a carry raises it: 9.996 with two decimals
    // becomes 10, so the exponent is 1 and the text 1.00E+001.
    KeepDigits(d, decimals + 1);
    const int exponent = IsZero(d) ? 0 : d.pointPosition - 1;
    // Puts the point right after the first digit so that FractionDigits starts at the second one.
    d.pointPosition = 1;
    std::string out(1, IsZero(d) ? '0' : d.digits[0]);
    if (decimals > 0) out += "." + FractionDigits(d, decimals);
    return out + letter + Exponent(exponent, exponentDigits, true);
}

// At most `keep` significant digits, no trailing zeros; scientific from 10^scientificFrom up and
// from 10^-5 down.
std::string General(Decimal d, int keep, int scientificFrom, char letter) {
    KeepDigits(d, keep);
    if (IsZero(d)) return "0";
    const int exponent = d.pointPosition - 1;
    // 0.0001 has exponent -4 and stays plain; 0.00001 has -5 and prints as 1E-05.
    if (exponent >= scientificFrom || exponent <= -5) {
        std::string out(1, d.digits[0]);
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        return out + letter + Exponent(exponent, 2, true);
    }
    std::string integer = IntegerDigits(d);
    if (integer.empty()) integer = "0";
    // A negative pointPosition adds the leading zeros: 0.05 has one digit and point -1, so two
    // fraction digits are printed.
    const int fraction = static_cast<int>(d.digits.size()) - d.pointPosition;
    return fraction > 0 ? integer + "." + FractionDigits(d, fraction) : integer;
}

std::string Hexadecimal(const Number& n, bool upper, int precision) {
    uint64_t bitsValue = n.magnitude;
    if (n.negative) {
        // Rebuilds the two's complement pattern from the magnitude and cuts it to the type's
        // width: -1 gives FF for 8 bits and FFFFFFFF for 32. Width 64 skips the mask, as shifting
        // a 64-bit value by 64 is undefined.
        bitsValue = 0 - n.magnitude;
        if (n.bits < 64) bitsValue &= (uint64_t{1} << n.bits) - 1;
    }
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // Runs at least once so that zero prints as "0".
    do {
        out.insert(out.begin(), alphabet[bitsValue & 0xF]);
        bitsValue >>= 4;
    } while (bitsValue != 0);
    if (static_cast<int>(out.size()) < precision) out.insert(0, static_cast<size_t>(precision) - out.size(), '0');
    return out;
}

// Returns false when the text is not one letter with up to three digits, which sends it to the
// custom formatter. Precision -1 means none was given, so "F" and "F0" stay distinct. An unknown
// letter still counts as standard and is rejected later.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty()) {
        letter = 'G';
        precision = -1;
        return true;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    if (format.size() > 4) return false;
    for (char d : format.substr(1)) {
        if (d < '0' || d > '9') return false;
    }
    letter = c;
    precision = format.size() == 1 ? -1 : std::stoi(std::string(format.substr(1)));
    return precision <= kMaxPrecision;
}

// D and X return directly because they handle the sign themselves; the other letters build an
// unsigned body, and the minus is put in front at the end, before a currency symbol too.
std::string FormatStandard(const Number& n, char letter, int precision) {
    const bool upper = letter >= 'A' && letter <= 'Z';
    const bool isInteger = n.kind == Kind::Integer;
    std::string body;
    bool signable = true;
    switch (upper ? letter : static_cast<char>(letter - 'a' + 'A')) {
        case 'D':
            if (!isInteger) ThrowInvalid();
            return NumberFormatting::ZeroFill(n.negative, n.magnitude, precision);
        case 'X':
            if (!isInteger) ThrowInvalid();
            return Hexadecimal(n, upper, precision);
        case 'F': {
            const int decimals = precision < 0 ? 2 : precision;
            Decimal d = n.decimal;
            RoundToDecimals(d, decimals);
            signable = !IsZero(d);
            body = Fixed(d, decimals, false);
            break;
        }
        case 'N': {
            const int decimals = precision < 0 ? 2 : precision;
            Decimal d = n.decimal;
            RoundToDecimals(d, decimals);
            signable = !IsZero(d);
            body = Fixed(d, decimals, true);
            break;
        }
        case 'P': {
            const int decimals = precision < 0 ? 2 : precision;
            Decimal d = n.decimal;
            // Moving the point two places multiplies by 100 exactly: 0.1234 becomes 12.34%. It has
            // to happen before rounding, or two digits would be lost.
            if (!IsZero(d)) d.pointPosition += 2;
            RoundToDecimals(d, decimals);
            signable = !IsZero(d);
            body = Fixed(d, decimals, true) + "%";
            break;
        }
        case 'C': {
            const int decimals = precision < 0 ? 0 : precision;
            Decimal d = n.decimal;
            RoundToDecimals(d, decimals);
            signable = !IsZero(d);
            body = kCurrencySymbol + Fixed(d, decimals, true);
            break;
        }
        case 'E': {
            body = Scientific(n.decimal, precision < 0 ? 6 : precision, upper ? 'E' : 'e', 3);
            break;
        }
        case 'G':
        case 'R': {
            const char e = upper ? 'E' : 'e';
            // R ignores its precision, and G0 behaves like G: both show all the digits the value
            // has.
            if (precision > 0 && letter != 'R' && letter != 'r') {
                body = General(n.decimal, precision, precision, e);
            } else {
                const int all = static_cast<int>(n.decimal.digits.size());
                // A double turns scientific from 1E+15 and a float from 1E+07; integers are always
                // written out in full.
                const int scientificFrom = n.kind == Kind::Double ? 15 : n.kind == Kind::Float ? 7 : std::numeric_limits<int>::max();
                body = General(n.decimal, all, scientificFrom, e);
            }
            signable = body != "0";
            break;
        }
        default:
            ThrowInvalid();
    }
    return n.negative && signable ? "-" + body : body;
}

// ---- Custom formats -------------------------------------------------------------------------

std::vector<std::string_view> SplitSections(std::string_view format) {
    // The sections are views into the caller's format text, which must outlive them. At least one
    // is always returned, so index 0 exists even for text without a semicolon. Semicolons that are
    // quoted or escaped do not split.
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(std::min(start, format.size())));
    return sections;
}

// An exponent part "E0", "E+00", "e-0" at position i; its length, or 0 when none starts there.
size_t ExponentLength(std::string_view s, size_t i, int& zeros, bool& alwaysSign) {
    // At least one 0 must follow, otherwise the E is plain text. A '+' asks for a sign on every
    // exponent; '-' or nothing shows it on negative ones only.
    if (s[i] != 'E' && s[i] != 'e') return 0;
    size_t j = i + 1;
    alwaysSign = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) alwaysSign = s[j++] == '+';
    zeros = 0;
    while (j < s.size() && s[j] == '0') {
        ++zeros;
        ++j;
    }
    return zeros > 0 ? j - i : 0;
}

// What one section asks for, gathered before output because digit placement depends on the total
// number of placeholders.
struct Layout {
    int integerPlaceholders = 0;
    int firstZero = -1;  // index of the first '0' among the integer placeholders
    int fractionPlaceholders = 0;
    // Position of the last '0' after the point; zeros up to there are kept, so "0.0#" has 1.
    int minFraction = 0;
    bool hasPoint = false;
    bool group = false;
    int scaling = 0;
    int percent = 0;
    int perMille = 0;
    bool scientific = false;
};

// Must read quotes, escapes and exponent parts just as the output loop in FormatCustom does, or
// the placeholder counts would not match the positions written there.
Layout Analyse(std::string_view s) {
    Layout l;
    int pendingCommas = 0;
    char quote = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        int zeros = 0;
        bool sign = false;
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '0' || c == '#') {
            if (!l.hasPoint) {
                // A comma turns out to mean grouping once another integer placeholder follows it,
                // as in "#,##0".
                if (pendingCommas > 0 && l.integerPlaceholders > 0) l.group = true;
                pendingCommas = 0;
                if (c == '0' && l.firstZero < 0) l.firstZero = l.integerPlaceholders;
                ++l.integerPlaceholders;
            } else {
                ++l.fractionPlaceholders;
                if (c == '0') l.minFraction = l.fractionPlaceholders;
            }
        } else if (c == ',') {
            if (!l.hasPoint) ++pendingCommas;
        } else if (c == '.') {
            // Commas right before the point divide by 1000 each: 1234 with "0,.0" gives 1.2.
            if (!l.hasPoint && l.integerPlaceholders > 0) l.scaling = pendingCommas;
            pendingCommas = 0;
            l.hasPoint = true;
        } else if (c == '%') {
            ++l.percent;
        } else if (s.substr(i, 3) == kPerMille) {
            ++l.perMille;
            // The per mille sign takes three UTF-8 bytes; the loop itself steps over the third.
            i += 2;
        } else if (size_t length = ExponentLength(s, i, zeros, sign); length > 0) {
            if (!l.hasPoint && l.integerPlaceholders > 0 && l.scaling == 0) l.scaling = pendingCommas;
            pendingCommas = 0;
            l.scientific = true;
            i += length - 1;
        }
    }
    // Without a point, commas after the last placeholder scale as well: 1234567 with "0,," gives
    // 1.
    if (!l.hasPoint && l.integerPlaceholders > 0 && pendingCommas > 0 && l.scaling == 0) l.scaling = pendingCommas;
    return l;
}

std::string FormatCustom(const Number& n, std::string_view format) {
    const std::vector<std::string_view> sections = SplitSections(format);
    std::string_view section = sections[0];
    bool useMinus = n.negative;
    // An empty section falls back to the first one. A section for negatives carries its own sign
    // marks, so the automatic minus is switched off: -5 with "0;(0)" gives (5).
    if (IsZero(n.decimal) && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    } else if (n.negative && !IsZero(n.decimal) && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        useMinus = false;
    }

    const Layout l = Analyse(section);
    Decimal d = n.decimal;
    int exponent = 0;
    if (!IsZero(d)) d.pointPosition += 2 * l.percent + 3 * l.perMille - 3 * l.scaling;
    if (l.scientific) {
        const int integerDigits = std::max(l.integerPlaceholders, 1);
        if (!IsZero(d)) {
            // Shifts the value so that it fills the integer placeholders: 12345 with "00.0E+0"
            // gets exponent 3 and prints 12.3E+3.
            exponent = d.pointPosition - integerDigits;
            d.pointPosition = integerDigits;
            RoundToDecimals(d, l.fractionPlaceholders);
            // Rounding carried into a new digit, as 9.996 does with "0.00E+0"; moving the point
            // back and raising the exponent gives 1.00E+1.
            if (d.pointPosition > integerDigits) {
                ++exponent;
                d.pointPosition = integerDigits;
            }
        }
    } else {
        RoundToDecimals(d, l.fractionPlaceholders);
    }
    if (IsZero(d)) useMinus = false;

    std::string integer = IntegerDigits(d);
    // Every placeholder from the first '0' on demands a digit: "#,##0" needs one and "0##" three.
    // Without a '0', zero leaves the integer part empty.
    const int minInteger = l.firstZero < 0 ? 0 : l.integerPlaceholders - l.firstZero;
    if (static_cast<int>(integer.size()) < minInteger) integer.insert(0, static_cast<size_t>(minInteger) - integer.size(), '0');
    std::string fraction = FractionDigits(d, l.fractionPlaceholders);
    while (static_cast<int>(fraction.size()) > l.minFraction && fraction.back() == '0') fraction.pop_back();

    const int total = static_cast<int>(integer.size());
    const int placeholders = l.integerPlaceholders;
    std::string out;
    auto emitIntegerDigit = [&](int index) {
        out.push_back(integer[static_cast<size_t>(index)]);
        // Separators follow the count of digits still to come, not the place of the comma in the
        // format.
        const int remaining = total - index - 1;
        if (l.group && remaining > 0 && remaining % 3 == 0) out.push_back(',');
    };

    int integerIndex = 0;
    int fractionIndex = 0;
    bool afterPoint = false;
    char quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            else out.push_back(c);
            continue;
        }
        int zeros = 0;
        bool alwaysSign = false;
        if (c == '\\') {
            if (i + 1 < section.size()) out.push_back(section[++i]);
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '0' || c == '#') {
            if (!afterPoint) {
                // Digits beyond the placeholders all go out at the first one: 1234567 with "#,##0"
                // writes its first three digits here and one at each of the four placeholders.
                if (integerIndex == 0) {
                    for (int k = 0; k < total - placeholders; ++k) emitIntegerDigit(k);
                }
                // Aligns digits to the right; a negative index means this placeholder has no digit
                // and prints nothing.
                const int index = integerIndex - (placeholders - total);
                if (index >= 0) emitIntegerDigit(index);
                ++integerIndex;
            } else {
                if (fractionIndex < static_cast<int>(fraction.size())) out.push_back(fraction[static_cast<size_t>(fractionIndex)]);
                ++fractionIndex;
            }
        } else if (c == ',') {
            // Grouping and scaling were taken in by the analysis.
        } else if (c == '.') {
            if (!afterPoint) {
                // With no placeholder before the point the integer digits still have to appear:
                // 12.5 with ".00" gives 12.50.
                if (placeholders == 0) {
                    for (int k = 0; k < total; ++k) emitIntegerDigit(k);
                }
                // The point is dropped when no fraction digit is left, so 3 with "0.##" gives 3.
                if (!fraction.empty()) out.push_back('.');
                afterPoint = true;
            }
        } else if (size_t length = ExponentLength(section, i, zeros, alwaysSign); length > 0) {
            out.push_back(c);
            out += Exponent(exponent, zeros, alwaysSign);
            i += length - 1;
        } else {
            out.push_back(c);
        }
    }
    return useMinus ? "-" + out : out;
}

std::string FormatNumber(const Number& n, std::string_view format) {
    char letter = 0;
    int precision = -1;
    if (ParseStandard(format, letter, precision)) return FormatStandard(n, letter, precision);
    return FormatCustom(n, format);
}

// NaN and the infinities return before the format is looked at, so even an invalid format does not
// throw for them.
template <class F>
std::string FormatFloating(F value, std::string_view format, Kind kind) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";
    Number n;
    n.kind = kind;
    n.decimal = kind == Kind::Float ? ShortestDigits::OfFloat(static_cast<float>(value)) : ShortestDigits::OfDouble(static_cast<double>(value));
    // Negative zero loses its sign here.
    n.negative = n.decimal.negative && !IsZero(n.decimal);
    return FormatNumber(n, format);
}

}  // namespace

std::string FormatSigned(int64_t value, int bits, std::string_view format) {
    Number n;
    n.negative = value < 0;
    // Negating after the cast to unsigned is defined for the lowest int64_t too and yields its
    // magnitude, 2 to the power 63.
    n.magnitude = n.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    n.bits = bits;
    n.decimal = DecimalOf(n.magnitude, n.negative);
    return FormatNumber(n, format);
}

std::string FormatUnsigned(uint64_t value, int bits, std::string_view format) {
    Number n;
    n.magnitude = value;
    n.bits = bits;
    n.decimal = DecimalOf(value, false);
    return FormatNumber(n, format);
}

std::string FormatDouble(double value, std::string_view format) { return FormatFloating(value, format, Kind::Double); }
std::string FormatFloat(float value, std::string_view format) { return FormatFloating(value, format, Kind::Float); }

}  // namespace Sorvel::NumericFormat
