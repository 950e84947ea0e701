// The parent area played from the title with taps only: the gate, the hub, adding a child, the child's
// detail page and deleting a child, each scene from its shipped file (the detail page stands in).
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/PlayerSettingScene.h"
#include "Tests/Base/Scenes/Parent/ParentAreaWalkFixture.h"

namespace MyProject {
namespace {

using ParentAreaWalkTest = ParentHubTest::ParentAreaWalkFixture;

TEST_F(ParentAreaWalkTest, FromTheTitleThroughTheGateToAddingAndDeletingAChild) {
    app.layer->AddChild("はな");
    ASSERT_NO_FATAL_FAILURE(EnterHubPastAWrongAnswer());
    EXPECT_EQ(Cells(), (std::vector<std::string>{"はな", "+"}));
    EXPECT_EQ(EventSystems(), 1) << "the title's event system carries on and the hub's own is gone";
    EXPECT_EQ(app.analytics->Count("open_parent"), 1);
    Shot("parental-scene.png");

    ASSERT_NO_FATAL_FAILURE(AddChild("けん"));
    EXPECT_EQ(Cells(), (std::vector<std::string>{"はな", "けん", "+"})) << "the hub lists the new child";

    TapCell("けん");
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }, 600));
    const auto detail = app.playerDetailRecords.back();
    ASSERT_TRUE(detail->PlayerData);
    EXPECT_EQ(detail->PlayerData->Name(), "けん");
    EXPECT_EQ(detail->PlayerDatas.size(), 2u);
    ASSERT_TRUE(detail->OnBack);

    // The detail page's edit button, as that page opens the profile.
    MyProject::PlayerSettingScene::LoadWithFade(std::make_shared<PlayerSettingSceneData>(
        PlayerSettingSceneData::CreateToSettingScene(detail->UserData, detail->PlayerDatas, detail->PlayerData, detail->OnBack)));
    ASSERT_NO_FATAL_FAILURE(DeleteOnProfile("けん"));
    EXPECT_EQ(Cells(), (std::vector<std::string>{"はな", "+"}));

    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return app.Shown("FrontCanvas/ParentPageButton"); }, 3000)) << "the hub after a deletion leads to the title";
    EXPECT_EQ(Children().size(), 1u);
}

}  // namespace
}  // namespace MyProject
