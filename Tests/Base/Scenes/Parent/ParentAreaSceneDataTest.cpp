/*
 * Checks the records that parent and notebook scenes are opened with, without loading a scene. The
 * first tests work on type names and default-built records alone. The later ones run on a store
 * fixture and build the profile's record through its two factories, one for adding a child and one
 * for editing, then compare the fields each factory fills in.
 */
#include <gtest/gtest.h>
#include <string>
#include "Base/Scenes/Notebook/WorkHistoryDetailScene/Scripts/SceneData/WorkHistoryDetailSceneData.h"
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/SceneData/WorkHistorySummarySceneData.h"
#include "Base/Scenes/Notebook/WorkPlayCountCalendarScene/Scripts/SceneData/WorkPlayCountCalendarSceneData.h"
#include "Base/Scenes/Notebook/WorkRecordScene/Scripts/SceneData/WorkRecordSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/SceneData/PlayerSettingSceneData.h"
#include "Base/Scenes/Parent/SealCustomScene/Scripts/SceneData/SealCustomSceneData.h"
#include "Base/Scenes/Parent/WorkBackgroundCustomScene/Scripts/SceneData/WorkBackgroundCustomSceneData.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/SceneData/WorkShowSettingSceneData.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Tests/Base/Scripts/System/Data/PlayerDataTestSupport.h"

using namespace MyProject;

// Each pair ties a record's TypeName to the scene name the loader derives from it, so renaming a
// record changes which scene it opens. A new record needs its own row here to be covered.
TEST(ParentAreaSceneData, EveryRecordOpensTheSceneNamedAfterIt) {
    const std::pair<const char*, const char*> cases[] = {
        {ParentalSceneData::TypeName, "ParentalScene"},
        {PlayerSettingSceneData::TypeName, "PlayerSettingScene"},
        {PlayerDetailSceneData::TypeName, "PlayerDetailScene"},
        {WorkShowSettingSceneData::TypeName, "WorkShowSettingScene"},
        {SealCustomSceneData::TypeName, "SealCustomScene"},
        {WorkBackgroundCustomSceneData::TypeName, "WorkBackgroundCustomScene"},
        {WorkRecordSceneData::TypeName, "WorkRecordScene"},
        {WorkHistorySummarySceneData::TypeName, "WorkHistorySummaryScene"},
        {WorkHistoryDetailSceneData::TypeName, "WorkHistoryDetailScene"},
        {WorkPlayCountCalendarSceneData::TypeName, "WorkPlayCountCalendarScene"},
    };
    for (const auto& [record, scene] : cases) EXPECT_EQ(SceneBaseLoader::SceneNameOf(record), scene);
}

// Each line builds its own temporary record, so no check depends on another. The callback is
// tested for being empty, not called.
TEST(ParentAreaSceneData, EmptyRecordsLeaveEverythingToTheScene) {
    EXPECT_FALSE(PlayerSettingSceneData().IsSetting);
    EXPECT_FALSE(PlayerSettingSceneData().OnBack);
    EXPECT_EQ(PlayerDetailSceneData().PlayerData, nullptr);
    EXPECT_EQ(WorkHistorySummarySceneData().PageIndex, 0);
    EXPECT_FALSE(SealCustomSceneData().IsCheckRestTime);
    EXPECT_EQ(WorkPlayCountCalendarSceneData().WorkPlayCountDatas, nullptr);
}

// GoogleTest wants one fixture class per suite, so the tests that need the store get a suite name
// apart from the plain tests above.
class PlayerSettingSceneDataTest : public PlayerDataTest::StoreFixture {};

TEST_F(PlayerSettingSceneDataTest, AddModeStartsEmptyWithTheDefaultTitle) {
    bool backed = false;
    auto data = PlayerSettingSceneData::CreateToAddScene(nullptr, {}, [&] { backed = true; });
    EXPECT_FALSE(data.IsSetting);
    EXPECT_FALSE(data.IsGetFirstPlayer);
    EXPECT_EQ(data.PlayerName, "");
    EXPECT_EQ(data.PlayerTitleMaster, PlayerTitleMasterTable::DefaultMaster());
    EXPECT_EQ(data.PlayerIconMaster, nullptr);
    EXPECT_EQ(data.PlayerData, nullptr);
    // Runs the callback through the record; the flag, captured by reference, shows that it is the
    // one handed to the factory.
    data.OnBack();
    EXPECT_TRUE(backed);
}

TEST_F(PlayerSettingSceneDataTest, EditModeStartsFromTheChildOrFromNothing) {
    auto child = AddChild("はな");
    // Title and avatar are set before the model is created from the child, so they are already
    // there when it is built.
    child->Preference().Title(3);
    child->Preference().Avatar(5);
    auto model = PlayerData::Create(child);
    ASSERT_NE(model, nullptr);

    auto edit = PlayerSettingSceneData::CreateToSettingScene(nullptr, {model}, model, nullptr);
    EXPECT_TRUE(edit.IsSetting);
    EXPECT_FALSE(edit.IsGetFirstPlayer);
    EXPECT_EQ(edit.PlayerName, "はな");
    EXPECT_EQ(edit.PlayerTitleMaster, model->TitleMaster());
    EXPECT_EQ(edit.PlayerIconMaster, model->IconMaster());
    // Two null icons would also pass the comparison above, so this proves the child's avatar
    // really led to a table row.
    ASSERT_NE(edit.PlayerIconMaster, nullptr);

    // With no child selected the record stays in edit mode and its title is null, whereas add mode
    // fills in the default title.
    auto none = PlayerSettingSceneData::CreateToSettingScene(nullptr, {}, nullptr, nullptr);
    EXPECT_TRUE(none.IsSetting);
    EXPECT_EQ(none.PlayerName, "");
    EXPECT_EQ(none.PlayerTitleMaster, nullptr);
    EXPECT_EQ(none.PlayerIconMaster, nullptr);
}
