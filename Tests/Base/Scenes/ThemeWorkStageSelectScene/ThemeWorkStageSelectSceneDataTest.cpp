/*
 * Checks how the stage select record fills in values its caller leaves out, and that its JSON text
 * carries the values it was given. Expected ids come from the master tables, which the fixture
 * opens before a test body builds its records.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectSceneData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"

namespace {

using namespace MyProject;

class ThemeWorkStageSelectSceneDataTest : public ::testing::Test {
protected:
    // As a fixture member, the scope spans the whole test body, so table lookups made there fall
    // inside it.
    MasterTest::RootScope tables{MasterTest::ShippedRoot()};
};

TEST_F(ThemeWorkStageSelectSceneDataTest, ABlankThemeWorkIdMeansTheFirstThemeWorkOfTheTable) {
    // Read from the table rather than written out, so reordering its rows doesn't break the test;
    // front() needs at least one row.
    const std::string first = ThemeWorkMasterTable::All().front().ThemeWorkId();
    EXPECT_EQ(ThemeWorkStageSelectSceneData().ThemeWorkId(), first);
    for (const char* blank : {"", "  "}) {
        ThemeWorkStageSelectSceneData record(nullptr, blank, {}, true, nullptr, -1, false, false, std::nullopt, nullptr, {});
        EXPECT_EQ(record.ThemeWorkId(), first) << "\"" << blank << "\"";
    }
    // Control case: a non-blank id must come through unchanged.
    ThemeWorkStageSelectSceneData named(nullptr, "theme_kazu_1", {}, true, nullptr, -1, false, false, std::nullopt, nullptr, {});
    EXPECT_EQ(named.ThemeWorkId(), "theme_kazu_1");
}

TEST_F(ThemeWorkStageSelectSceneDataTest, AnOldSealThatIsNotGivenIsMinusOneButTheParameterlessRecordHoldsZero) {
    EXPECT_EQ(ThemeWorkStageSelectSceneData().OldSealId(), 0);
    EXPECT_EQ(ThemeWorkStageSelectSceneData().PlayedStageNumber(), 0);
    ThemeWorkStageSelectSceneData back(nullptr, "theme_moji_1", {}, false, nullptr, 17, false, true, std::nullopt, nullptr, {});
    EXPECT_EQ(back.OldSealId(), -1);
    // An explicit 0 must stay 0, whereas nullopt above became -1.
    ThemeWorkStageSelectSceneData clear(nullptr, "theme_moji_1", {}, false, nullptr, 17, true, false, 0, nullptr, {"a1"});
    EXPECT_EQ(clear.OldSealId(), 0);
    EXPECT_TRUE(clear.IsCleared());
    EXPECT_FALSE(clear.IsAlreadyCleared());
    const nlohmann::json json = nlohmann::json::parse(clear.ToString());
    EXPECT_EQ(json["m_playedStageNumber"], 17);
    EXPECT_EQ(json["m_completedAchievementIds"], nlohmann::json::array({"a1"}));
}

}  // namespace
