/*
 * Pins the JSON forms of two data types: outlines stored as whole thousandths, and text offsets
 * looked up by character. Both must survive being written and read back, treat a left-out field as
 * empty or zero, and refuse malformed input with a FormatException. The last test reads the
 * shipped offsets file from the source tree.
 */
#include "Base/Scripts/System/SpriteOutline/JsonCommonSpriteOutlineData.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include "Base/Scripts/System/SpriteOutline/JsonOffsets.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {
namespace {

TEST(JsonCommonSpriteOutlineData, PointsAreTruncatedTowardZeroInThousandths) {
    const std::vector<glm::vec2> points = {{0.1234f, -0.5678f}, {2.0f, -0.0009f}};
    const JsonCommonSpriteOutlineData outline(points);
    ASSERT_EQ(outline.a.size(), 2u);
    // 0.1234 becomes 123.4 and then 123; -567.8 becomes -567, where rounding or flooring would
    // give -568.
    EXPECT_EQ(outline.a[0], glm::ivec2(123, -567));
    EXPECT_EQ(outline.a[1], glm::ivec2(2000, 0));
    const auto back = outline.GetPoints();
    // Reading divides by 1000, so the digits cut off on the way in do not come back.
    EXPECT_FLOAT_EQ(back[0].x, 0.123f);
    EXPECT_FLOAT_EQ(back[0].y, -0.567f);
    EXPECT_TRUE(JsonCommonSpriteOutlineData(std::vector<glm::vec2>{}).GetPoints().empty());
    // Scaled by 1000 this is 3,000,000,000, more than a 32-bit integer holds (2,147,483,647).
    const std::vector<glm::vec2> huge = {{3.0e6f, 0.0f}};
    EXPECT_THROW(JsonCommonSpriteOutlineData{huge}, Platform::OverflowException);
}

TEST(JsonCommonSpriteOutlineData, FileFormRoundTripsAndBadFilesAreRefused) {
    // Integer points are taken as thousandths already and are not scaled again.
    const JsonCommonSpriteOutlineData outline(std::vector<glm::ivec2>{{1, -2}, {30, 40}});
    EXPECT_EQ(outline.ToString(), "{\n    \"a\": [\n        {\n            \"x\": 1,\n            \"y\": -2\n        },\n        {\n            \"x\": 30,\n            \"y\": 40\n        }\n    ]\n}");
    EXPECT_EQ(JsonCommonSpriteOutlineData::FromJson(outline.ToString()).a, outline.a);
    EXPECT_TRUE(JsonCommonSpriteOutlineData::FromJson("{}").a.empty());
    // Besides wrong shapes, the list holds a fraction and numbers too large for the field. The
    // last is 2^64 - 1, which would turn into -1 if it were narrowed without a range check.
    for (const char* bad : {"", "[]", R"({"a":5})", R"({"a":[[1,2]]})", R"({"a":[{"x":1.5,"y":0}]})", R"({"a":[{"x":9999999999}]})",
                            R"({"a":[{"x":18446744073709551615}]})"}) {
        EXPECT_THROW(JsonCommonSpriteOutlineData::FromJson(bad), Platform::FormatException) << bad;
    }
}

TEST(JsonOffsets, TheFirstEntryOfACharacterWinsAndOthersGetNone) {
    const JsonOffsets offsets = JsonOffsets::FromJson(
        R"({"m_offsets":[{"m_character":"、","m_offset":{"x":40,"y":-2.5}},{"m_character":"、","m_offset":{"x":1,"y":1}},{"m_character":"っ"}]})");
    // The duplicate stays in the list; only the lookup prefers the first.
    ASSERT_EQ(offsets.Offsets().size(), 3u);
    EXPECT_EQ(offsets.FindOffset("、"), std::optional<glm::vec2>(glm::vec2(40.0f, -2.5f)));
    // An entry without an offset gives zero, which differs from a character with no entry, where
    // the result is empty.
    EXPECT_EQ(offsets.FindOffset("っ"), std::optional<glm::vec2>(glm::vec2(0.0f, 0.0f)));
    EXPECT_FALSE(offsets.FindOffset("あ").has_value());
    EXPECT_EQ(JsonOffsets::FromJson(offsets.ToJson()).FindOffset("、"), offsets.FindOffset("、"));
    EXPECT_TRUE(JsonOffset().Character().empty());
    EXPECT_EQ(JsonOffset("ゃ").Offset(), glm::vec2(0.0f, 0.0f));
    // 1e300 is a valid double but too large for a float, so it is refused instead of becoming
    // infinity.
    for (const char* bad : {"x", R"({"m_offsets":{}})", R"({"m_offsets":[{"m_character":1}]})", R"({"m_offsets":[{"m_offset":{"x":"a"}}]})",
                            R"({"m_offsets":[{"m_offset":{"x":1e300}}]})"}) {
        EXPECT_THROW(JsonOffsets::FromJson(bad), Platform::FormatException) << bad;
    }
}

TEST(JsonOffsets, ShippedVerticalTextOffsetsRead) {
    // Six steps up: the first leaves the file name, the next five climb from SpriteOutline through
    // System, Scripts, Base and Tests to the project root.
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path() /
                      "Resources/TextAsset/vertical_text_offsets.json";
    std::ifstream in(file);
    const JsonOffsets offsets = JsonOffsets::FromJson(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    EXPECT_TRUE(offsets.FindOffset("。").has_value());
    EXPECT_FALSE(offsets.FindOffset("あ").has_value());
}

}  // namespace
}  // namespace MyProject
