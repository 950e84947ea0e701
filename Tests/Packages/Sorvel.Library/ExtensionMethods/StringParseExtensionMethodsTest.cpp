/*
 * Checks how text is read as an int or an enum value. Each conversion has a strict form that
 * throws and an OrDefault form that returns a fallback for the same bad input, so most failing
 * texts are run through both. The strict forms tell absent, malformed and out-of-range text apart
 * by exception type, a difference the fallback forms drop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Serialization/Fields.h"

using namespace Sorvel::StringParseExtensionMethods;

namespace ParseFixture {
// The gap in the values leaves 5 without a member of its own, so it can only come from combining
// Red and Blue or from a number.
enum class Color { None = 0, Red = 1, Blue = 4 };
// The names are listed for Color and Small but not for Unnamed, which is therefore read by number
// only.
PLATFORM_ENUM_NAMES(Color, None, Red, Blue)
enum class Small : uint8_t { Zero, One };
PLATFORM_ENUM_NAMES(Small, Zero, One)
enum class Unnamed { A = 3 };
}  // namespace ParseFixture

using ParseFixture::Color;

namespace {
const char* const kAbsent = nullptr;
}  // namespace

TEST(StringToInt, ReadsSignedDecimalWithNarrowWhiteSpace) {
    struct Case {
        const char* text;
        int value;
    };
    // The last two rows are the ends of the int range. The lowest is written as a subtraction
    // because 2147483648 does not fit in an int literal.
    for (const Case& c : {Case{"42", 42}, Case{" 42 ", 42}, Case{"\t\n-17\r", -17}, Case{"+7", 7}, Case{"007", 7},
                          Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1}}) {
        EXPECT_EQ(ToInt(c.text), c.value) << c.text;
        EXPECT_EQ(ToIntOrDefault(c.text, 99), c.value) << c.text;
    }
}

TEST(StringToInt, RejectsEverythingElse) {
    // Full-width digits, groups, decimals, hexadecimal, ideographic space, lone and doubled signs.
    for (const char* text : {"", " ", "\xEF\xBC\x91\xEF\xBC\x92", "1,000", "1.5", "0x10", "\xE3\x80\x80" "1", "-", "+-1", "1 2", "a"}) {
        EXPECT_THROW(ToInt(text), Platform::FormatException) << text;
        EXPECT_EQ(ToIntOrDefault(text), 0) << text;
        EXPECT_EQ(ToIntOrDefault(text, -5), -5) << text;
    }
    // These are well-formed numbers outside the int range, so the strict form reports an overflow
    // and not a format error.
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999"}) {
        EXPECT_THROW(ToInt(text), Platform::OverflowException) << text;
        EXPECT_EQ(ToIntOrDefault(text, 3), 3) << text;
    }
    EXPECT_THROW(ToInt(kAbsent), Platform::ArgumentNullException);
    EXPECT_EQ(ToIntOrDefault(kAbsent), 0);
    EXPECT_EQ(ToIntOrDefault(std::optional<std::string>(), 8), 8);
}

TEST(StringToEnum, ReadsNamesCombinationsAndNumbers) {
    EXPECT_EQ(ToEnum<Color>("Red"), Color::Red);
    // The trailing ideographic space is accepted here, although ToInt rejects the same character
    // before a digit.
    EXPECT_EQ(ToEnum<Color>("  Blue\xE3\x80\x80"), Color::Blue) << "white space of every kind is trimmed";
    // Listed names are combined bit by bit: 1 | 4 = 5.
    EXPECT_EQ(ToEnum<Color>("Red, Blue"), static_cast<Color>(5));
    EXPECT_EQ(ToEnum<Color>("5"), static_cast<Color>(5)) << "a number needs no member";
    EXPECT_EQ(ToEnum<Color>("-2"), static_cast<Color>(-2));
    EXPECT_EQ(ToEnum<ParseFixture::Unnamed>("3"), ParseFixture::Unnamed::A);
    EXPECT_EQ(ToEnum<Color>(std::vector<std::string>{"Red", "None"}), (std::vector<Color>{Color::Red, Color::None}));
}

TEST(StringToEnum, FailuresThrowOrFallBackToTheDefault) {
    // Names are case-sensitive, a trailing comma leaves an empty name, and one unknown name spoils
    // the whole combination.
    for (const char* text : {"red", "", "  ", "Red,", "Red,Green", "5a", "Green"}) {
        EXPECT_THROW(ToEnum<Color>(text), Platform::ArgumentException) << text;
        EXPECT_EQ(ToEnumOrDefault<Color>(text), Color::None) << text;
        EXPECT_EQ(ToEnumOrDefault(text, Color::Blue), Color::Blue) << text;
    }
    // Small is stored in a uint8_t, so numbers are limited to 0 to 255 even though it has only two
    // members.
    EXPECT_THROW(ToEnum<ParseFixture::Small>("256"), Platform::OverflowException);
    EXPECT_THROW(ToEnum<ParseFixture::Small>("-1"), Platform::OverflowException);
    EXPECT_EQ(ToEnumOrDefault(std::string("300"), ParseFixture::Small::One), ParseFixture::Small::One);
    EXPECT_THROW(ToEnum<Color>(kAbsent), Platform::ArgumentNullException);
    EXPECT_EQ(ToEnumOrDefault(kAbsent, Color::Red), Color::Red);
    // One bad entry fails the whole list; no partial result is returned.
    EXPECT_THROW(ToEnum<Color>(std::vector<std::string>{"Red", "x", "Blue"}), Platform::ArgumentException);
}
