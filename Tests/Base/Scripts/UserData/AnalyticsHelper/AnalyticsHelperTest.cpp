/*
 * Checks how AnalyticsHelper turns typed values and menu events into analytics parameters. Each
 * test installs a new capturing backend, calls the helper, and compares the recorded event names
 * and parameters with the expected ones in order. Nothing is sent anywhere: the backend just
 * appends to a list that the fixture can read.
 */
#include <gtest/gtest.h>

#include "Base/Scripts/UserData/AnalyticsHelper/AnalyticsHelper.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Serialization/Fields.h"

using namespace MyProject;
using Platform::AnalyticsParameter;

namespace AnalyticsHelperTestEnums {
// Colour has registered names and is logged by name; Unnamed has none and falls back to its
// number.
enum class Colour { Red = 1, Blue = 2 };
PLATFORM_ENUM_NAMES(Colour, Red, Blue)
enum class Unnamed { A = 7 };
}  // namespace AnalyticsHelperTestEnums

namespace {

// The using-declaration keeps the base class's LogEvent overloads visible, which the override
// below would otherwise hide.
class CapturingAnalytics final : public Platform::IAnalytics {
public:
    using IAnalytics::LogEvent;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    // Holds copies of name and parameters in call order, so they stay readable after the logging
    // call returns.
    std::vector<std::pair<std::string, std::vector<AnalyticsParameter>>> events;
};

class AnalyticsHelperTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    // Shared with the analytics service, so the test can still read the events after handing the
    // object over in SetUp.
    std::shared_ptr<CapturingAnalytics> analytics = std::make_shared<CapturingAnalytics>();
    void SetUp() override { Platform::Analytics::Set(analytics); }
};

using Variant = std::variant<std::string, int64_t, double>;

TEST_F(AnalyticsHelperTest, EachValueBecomesTheParameterKindItMapsToInOrder) {
    const std::string text = "abc";
    AnalyticsHelper::LogEvent("e", {{"null", nullptr},
                                    {"int32", int32_t{-5}},
                                    {"int64", int64_t{1} << 40},
                                    {"double", 2.5},
                                    {"float", 0.25f},
                                    {"text", text},
                                    {"literal", "lit"},
                                    {"bool", true},
                                    {"named enum", AnalyticsHelperTestEnums::Colour::Blue},
                                    {"unnamed enum", AnalyticsHelperTestEnums::Unnamed::A}});
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, "e");
    // Variant comparison checks the kind as well as the value: the int32 -5 must arrive as int64,
    // and true as the string True. The value 1 << 40 does not fit in 32 bits, so a narrowing on
    // the way would show. 0.25 is exact in binary, so widening the float gives an equal double.
    const std::vector<std::pair<std::string, Variant>> expected = {
        {"null", std::string()},        {"int32", int64_t{-5}},   {"int64", int64_t{1} << 40}, {"double", 2.5},
        {"float", 0.25},                {"text", std::string("abc")}, {"literal", std::string("lit")}, {"bool", std::string("True")},
        {"named enum", std::string("Blue")}, {"unnamed enum", std::string("7")},
    };
    const auto& got = analytics->events[0].second;
    // Stops here on a size mismatch, because the loop indexes both lists by the same position.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(got[i].name, expected[i].first);
        EXPECT_EQ(got[i].value, expected[i].second) << expected[i].first;
    }
}

TEST_F(AnalyticsHelperTest, MenuEventsCarryTheWorkAndNumberAsTheirId) {
    AnalyticsHelper::LogStartSelectionWorkMission("moji_01", 3);
    AnalyticsHelper::LogCompleteSelectionWorkMission("moji_01", 10);
    AnalyticsHelper::LogStartThemeWorkStage("theme_02", 1);
    AnalyticsHelper::LogCompleteThemeWorkStage("theme_02", 40);
    // The id is the work's name, a hyphen and the number without padding: moji_01 and 3 give
    // moji_01-3. The four entries follow the order of the calls above.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"start_selection_work_mission", "moji_01-3"},
        {"complete_selection_work_mission", "moji_01-10"},
        {"start_theme_work_stage", "theme_02-1"},
        {"complete_theme_work_stage", "theme_02-40"},
    };
    ASSERT_EQ(analytics->events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(analytics->events[i].first, expected[i].first);
        ASSERT_EQ(analytics->events[i].second.size(), 1u);
        EXPECT_EQ(analytics->events[i].second[0].name, "id");
        EXPECT_EQ(analytics->events[i].second[0].value, Variant(expected[i].second));
    }
}

}  // namespace
