// From the detail page to the child's menus: the limits and hidden works a parent sets are what the menus
// then read from the store.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/PlayerDetailScene.h"
#include "Base/Scenes/Parent/WorkShowSettingScene/Scripts/WorkShowSettingScene.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scenes/Parent/PlayerDetailScene/DetailPageSteps.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject::PlayerDetail {
namespace {

using AppSceneTest::App;
using Testing::kPage;
using Testing::kTop;
using Testing::NewAsker;
using UserDataTest::Done;

constexpr const char* kWorkId = "number_addition_and_1";

class ParentLimitsFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"PlayerDetailScene", "WorkShowSettingScene", "MissionSelectScene"}) app.UseSceneFile(name);
        app.layer->SignIn();
        childId = app.layer->AddChild("はな", 15, 5);
    }
    std::shared_ptr<PlayerData> Child() {
        for (auto& p : Done(UserDataManagerWrapper::GetUser()->GetPlayersAsync(NewAsker())))
            if (p->PlayerId() == childId) return p;
        return nullptr;
    }
    bool WaitFor(const char* path) {
        return app.StepUntil([&] { return app.Find(path) != nullptr; }) && (app.Step(60), true);
    }
    template <class TDialog>
    void Choose(const char* dialogName, int index) { Testing::ChooseLimit<TDialog>(app, dialogName, index); }

    App app;
    std::string childId;
    int hubBacks = 0;
    Testing::WorkStandIns standIns{app};
};

TEST_F(ParentLimitsFlowTest, WhatTheParentSetsIsWhatTheMenusRead) {
    auto user = UserDataManagerWrapper::GetUser();
    auto children = Done(user->GetPlayersAsync(NewAsker()));
    PlayerDetailScene::Load(std::make_shared<PlayerDetailSceneData>(user, children.front(), children, [this] { ++hubBacks; }));
    ASSERT_TRUE(WaitFor("Canvas/TopItem"));

    app.Tap(std::string(kTop) + "TimeLimitOnceButton");
    Choose<TimeLimitOnceDialog>("TimeLimitOnceDialog", 0);  // 10 minutes
    app.Tap(std::string(kTop) + "RestTimeButton");
    Choose<RestTimeDialog>("RestTimeDialog", 0);  // 1 minute
    app.Tap(std::string(kPage) + "PlayCountLimitButton");
    Choose<PlayCountLimitDialog>("PlayCountLimitDialog", 0);  // 10 a day
    app.Tap(std::string(kTop) + "LeftHandedButton");
    app.Step(20);
    for (auto& stored : Done(app.layer->Manager().GetUser()->LoadPlayers())) {
        if (stored->PlayerId() != childId) continue;
        EXPECT_EQ(stored->Preference().TimeLimitOnce(), 10);
        EXPECT_EQ(stored->Preference().RestTime(), 1);
        EXPECT_EQ(stored->Preference().PlayCountLimit(), 10);
        EXPECT_TRUE(stored->Preference().IsLeftHanded());
        // The reload gave the account new child objects: the page's model reads through the reloaded one.
        PlayerData::Create(stored);
    }

    // Two works hidden in the work show setting, saved by its Back, which returns to the page.
    app.Tap(std::string(kPage) + "WorkShowDetailSettingButton1");
    ASSERT_TRUE(WaitFor("Canvas/List"));
    auto* show = app.Find("WorkShowSettingScene")->GetComponent<WorkShowSetting::WorkShowSettingScene>();
    const std::vector<std::string> hidden = Testing::HideWorks(app, kWorkId, 2);
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_EQ(show->HideWorkIds(), hidden);
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(WaitFor("Canvas/TopItem"));
    EXPECT_TRUE(app.Shown(std::string(kPage) + "WorkShowDetailSettingButton2"));

    // The work menu leaves them out.
    auto child = Child();
    Testing::ExpectLeftOutOfTheMenu(*child, hidden, kWorkId);

    // Today's ten plays: mission select refuses to start the work.
    for (int i = 0; i < 10; ++i) Done(child->UpdateWorkPlayCount(NewAsker()));
    child->StartPlay(false);
    // Past the ten minutes of one play the rest dialog opens.
    Testing::ExpectMissionSelectRefusesThenRest(app, child, kWorkId, standIns.works, 10);
}

}  // namespace
}  // namespace MyProject::PlayerDetail
