/*
 * Runs format strings with {index,alignment:format} placeholders and compares the complete output
 * text. Numbers go through standard specifiers (a letter with an optional precision) or custom
 * digit patterns; other values give their own text form, which alignment can then pad. Malformed
 * placeholders and unsuitable specifiers throw FormatException. Non-ASCII results are written as
 * UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextForm.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Serialization/Fields.h"

using Sorvel::FormatArgument;
using Sorvel::CompositeFormat::Format;

namespace FormatFixture {
enum class Fruit { Apple = 1, Pear = 2 };
PLATFORM_ENUM_NAMES(Fruit, Apple, Pear)
struct Point {
    int x = 0;
    std::string ToString() const { return "(" + std::to_string(x) + ")"; }
};
}  // namespace FormatFixture

TEST(NumberFormat, IntegersFollowStandardAndCustomFormats) {
    struct Case {
        const char* format;
        int64_t value;
        const char* expected;
    };
    // In custom patterns digits fill from the right, so extra ones join the leftmost placeholder:
    // 123456 in 00-00 gives 1234-56. A comma after the last digit placeholder divides by 1000, and
    // 1234.567 then rounds to 1,235. Sections split by semicolons serve positive, negative and
    // zero values, and the negative one supplies its own sign. Precision in D3 counts digits
    // without the sign. G writes at least two exponent digits, E at least three. The currency
    // literal is split because "\xA51" would be read as one longer hex escape.
    const Case cases[] = {
        {"{0}", 7, "7"},
        {"{0}", -3, "-3"},
        {"{0}", 1000, "1000"},
        {"{0:G}", -120, "-120"},
        {"{0}", 0, "0"},
        {"{0:000}", 7, "007"},
        {"{0:000}", -7, "-007"},
        {"{0:000}", 12345, "12345"},
        {"{0:#,##0}", 0, "0"},
        {"{0:#,##0}", 12345, "12,345"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0}", -1234, "-1,234"},
        {"{0:#,##0}", std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
        {"{0:#}", 0, ""},
        {"{0:00-00}", 123456, "1234-56"},
        {"{0:#,##0,}", 1234567, "1,235"},
        {"{0:0;(0);zero}", -5, "(5)"},
        {"{0:0;(0);zero}", 0, "zero"},
        {"{0:0;(0);zero}", 5, "5"},
        {"{0:'#'0}", 5, "#5"},
        {"{0:\\#0}", 5, "#5"},
        {"{0:0%}", 3, "300%"},
        {"{0:D}", 1234, "1234"},
        {"{0:D3}", 5, "005"},
        {"{0:d3}", -5, "-005"},
        {"{0:D}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"{0:x6}", 255, "0000ff"},
        {"{0:X}", 48879, "BEEF"},
        {"{0:F2}", 3, "3.00"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N}", -1234, "-1,234.00"},
        {"{0:G3}", 12345, "1.23E+04"},
        {"{0:E2}", 12345, "1.23E+004"},
        {"{0:C}", 1234, "\xC2\xA5" "1,234"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, {c.value}), c.expected) << c.format << " " << c.value;
}

// An argument must remember its original integer type: -1 has 8 hex digits as an int, 16 as an
// int64_t and 2 as an int8_t. Widening all to 64 bits would print extra f digits.
TEST(NumberFormat, HexadecimalOfANegativeValueUsesTheWidthOfItsType) {
    EXPECT_EQ(Format("{0:X}", {-1}), "FFFFFFFF");
    EXPECT_EQ(Format("{0:X}", {int64_t{-1}}), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(Format("{0:x}", {int8_t{-1}}), "ff");
    EXPECT_EQ(Format("{0:x4}", {int16_t{-2}}), "fffe");
    // This value exceeds the int64_t range, so unsigned arguments can't pass through a signed one.
    EXPECT_EQ(Format("{0}", {std::numeric_limits<uint64_t>::max()}), "18446744073709551615");
}

TEST(NumberFormat, FloatingPointFollowsStandardAndCustomFormats) {
    struct Case {
        const char* format;
        double value;
        const char* expected;
    };
    // Without a format, a double prints the shortest digits that read back to the same value,
    // switching to an exponent below 0.0001 and from 1e15 upward. Fixed decimals round ties away
    // from zero: 0.125 is exact in binary and gives 0.13, and 2.5 gives 3. A negative that rounds
    // to zero loses its sign, so -0.04 prints 0.0. The # placeholder omits zeros that carry no
    // value, which leaves 0 in #.## empty.
    const Case cases[] = {
        {"{0}", 0.1, "0.1"},
        {"{0}", 2.5, "2.5"},
        {"{0}", -1.25, "-1.25"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", 1e14, "100000000000000"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 1.0 / 3.0, "0.3333333333333333"},
        {"{0:F2}", 2.5, "2.50"},
        {"{0:F2}", 0.125, "0.13"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F1}", -0.04, "0.0"},
        {"{0:F2}", 9.999, "10.00"},
        {"{0:N}", 1234.5, "1,234.50"},
        {"{0:P0}", 0.25, "25%"},
        {"{0:P1}", 0.1234, "12.3%"},
        {"{0:E2}", 12345.0, "1.23E+004"},
        {"{0:e}", 0.0, "0.000000e+000"},
        {"{0:G}", 1e15, "1E+15"},
        {"{0:G2}", 0.000012345, "1.2E-05"},
        {"{0:0.0}", 2.25, "2.3"},
        {"{0:0.##}", 1.0, "1"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.00}", 0.5, "0.50"},
        {"{0:#.##}", 0.0, ""},
        {"{0:.00}", 1.5, "1.50"},
        {"{0:0%}", 0.5, "50%"},
        {"{0:0.00E+00}", 12345.0, "1.23E+04"},
        {"{0:0.0E0}", 0.00012, "1.2E-4"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, {c.value}), c.expected) << c.format << " " << c.value;

    // Floats need their own digit count; as a double, 0.1f would print 0.10000000149011612. Their
    // exponent form also starts earlier, at 1e7 below.
    EXPECT_EQ(Format("{0}", {0.1f}), "0.1");
    EXPECT_EQ(Format("{0}", {1e7f}), "1E+07");
    EXPECT_EQ(Format("{0}", {std::nan("")}), "NaN");
    EXPECT_EQ(Format("{0}", {-INFINITY}), "-\xE2\x88\x9E");
}

TEST(NumberFormat, IntegerOnlyAndUnknownSpecifiersAreFormatErrors) {
    EXPECT_THROW(Format("{0:D2}", {1.5}), Platform::FormatException);
    EXPECT_THROW(Format("{0:X}", {1.5}), Platform::FormatException);
    // A lone unknown letter counts as a bad specifier, not as literal text in a custom pattern.
    EXPECT_THROW(Format("{0:Z}", {5}), Platform::FormatException);
    EXPECT_THROW(Format("{0:Q3}", {5}), Platform::FormatException);
}

TEST(CompositeFormat, PlaceholdersTakeIndexAlignmentAndEscapedBraces) {
    EXPECT_EQ(Format("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    EXPECT_EQ(Format("[{0,5}]", {42}), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", {42}), "[42   ]");
    // Spaces around the index and alignment are ignored. The value is formatted first, 7 to 007,
    // and then padded to four characters.
    EXPECT_EQ(Format("[{0 , -4 :000}]", {7}), "[007 ]");
    EXPECT_EQ(Format("[{0,3}]", {"\xE3\x81\x82"}), "[  \xE3\x81\x82]") << "widths count characters, not bytes";
    EXPECT_EQ(Format("{{{0}}}", {7}), "{7}");
    EXPECT_EQ(Format("{0:000}", {"text"}), "text") << "a format part does nothing to a text";
    EXPECT_EQ(Format("plain", {}), "plain");
}

TEST(CompositeFormat, ValuesGiveTheirTextForms) {
    const char* absent = nullptr;
    // Null pointers and empty optionals print as nothing instead of throwing.
    EXPECT_EQ(Format("{0}|{1}|{2}", {true, absent, std::optional<int>()}), "True||");
    EXPECT_EQ(Format("{0}", {FormatFixture::Fruit::Pear}), "Pear");
    // No name is declared for 9, so the number itself is printed.
    EXPECT_EQ(Format("{0}", {static_cast<FormatFixture::Fruit>(9)}), "9");
    EXPECT_EQ(Format("{0}", {FormatFixture::Point{3}}), "(3)");
    EXPECT_EQ(Format("{0}{1}", {'x', U'\u3042'}), "x\xE3\x81\x82");
}

TEST(CompositeFormat, MalformedPlaceholdersAreFormatErrors) {
    // With one argument, index 1 is already out of range. The last entry is well formed, but its
    // width is above the accepted limit.
    for (const char* format : {"{1}", "{0", "}", "{a}", "{0,}", "{-1}", "{0:{}", "{0 1}", "{0,1000000}"}) {
        EXPECT_THROW(Format(format, {1}), Platform::FormatException) << format;
    }
}
