/*
 * Pins the default values of the record that opens the title and the places of its two flags in
 * the constructor.
 */
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include <gtest/gtest.h>

namespace MyProject {
namespace {

// What a return to the title without an opener's data (after an error, say) carries.
TEST(TitleSceneData, TheParameterlessRecordIsAPlainReturnWithEverythingNoneOrFalse) {
    const TitleSceneData record;
    EXPECT_EQ(record.CurrentPlayerData, nullptr);
    EXPECT_EQ(record.UserData, nullptr);
    EXPECT_FALSE(record.IsDirect) << "true would run the start-up again";
    EXPECT_FALSE(record.IsPlayBackgroundEffect);
    EXPECT_FALSE(record.PlayerDatas.has_value());
}

TEST(TitleSceneData, TheTwoFlagsKeepTheirPlaces) {
    struct Case {
        bool isDirect;
        bool isPlayBackgroundEffect;
    };
    // Just one flag is true in each case, so swapped constructor arguments fail; with both flags
    // equal a swap would go unseen.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        const TitleSceneData record(nullptr, nullptr, c.isDirect, c.isPlayBackgroundEffect, std::vector<std::shared_ptr<PlayerData>>{});
        EXPECT_EQ(record.IsDirect, c.isDirect);
        EXPECT_EQ(record.IsPlayBackgroundEffect, c.isPlayBackgroundEffect);
        // The title can thus tell a list that was read and is empty from one that was not passed.
        EXPECT_TRUE(record.PlayerDatas.has_value()) << "an empty list is not no list";
    }
}

}  // namespace
}  // namespace MyProject
