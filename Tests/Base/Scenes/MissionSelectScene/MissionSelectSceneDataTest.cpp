/*
 * Checks what the record that opens mission select reports about a cleared mission, its old seal
 * and the first finish of a work, and that it hands on its other values unchanged.
 */
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include <gtest/gtest.h>
#include <optional>

namespace MyProject {
namespace {

// An empty clearMission makes a record without a clear, and an empty oldSealId one without an old
// seal. The remaining arguments are the same for every case.
MissionSelectSceneData Cleared(std::optional<int> clearMission, std::optional<int> oldSealId) {
    return MissionSelectSceneData(nullptr, WorkId("w"), "kazu", {}, nullptr, true, {},
                                  clearMission ? std::optional<MissionNumber>(MissionNumber(*clearMission)) : std::nullopt, std::nullopt, oldSealId, true);
}

TEST(MissionSelectSceneData, WithoutAClearItReportsMissionOneAndNoOldSeal) {
    // The default record and a filled one without a clear must give the same answers.
    for (const MissionSelectSceneData& record : {MissionSelectSceneData(), Cleared(std::nullopt, std::nullopt)}) {
        EXPECT_FALSE(record.IsClearMission());
        EXPECT_EQ(record.ClearMissionNumber(), MissionNumber(1));
        EXPECT_EQ(record.OldSealId(), -1);
        EXPECT_FALSE(record.IsAlreadyAffixSeal());
        EXPECT_FALSE(record.IsFirstClearedLastMission());
    }
    EXPECT_FALSE(MissionSelectSceneData().IsSkipTween()) << "not passed: the buttons fade in";
}

TEST(MissionSelectSceneData, OnlyATenthMissionWithoutAChosenSealCountsAsTheFirstFinish) {
    struct Case {
        int clearMission;
        int oldSealId;
        bool first;
    };
    // An old seal of 0 or -1 both mean that none was chosen, as only ids above 0 count. So 10 with
    // 7 is a repeat, and 9 with 0 is not the last mission.
    for (const Case& c : {Case{10, 0, true}, Case{10, -1, true}, Case{10, 7, false}, Case{9, 0, false}}) {
        const MissionSelectSceneData record = Cleared(c.clearMission, c.oldSealId);
        EXPECT_TRUE(record.IsClearMission());
        EXPECT_EQ(record.IsAlreadyAffixSeal(), c.oldSealId > 0) << c.oldSealId;
        EXPECT_EQ(record.IsFirstClearedLastMission(), c.first) << c.clearMission << " " << c.oldSealId;
    }
}

TEST(MissionSelectSceneData, CarriesTheColourIdAndTheSealCallbackUnchanged) {
    int written = 0;
    const MissionSelectSceneData record(nullptr, WorkId("w"), "moji-red", {}, nullptr, false, {}, MissionNumber(2), std::nullopt, 0, true,
                                        [&written](int sealId) { written = sealId; }, {"achievement_001"});
    EXPECT_EQ(record.WorkCategoryColorId(), "moji-red");
    // Checked before the call, so a callback that got lost ends the test here.
    ASSERT_TRUE(record.OnUpdateSelectionWorkPlayLog());
    record.OnUpdateSelectionWorkPlayLog()(12);
    EXPECT_EQ(written, 12);
    EXPECT_EQ(record.CompletedAchievementIds(), std::vector<std::string>{"achievement_001"});
}

}  // namespace
}  // namespace MyProject
