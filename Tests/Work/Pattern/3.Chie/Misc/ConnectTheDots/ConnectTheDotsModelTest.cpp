// Dot-to-dot pictures without a screen: the marker file read and refused, labels and titles, draw
// orders and the mission row looked up.
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Platform/Resources/ResourcesTestSupport.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Master/Generated/Scripts/Runtime/ConnectTheDotsMissionMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/ConnectTheDotsMissionRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/MarkerDataAsset.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsPath.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ConnectTheDots/Scripts/WorkConnectTheDotsUtils.h"

namespace MyProject::ConnectTheDots {
namespace {

using Type = MarkerSerialNumberType;

// Two files are parsed: one giving every key a value unlike its default, so a key that was ignored
// would show, and one holding only a picture id, one dot without a position, and a blank override.
TEST(ConnectTheDotsMarkerData, AFileKeepsItsValuesAndMissingKeysTheirDefaults) {
    const MarkerDataAsset full = MarkerDataAsset::Parse(R"({"a": "12", "b": {"x": 0.5, "y": -1}, "c": 30, "d": 0.8, "e": 1.2,
        "f": true, "g": 2, "h": [{"a": 2, "b": {"x": 1, "y": 2}}, {"a": 1, "b": {"x": -1.5, "y": 0}}], "i": "40"})",
                                                        "full");
    EXPECT_EQ(full.CommonSpriteId, "12");
    // Points are compared exactly because 0.5, -1, 1.5 and the like have exact float forms; 0.8
    // and 1.2 have none, so the scales go through the tolerant float check.
    EXPECT_EQ(full.SpritePosition, glm::vec2(0.5f, -1.0f));
    EXPECT_FLOAT_EQ(full.SpriteRotation, 30.0f);
    EXPECT_FLOAT_EQ(full.SpriteScale, 0.8f);
    EXPECT_FLOAT_EQ(full.CircleLargeScale, 1.2f);
    EXPECT_TRUE(full.IsCap);
    EXPECT_EQ(full.CapStartNumber(), 2);
    // This count has to stop the test when it is wrong, because the next checks index the list
    // without a bounds check.
    ASSERT_EQ(full.Count(), 2);
    // File order is kept: the array index is not the connecting order.
    EXPECT_EQ(full.Markers[0].Number, 2);
    EXPECT_EQ(full.Markers[1].Position, glm::vec2(-1.5f, 0.0f));
    // The override picks the base picture only.
    EXPECT_EQ(full.BaseCommonSpriteId(), "40");
    EXPECT_EQ(full.BaseSpritePath(), "Sprites/common_base/id40.png");

    // The override here is two spaces, which counts as no override, so the base picture falls back
    // to the file's own id 7. The dot has no position and lands on the origin.
    const MarkerDataAsset least = MarkerDataAsset::Parse(R"({"a": "7", "h": [{"a": 1}], "i": "  "})", "least");
    EXPECT_EQ(least.SpritePosition, glm::vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(least.SpriteRotation, 0.0f);
    EXPECT_FLOAT_EQ(least.SpriteScale, 1.0f);
    EXPECT_FLOAT_EQ(least.CircleLargeScale, 1.0f);
    EXPECT_FALSE(least.IsCap);
    // An absent closing number stays -1 in the field, while CapStartNumber turns it into dot 1.
    // Callers that need a dot to start from should therefore ask the method and not read the
    // field.
    EXPECT_EQ(least.CapNumber, -1);
    EXPECT_EQ(least.CapStartNumber(), 1);
    EXPECT_EQ(least.Markers[0].Position, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(least.BaseSpritePath(), "Sprites/common_base/id7.png");
}

// A figure can be finished only if its dot numbers are exactly 1 to the count, each once, since
// dots are joined by counting up. The remaining cases cover wrong JSON types, numbers that do not
// fit, and a closing line that starts at no existing dot.
TEST(ConnectTheDotsMarkerData, AFileThatCannotBeFinishedIsRefusedNamingIt) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // Each text breaks one rule, so the reason found belongs to that rule. 18446744073709551615 is
    // 2^64-1, a whole number too large for an int, and 1e300 fits a double but not a float. Faults
    // inside an entry name it by its place counted from 1: the only entry, at index 0, is "dot 1".
    // Numbers 1 and 3 in a list of two fail because 3 is above the count.
    const Case cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"a": "1", "h": {"a": 1}})", "h is not a list"},
        {R"({"a": "1", "h": [{"a": 1.5}]})", "dot 1 a is not an integer"},
        {R"({"a": "1", "h": [{"a": 18446744073709551615}]})", "dot 1 a: number out of"},
        {R"({"a": "1", "h": [{"a": 1, "b": {"x": 1e300, "y": 0}}]})", "dot 1 b.x: number out of"},
        {R"({"a": "1", "h": [{"a": 1, "b": [0, 0]}]})", "dot 1 b is not a point"},
        {R"({"a": 1, "h": [{"a": 1}]})", "a is not a text"},
        {R"({"a": "1", "f": 1, "h": [{"a": 1}]})", "f is not true or false"},
        {R"({"h": [{"a": 1}]})", "no picture id"},
        {R"({"a": "1", "h": []})", "no dot"},
        {R"({"a": "1", "h": [{"a": 1}, {"a": 3}]})", "dot number 3 is outside 1 to 2"},
        {R"({"a": "1", "h": [{"a": 1}, {"a": 1}]})", "dot number 1 appears twice"},
        {R"({"a": "1", "h": [{"a": 0}]})", "dot number 0 is outside"},
        {R"({"a": "1", "f": true, "g": 3, "h": [{"a": 1}, {"a": 2}]})", "closing line starts at dot 3"},
        {R"({"a": "1", "f": true, "g": 0, "h": [{"a": 1}, {"a": 2}]})", "closing line starts at dot 0"},
    };
    for (const Case& c : cases) {
        try {
            MarkerDataAsset::Parse(c.json, "TextAsset/marker_data/009.json");
            // Reached only when Parse returns normally. The failure is not fatal, so the remaining
            // cases still run; an exception of another type is not caught here and fails the whole
            // test.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const Platform::FormatException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("TextAsset/marker_data/009.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
    // An unused closing number is no fault of an open figure.
    EXPECT_NO_THROW(MarkerDataAsset::Parse(R"({"a": "1", "g": 9, "h": [{"a": 1}]})", "open"));
}

// The good file shows that FromFile unpacks before it parses; the two bad ones fail at different
// stages, and both messages must carry the path handed in.
TEST(ConnectTheDotsMarkerData, TheFileIsGzipAndAFaultInsideNamesItsPath) {
    const std::string path = "TextAsset/marker_data/003.json";
    const MarkerDataAsset asset = MarkerDataAsset::FromFile(ResourcesTest::GzipOf(R"({"a": "5", "h": [{"a": 1}, {"a": 2}]})"), path);
    EXPECT_EQ(asset.Count(), 2);
    // The first entry is valid JSON that was never compressed, so unpacking fails. The second
    // unpacks well but has no dots, so the parsed content is refused. The catch takes the common
    // base class, leaving each stage free to throw its own type.
    for (const std::vector<uint8_t>& bytes : {ResourcesTest::Bytes(R"({"a": "5", "h": [{"a": 1}]})"), ResourcesTest::GzipOf(R"({"a": "5"})")}) {
        try {
            MarkerDataAsset::FromFile(bytes, path);
            ADD_FAILURE() << "accepted " << bytes.size() << " bytes";
        } catch (const Platform::Exception& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
}

// Three digits are a minimum width, not a limit: 7 is padded to 007, while 1234 keeps all four
// digits.
TEST(ConnectTheDotsPath, MarkerIdsAreWrittenWithAtLeastThreeDigits) {
    EXPECT_EQ(WorkConnectTheDotsPath::GetMarkerDataPath(7), "TextAsset/marker_data/007.json");
    EXPECT_EQ(WorkConnectTheDotsPath::GetMarkerDataPath(1234), "TextAsset/marker_data/1234.json");
}

TEST(ConnectTheDotsUtils, LabelsAndTitlesFollowTheSerialType) {
    struct Case {
        Type type;
        int number;
        const char* label;
    };
    // Kana labels run from 1 to 81. A number just outside, 0 or 82, gives an empty label and no
    // exception, unlike an unknown label type, which throws further down.
    const Case cases[] = {
        {Type::NUMBER, 1, "1"},       {Type::NUMBER, 12, "12"},     {Type::HIRAGANA, 1, "あ"}, {Type::HIRAGANA, 81, "ゔ"},
        {Type::HIRAGANA, 82, ""},     {Type::HIRAGANA, 0, ""},      {Type::KATAKANA, 2, "イ"}, {Type::KATAKANA, 82, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WorkConnectTheDotsUtils::GetDisplayText(c.type, c.number), c.label) << c.number;

    const std::string numberFormat = "{0}から じゅんに つなごう", kanaFormat = "「{0}」から じゅんに つなごう";
    // The second argument is an offset, not the first number: the title names label offset + 1, so
    // 10 gives 11 here, and in the kana cases 0 gives あ and 1 gives イ.
    EXPECT_EQ(WorkConnectTheDotsUtils::GetTitleText(Type::NUMBER, 10, numberFormat, kanaFormat), "11から じゅんに つなごう");
    EXPECT_EQ(WorkConnectTheDotsUtils::GetTitleText(Type::HIRAGANA, 0, numberFormat, kanaFormat), "「あ」から じゅんに つなごう");
    // Katakana shares the kana format.
    EXPECT_EQ(WorkConnectTheDotsUtils::GetTitleText(Type::KATAKANA, 1, numberFormat, kanaFormat), "「イ」から じゅんに つなごう");

    // NONE and a value with no label script must both throw. An empty label would otherwise look
    // the same as a kana number out of range.
    for (const Type bad : {Type::NONE, static_cast<Type>(7)}) {
        try {
            WorkConnectTheDotsUtils::GetDisplayText(bad, 1);
            ADD_FAILURE() << "labelled type " << static_cast<int>(bad);
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("serialNumberType"), std::string::npos) << e.what();
        }
        try {
            WorkConnectTheDotsUtils::GetTitleText(bad, 0, numberFormat, kanaFormat);
            ADD_FAILURE() << "titled type " << static_cast<int>(bad);
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            // Searching backwards from position 0 can match only at the very start, so this
            // demands that the message begins with the parameter name "type".
            EXPECT_EQ(std::string(e.what()).rfind("type", 0), 0u) << e.what();
        }
    }
}

TEST(ConnectTheDotsUtils, ThePictureIsNamedInTheLabelsScript) {
    // Only the katakana name varies between the pictures; the ordinary name stays いぬ, so the
    // result shows which of the two names was picked.
    const auto picture = [](std::string katakanaName) {
        return CommonSpriteMaster("5", "5", "いぬ", "", "", "", std::move(katakanaName), 1, {}, true, false, false, "dog", "common_sprite",
                                  Platform::Color(), false);
    };
    EXPECT_EQ(WorkConnectTheDotsUtils::GetAnswerName(picture("イヌ"), Type::KATAKANA), "イヌ");
    // A single space counts as no katakana name, so the answer falls back to the ordinary name and
    // is not shown blank.
    EXPECT_EQ(WorkConnectTheDotsUtils::GetAnswerName(picture(" "), Type::KATAKANA), "いぬ") << "a blank katakana name";
    EXPECT_EQ(WorkConnectTheDotsUtils::GetAnswerName(picture("イヌ"), Type::HIRAGANA), "いぬ");
    EXPECT_EQ(WorkConnectTheDotsUtils::GetAnswerName(picture("イヌ"), Type::NUMBER), "いぬ");
}

// Within dots and within badges, the lower number lies on top. For three dots the order from the
// bottom is dots 3, 2, 1, then the lines, then badges 3, 2, 1.
TEST(ConnectTheDotsUtils, LinesLieAboveEveryDotAndBelowEveryBadgeWhateverTheCount) {
    using namespace WorkConnectTheDotsUtils;
    // The orders are computed from the count, so a formula that holds for one figure size could
    // overlap at another; hence every size from 1 to 80 is tried.
    for (int count = 1; count <= 80; ++count) {
        const int line = LineSortingOrder(count);
        for (int n = 1; n <= count; ++n) {
            EXPECT_LT(MarkerSortingOrder(count, n), line) << count << " " << n;
            EXPECT_GT(BadgeSortingOrder(count, n), line) << count << " " << n;
            // Dot 1 has no lower neighbour to compare with. Comparing neighbours is enough, as
            // strict order between each pair carries over to the whole figure.
            if (n > 1) {
                EXPECT_GT(MarkerSortingOrder(count, n - 1), MarkerSortingOrder(count, n));
                EXPECT_GT(BadgeSortingOrder(count, n - 1), BadgeSortingOrder(count, n));
            }
        }
    }
}

TEST(ConnectTheDotsMissionRows, AMissingRowFallsBackToTheTablesFirstRow) {
    namespace Rows = ConnectTheDotsMissionRows;
    const std::vector<MyProject::ConnectTheDotsMissionMaster> rows = {
        {"dots", 1, {1, 2, 3, 4, 5}, 1, 0, "v1"},
        {"dots", 2, {6, 7, 8, 9, 10}, 2, 0, "v2"},
    };
    // Find returns a reference into the given rows, so the vector must outlive its use.
    const MyProject::ConnectTheDotsMissionMaster& second = Rows::Find(rows, "Master/m", "dots", 2);
    EXPECT_EQ(second.VoiceFileName(), "v2");
    EXPECT_EQ(Rows::SerialType(second), Type::HIRAGANA);
    // Tasks count from 1 while the picture list counts from 0: task 1 reads the first id, 6, and
    // task 5 the last, 10.
    EXPECT_EQ(Rows::MarkerId(second, 1), 6);
    EXPECT_EQ(Rows::MarkerId(second, 5), 10);

    struct Miss {
        const char* work;
        int mission;
    };
    // Addresses are compared, so the result must be the first row itself and not an equal copy.
    // Work "other" with mission 2 also gets the first row: a matching mission number alone does
    // not select a row.
    for (const Miss& m : {Miss{"dots", 3}, Miss{"other", 1}, Miss{"other", 2}})
        EXPECT_EQ(&Rows::Find(rows, "Master/m", m.work, m.mission), &rows.front()) << m.work << " " << m.mission;
    // Nothing to fall back to: the failure names the table, work and mission.
    try {
        Rows::Find(std::vector<MyProject::ConnectTheDotsMissionMaster>{}, "Master/m", "dots", 1);
        ADD_FAILURE() << "found a row in an empty table";
    } catch (const Platform::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/m: no dot-to-dot mission row for work dots mission 1"), std::string::npos) << e.what();
    }
    // 0 and 6 lie just outside the five tasks. Unlike a missing row, a missing task has no
    // fallback and throws.
    for (const int task : {0, 6}) {
        try {
            Rows::MarkerId(second, task);
            ADD_FAILURE() << "task " << task;
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("work dots mission 2 has no picture for task " + std::to_string(task)), std::string::npos)
                << e.what();
        }
    }
}

TEST(ConnectTheDotsMissionRows, ARowThatCannotBePlayedFailsTheLoadNamingTableAndRow) {
    using Row = MyProject::ConnectTheDotsMissionMaster;
    const Row good("dots", 1, {1, 2, 3, 4, 5}, 1, 0, "v");
    struct Case {
        Row bad;
        const char* why;
    };
    // Label kinds 1 to 3 are accepted, so 0 and 4 sit just outside. An offset of -1 would make the
    // first label 0. The last row is sound in itself and fails only because the good row already
    // has work dots, mission 1.
    const std::vector<Case> cases{
        {Row("dots", 2, {1, 2, 3, 4}, 1, 0, "v"), "four pictures"},
        {Row("dots", 2, {1, 2, 3, 4, 5, 6}, 3, 0, "v"), "six pictures"},
        {Row("dots", 2, {1, 2, 3, 4, 5}, 0, 0, "v"), "no labels"},
        {Row("dots", 2, {1, 2, 3, 4, 5}, 4, 0, "v"), "an unknown label kind"},
        {Row("dots", 2, {1, 2, 3, 4, 5}, 1, -1, "v"), "labels from 0"},
        {Row("dots", 1, {6, 7, 8, 9, 10}, 1, 0, "v"), "a mission twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The good row comes first, so the fault is at index 1, and the message counts rows from
        // 0: "row 1" is the second row.
        const std::vector<Row> rows{good, c.bad};
        try {
            ConnectTheDotsMissionRows::Check(rows, "Master/m");
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/m: row 1 (work dots mission " + std::to_string(c.bad.MissionNumber()) + ")"),
                      std::string::npos)
                << e.what();
        }
    }
    // The highest label kind and a positive offset pass, and so do the same five pictures in two
    // missions: only the pair of work and mission has to be unique.
    const std::vector<Row> rows{good, Row("dots", 2, {1, 2, 3, 4, 5}, 3, 10, "v")};
    EXPECT_NO_THROW(ConnectTheDotsMissionRows::Check(rows, "Master/m"));
}

}  // namespace
}  // namespace MyProject::ConnectTheDots
