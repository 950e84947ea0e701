/*
 * Checks colour arithmetic, packing and parsing, then conversion, wrapping and printing helpers
 * for bool, float, double, int and uint. Colours go through one tolerant comparison, because
 * dividing channels by 255 leaves rounding noise; packed integers and strings are compared
 * exactly. Many rows sit on an edge: rounding ties, INT_MIN, NaN, powers of ten, or sums that
 * overflow. These pin down what a helper returns where plain C++ arithmetic would be surprising or
 * undefined.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/BoolExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/DoubleExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/FloatExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IntExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UintExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

using namespace Sorvel;
using Platform::Color;

namespace {
// A failed check reports a line inside this helper, not the caller's, so loops that call it should
// add a SCOPED_TRACE.
void ExpectColor(const Color& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-6f);
    EXPECT_NEAR(c.g, g, 1e-6f);
    EXPECT_NEAR(c.b, b, 1e-6f);
    EXPECT_NEAR(c.a, a, 1e-6f);
}
}  // namespace

// The amount is added to or taken from the HSV value, which is the largest channel, and the result
// is limited to 0..1. The input's alpha is discarded.
TEST(ColorBrightness, ChangesTheValueAndMakesTheResultOpaque) {
    using namespace ColorExtensionMethods;
    ExpectColor(Brighten(Color(0.5f, 0.5f, 0.5f, 0.5f), 0.2f), 0.7f, 0.7f, 0.7f, 1.0f);
    ExpectColor(Darken(Color(0.5f, 0.5f, 0.5f, 0.3f), 0.2f), 0.3f, 0.3f, 0.3f, 1.0f);
    ExpectColor(Brighten(Color(0.9f, 0.9f, 0.9f, 1.0f), 0.5f), 1.0f, 1.0f, 1.0f, 1.0f);  // clamped
    ExpectColor(Darken(Color(0.2f, 0.1f, 0.1f, 1.0f), 0.5f), 0.0f, 0.0f, 0.0f, 1.0f);
    // Hue and saturation survive: a half-bright red brightened stays a pure red.
    ExpectColor(Brighten(Color(0.5f, 0.0f, 0.0f, 1.0f), 0.25f), 0.75f, 0.0f, 0.0f, 1.0f);
    // The value falls from 0.8 to 0.4, so the channels are halved and 0.4 becomes 0.2. Subtracting
    // 0.4 from each channel would turn green to 0 and shift the hue.
    ExpectColor(Darken(Color(0.8f, 0.4f, 0.0f, 1.0f), 0.4f), 0.4f, 0.2f, 0.0f, 1.0f);
    const std::vector<Color> pair = {Color(0.2f, 0.2f, 0.2f, 0.0f), Color(0.0f, 0.0f, 0.6f, 1.0f)};
    const std::vector<Color> lighter = Brighten(pair, 0.1f);
    // ASSERT stops the test here on a wrong size, since the next line indexes into the result.
    ASSERT_EQ(lighter.size(), 2u);
    ExpectColor(lighter[1], 0.0f, 0.0f, 0.7f, 1.0f);
}

TEST(ColorContrast, RatioOfRelativeLuminances) {
    struct Case {
        Color a, b;
        float ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminances. White on black is
    // 1.05 / 0.05 = 21; red has luminance 0.2126, so white on red is 1.05 / 0.2626, about 4.0.
    // Putting the lighter colour on top makes the order of arguments irrelevant.
    const Case cases[] = {
        {Color(1, 1, 1), Color(0, 0, 0), 21.0f},
        {Color(0, 0, 0), Color(1, 1, 1), 21.0f},  // either order
        {Color(0.5f, 0.5f, 0.5f, 1.0f), Color(0.5f, 0.5f, 0.5f, 0.2f), 1.0f},  // alpha aside
        {Color(1, 1, 1), Color(0.4627f, 0.4627f, 0.4627f), 4.54f},  // #767676, the lightest grey that reads on white
        {Color(1, 1, 1), Color(1, 0, 0), 4.0f},                     // green weighs most, red less
        {Color(1, 1, 1), Color(0, 1, 0), 1.37f},
        {Color(0.02f, 0.02f, 0.02f), Color(0, 0, 0), 1.03f},  // the linear toe near black
    };
    // The expected ratios are rounded to two decimals, hence the wider tolerance.
    for (const Case& c : cases) EXPECT_NEAR(ColorExtensionMethods::ContrastRatio(c.a, c.b), c.ratio, 0.02f) << c.ratio;
}

TEST(ColorPacking, ChannelsRoundHalfToEvenWithoutClamping) {
    using namespace ColorUtils;
    EXPECT_EQ(ToRGBHtmlStringUpper(Color::Red()), "FF0000");
    EXPECT_EQ(ToRGBHtmlStringLower(Color(0.5f, 0, 0, 1)), "800000");  // 127.5 -> 128
    // 1.5 * 255 is exactly 382.5, a tie that goes to the even neighbour.
    EXPECT_EQ(ToRGB(Color(0, 0, 1.5f, 1)), 382);                         // 382.5 -> 382, not 383
    EXPECT_EQ(ToRGBA(Color(0, 0, 0, -0.5f)), -128);                      // -127.5 -> -128
    // Alpha takes the lowest byte in RGBA and the highest in ARGB, as the next two checks show.
    EXPECT_EQ(ToRGBA(Color(0, 0, 0, 1)), 0xFF);
    EXPECT_EQ(ToARGB(Color(0, 0, 0, 1)), 0xFF000000);
    EXPECT_EQ(ToRGBAHtmlStringLower(Color(1, 0, 0.5f, 0)), "ff008000");
    EXPECT_EQ(ToARGBHtmlStringUpper(Color(1, 0, 0.5f, 0)), "00FF0080");
    // Leading zeros are kept, so black still prints all six digits.
    EXPECT_EQ(ToRGBHtmlStringLower(Color(0, 0, 0, 1)), "000000");
    // A channel above 1 is not clamped: it spills into the next digits.
    EXPECT_EQ(ToRGB(Color(0, 0, 2.0f, 1)), 510);
}

TEST(ColorUtils, FromBytesAndPackedValues) {
    using namespace ColorUtils;
    ExpectColor(FromRGB(255, 0, 51), 1.0f, 0.0f, 0.2f, 1.0f);
    ExpectColor(FromRGBA(0, 255, 0, 51), 0.0f, 1.0f, 0.0f, 0.2f);
    // The ARGB form takes alpha first: 51 becomes alpha 0.2 and 255 becomes red.
    ExpectColor(FromARGB(51, 255, 0, 0), 1.0f, 0.0f, 0.0f, 0.2f);
    // The packed form is split into bytes: 0x33 is 51, so red is 51 / 255 = 0.2. With no alpha
    // byte in RGB, the colour is opaque.
    ExpectColor(FromRGB(int64_t{0x33FF00}), 0.2f, 1.0f, 0.0f, 1.0f);
    ExpectColor(FromRGBA(int64_t{0x33FF0066}), 0.2f, 1.0f, 0.0f, 0.4f);
    ExpectColor(FromARGB(int64_t{0x6633FF00}), 0.2f, 1.0f, 0.0f, 0.4f);
    // Packing and unpacking agree.
    const Color c = FromRGBA(int64_t{0x12345678});
    // Each byte is divided by 255 and later multiplied by 255 again; rounding, not truncating, is
    // what restores the exact byte.
    EXPECT_EQ(ColorUtils::ToRGBA(c), 0x12345678);
}

TEST(ColorUtils, HtmlStrings) {
    using namespace ColorUtils;
    struct Case { const char* text; Color expected; };
    // Short forms double each digit, so the 8 in #0f08 means 0x88 = 136. Colour names work in
    // either case shown. Text that can't be parsed gives transparent black instead of an
    // exception, which a caller can't tell from a real #00000000.
    const Case cases[] = {
        {"#FF0000", {1, 0, 0, 1}},
        {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
        {"#f00", {1, 0, 0, 1}},
        {"#0f08", {0, 1, 0, 136 / 255.0f}},
        {"White", {1, 1, 1, 1}},
        {"orange", {1, 165 / 255.0f, 0, 1}},
        {"FF0000", {0, 0, 0, 0}},  // hex needs its "#"
        {"#12345", {0, 0, 0, 0}},
        {"#GG0000", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"no such colour", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The RGB form also keeps an alpha written in the text; it doesn't force the colour to be
        // opaque.
        ExpectColor(FromRGB(c.text), c.expected.r, c.expected.g, c.expected.b, c.expected.a);
        ExpectColor(FromRGBA(c.text), c.expected.r, c.expected.g, c.expected.b, c.expected.a);
    }
}

TEST(ColorUtils, AlphaBlendIsAnUnclampedLerp) {
    ExpectColor(ColorUtils::AlphaBlend(Color(0, 0, 0, 0), Color(1, 0.5f, 0, 1), 0.5f), 0.5f, 0.25f, 0, 0.5f);
    // Each channel is a + (b - a) * t, so t = 2 gives 0 + 1 * 2 = 2. A clamped blend would stop at
    // 1.
    ExpectColor(ColorUtils::AlphaBlend(Color(0, 0, 0, 1), Color(1, 1, 1, 1), 2.0f), 2, 2, 2, 1);
}

TEST(BoolAndFloatHelpers, Conversions) {
    EXPECT_EQ(BoolExtensionMethods::ToByte(true), 1);
    EXPECT_EQ(BoolExtensionMethods::ToInt(false), 0);

    EXPECT_TRUE(DoubleExtensionMethods::IsNan(std::nan("")));
    // The sign bit doesn't matter: a negative NaN is still NaN.
    EXPECT_TRUE(DoubleExtensionMethods::IsNan(-std::nan("")));
    EXPECT_FALSE(DoubleExtensionMethods::IsNan(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(DoubleExtensionMethods::IsNan(1.0));

    using namespace FloatExtensionMethods;
    // The default tolerance lies between 0.000005 and 0.0001; the optional third argument replaces
    // it.
    EXPECT_TRUE(SafeEquals(1.0f, 1.000005f));
    EXPECT_FALSE(SafeEquals(1.0f, 1.0001f));
    EXPECT_TRUE(SafeEquals(1.0f, 1.4f, 0.5f));
    struct Case { float value; bool finite; };
    for (const Case& c : {Case{1.5f, true}, Case{std::nanf(""), false}, Case{-std::numeric_limits<float>::infinity(), false}}) {
        EXPECT_EQ(IsValidated(c.value), c.finite);
        // NaN never equals itself, so the expected value has to be the fallback for non-finite
        // input, not the input.
        EXPECT_EQ(GetOrDefault(c.value), c.finite ? c.value : 0.0f);
        EXPECT_EQ(GetOrDefault(c.value, 7.0f), c.finite ? c.value : 7.0f);
    }
    EXPECT_TRUE(IsApproximatelyInteger(2.0001f, 0.001f));
    // The distance to the nearest integer equals the tolerance exactly, so the bound is inclusive.
    EXPECT_TRUE(IsApproximatelyInteger(2.5f, 0.5f));  // 2.5 rounds to 2
    EXPECT_FALSE(IsApproximatelyInteger(2.4f, 0.1f));
    EXPECT_FALSE(IsApproximatelyInteger(std::nanf(""), 1.0f));
    EXPECT_EQ(ToVector2(3.0f), glm::vec2(3, 3));
}

TEST(IntHelpers, ParityAndPlurality) {
    using namespace IntExtensionMethods;
    struct Case { int value; bool even, multiple; };
    // In C++ -3 % 2 is -1, so an oddness test against 1 would miss negative odd numbers.
    // IsMultiple means two or more, as for choosing a plural, so 0, 1 and negatives are not
    // multiple.
    for (const Case& c : {Case{-4, true, false}, Case{-3, false, false}, Case{0, true, false}, Case{1, false, false},
                          Case{2, true, true}, Case{7, false, true}, Case{INT_MIN, true, false}}) {
        EXPECT_EQ(IsEven(c.value), c.even) << c.value;
        EXPECT_EQ(IsOdd(c.value), !c.even) << c.value;
        EXPECT_EQ(IsMultiple(c.value), c.multiple) << c.value;
    }
    EXPECT_TRUE(UintExtensionMethods::IsEven(4u));
    EXPECT_TRUE(UintExtensionMethods::IsOdd(0xFFFFFFFFu));
    EXPECT_EQ(Abs(-5), 5);
    EXPECT_EQ(Abs(5), 5);
    // +2147483648 doesn't fit in an int, so the result stays negative; callers can't assume that
    // Abs returns at least 0.
    EXPECT_EQ(Abs(INT_MIN), INT_MIN);
}

TEST(IntHelpers, DigitCounts) {
    struct Case { int value, digits; };
    // Rows straddle powers of ten, where a logarithm-based count is easily off by one. Zero has
    // one digit, and a minus sign isn't counted.
    for (const Case& c : {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{99, 2}, Case{100, 3}, Case{999999999, 9},
                          Case{1000000000, 10}, Case{INT_MAX, 10}, Case{-42, 2}}) {
        EXPECT_EQ(IntExtensionMethods::GetDigits(c.value), c.digits) << c.value;
    }
}

TEST(IntHelpers, IndexesAndRepetition) {
    using namespace IntExtensionMethods;
    EXPECT_EQ(GetIndexes(4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Range(2), (std::vector<int>{0, 1}));
    EXPECT_TRUE(GetIndexes(0).empty());
    // A negative count is an error when building a list, yet Times below treats it as no
    // repetitions.
    EXPECT_THROW(GetIndexes(-1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Range(-1), Platform::ArgumentOutOfRangeException);

    int plain = 0;
    Times(3, [&] { ++plain; });
    Times(-2, [&] { ++plain; });
    EXPECT_EQ(plain, 3);
    std::vector<int> forward, backward;
    Times(3, [&](int i) { forward.push_back(i); });
    // The reverse form passes the same indexes from count - 1 down to 0.
    TimesReverse(3, [&](int i) { backward.push_back(i); });
    EXPECT_EQ(forward, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(backward, (std::vector<int>{2, 1, 0}));
    int reversePlain = 0;
    TimesReverse(2, [&] { ++reversePlain; });
    EXPECT_EQ(reversePlain, 2);
    std::vector<uint32_t> unsignedIndexes;
    UintExtensionMethods::Times(2u, [&](uint32_t i) { unsignedIndexes.push_back(i); });
    EXPECT_EQ(unsignedIndexes, (std::vector<uint32_t>{0, 1}));
}

TEST(IntHelpers, RepeatWrapsOneStepAtATime) {
    struct Case { int self, value, max, expected; };
    // The result is (self + value + max) % max, with max added just once: 0 - 1 + 5 = 4, but 0 - 7
    // + 5 = -2 stays negative. A max of 0 returns self and avoids dividing by zero. INT_MAX + 1
    // must wrap to INT_MIN, which needs unsigned arithmetic because signed overflow is undefined.
    const Case cases[] = {
        {4, 1, 5, 0}, {0, -1, 5, 4}, {0, -7, 5, -2}, {2, 2, 5, 4}, {3, 9, 0, 3}, {INT_MAX, 1, 5, (INT_MIN + 5) % 5},
    };
    for (const Case& c : cases) EXPECT_EQ(IntExtensionMethods::Repeat(c.self, c.value, c.max), c.expected) << c.self << "," << c.value;
    EXPECT_EQ(IntExtensionMethods::Repeat(INT_MIN, 0, -1), 0);
    EXPECT_EQ(UintExtensionMethods::Repeat(4u, 1u, 5u), 0u);
    // Adding max before the remainder matters: 0xFFFFFFFF + 5 wraps to 4, and 4 % 5 = 4, whereas
    // 0xFFFFFFFF % 5 alone is 0.
    EXPECT_EQ(UintExtensionMethods::Repeat(0u, 0xFFFFFFFFu, 5u), 4u);  // a step of -1 in 32-bit arithmetic
    EXPECT_EQ(UintExtensionMethods::Repeat(3u, 1u, 0u), 3u);
}

TEST(IntHelpers, FixedWidthPrinting) {
    using namespace IntExtensionMethods;
    struct Case { std::string got, expected; };
    // The width counts digits only, so -7 at width 3 prints four characters, and longer numbers
    // are never cut. INT_MIN needs care because its magnitude can't be held in an int.
    // FixedPoint's second argument is the number of decimals, and 0 drops the point as well.
    const Case cases[] = {
        {ZeroFill(7, 3), "007"},
        {ZeroFill(-7, 3), "-007"},
        {ZeroFill(12345, 3), "12345"},
        {ZeroFill(INT_MIN, 1), "-2147483648"},
        {FixedPoint(5, 2), "5.00"},
        {FixedPoint(-5, 1), "-5.0"},
        {FixedPoint(5, 0), "5"},
        {FormatWithComma(12345), "12,345"},
        {FormatWithComma(0), "0"},
        {FormatWithComma(999), "999"},
        {FormatWithComma(-1234567), "-1,234,567"},
        {UintExtensionMethods::ZeroFill(42u, 5), "00042"},
        {UintExtensionMethods::FixedPoint(3u, 3), "3.000"},
        {UintExtensionMethods::FormatWithComma(4294967295u), "4,294,967,295"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}
