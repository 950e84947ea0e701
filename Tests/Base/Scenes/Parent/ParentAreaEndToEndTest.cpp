// The parent area from the title to deleting a child, every scene from its shipped file and every step a
// tap or a drag: what the parent sets is read back from the store and from the child's menus.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/PlayerDetailScene.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/UI/TimeChoiceDialog.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/WorkPlayCountClock.h"
#include "Base/Scripts/UserData/Interface/IPlayer.h"
#include "Base/Scripts/UserData/Interface/WorkPlayCountCreator.h"
#include "Tests/Base/Scenes/Notebook/WorkPlayCountCalendarSteps.h"
#include "Tests/Base/Scenes/Parent/CustomSceneSteps.h"
#include "Tests/Base/Scenes/Parent/ParentAreaWalkFixture.h"
#include "Tests/Base/Scenes/Parent/PlayerDetailScene/DetailPageSteps.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

using PlayerDetail::Testing::kPage;
using PlayerDetail::Testing::kTop;
using UserDataTest::Done;

constexpr const char* kKeptWork = "number_addition_and_1";

// The title with one child, the whole parent area and mission select from their files, the works as
// recorders; the day counts are keyed by a fixed 15 May 2026.
class ParentAreaEndToEndTest : public ParentHubTest::ParentAreaWalkFixture {
protected:
    void SetUp() override {
        ParentAreaWalkFixture::SetUp();
        WorkPlayCountClock::SetNowForTests([] { return std::chrono::sys_days{std::chrono::year{2026} / 5 / 15} + std::chrono::hours{12}; });
        for (const char* name : {"PlayerDetailScene", "WorkShowSettingScene", "SealCustomScene", "WorkBackgroundCustomScene", "WorkPlayCountCalendarScene",
                                 "MissionSelectScene"})
            app.UseSceneFile(name);
    }
    void TearDown() override {
        WorkPlayCountClock::SetNowForTests(nullptr);
        ParentAreaWalkFixture::TearDown();
    }
    // Waits for a scene's node, then for its fade-in.
    void WaitFor(const std::string& path) {
        ASSERT_TRUE(app.StepUntil([&] { return app.Find(path) != nullptr; }, 900)) << path;
        app.Step(60);
    }
    // Taps a button of the detail page that opens another scene, and waits for that scene.
    void OpenFromDetailPage(const std::string& button, const std::string& sceneNode) {
        app.Tap(button);
        ASSERT_NO_FATAL_FAILURE(WaitFor(sceneNode));
    }
    void BackToDetailPage() {
        app.Tap("Canvas/BackButton");
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("PlayerDetailScene") != nullptr; }, 900)) << "back on the detail page";
        ASSERT_NO_FATAL_FAILURE(WaitFor("Canvas/TopItem"));
    }
    std::shared_ptr<PlayerData> StoredChild(const std::string& name) {
        for (auto& child : app.Children())
            if (child->Name() == name) return child;
        return nullptr;
    }
    template <class TDialog>
    void ChooseLimit(const std::string& button, const char* dialogName, int index) {
        app.Tap(button);
        PlayerDetail::Testing::ChooseLimit<TDialog>(app, dialogName, index);
    }

    PlayerDetail::Testing::WorkStandIns standIns{app};
};

TEST_F(ParentAreaEndToEndTest, AChildAddedSetUpAndDeletedWithTapsAndDragsOnly) {
    // As the profile makes a child: a title and an avatar from their tables.
    ASSERT_FALSE(Done(app.layer->Manager().GetUser()->AddPlayer("はな", PlayerTitleMasterTable::All().at(2).TitleId(),
                                                               PlayerIconMasterTable::All().front().PlayerIconId(), 0)).empty());
    ASSERT_NO_FATAL_FAILURE(EnterHubPastAWrongAnswer());

    ASSERT_NO_FATAL_FAILURE(AddChild("けん"));
    ASSERT_EQ(Cells(), (std::vector<std::string>{"はな", "けん", "+"}));
    Shot("end-to-end-hub.png");
    const std::string kenId = StoredChild("けん")->PlayerId();
    // Plays on two earlier days of the month, counted as the works count them.
    for (const auto& [date, count] : std::vector<std::pair<std::string, int>>{{"2026-05-03", 3}, {"2026-05-09", 5}}) {
        auto day = WorkPlayCountCreator::Create();
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Done(app.layer->Child(kenId)->UpdateWorkPlayCount(date, day)));
    }

    TapCell("けん");
    ASSERT_NO_FATAL_FAILURE(WaitFor("Canvas/TopItem"));
    EXPECT_THAT(app.Find(std::string(kTop) + "PlayerButton/Name")->GetComponent<Platform::Text>()->text(), ::testing::StartsWith("けん"));
    ChooseLimit<PlayerDetail::TimeLimitOnceDialog>(std::string(kTop) + "TimeLimitOnceButton", "TimeLimitOnceDialog", 0);  // 10 minutes
    ChooseLimit<PlayerDetail::RestTimeDialog>(std::string(kTop) + "RestTimeButton", "RestTimeDialog", 0);                  // 1 minute
    ChooseLimit<PlayerDetail::PlayCountLimitDialog>(std::string(kPage) + "PlayCountLimitButton", "PlayCountLimitDialog", 0);  // 10 a day
    app.Tap(std::string(kTop) + "LeftHandedButton");
    app.Step(20);
    Shot("end-to-end-player-detail.png");
    {
        const PlayerPreferenceEntity stored = app.StoredPreference(kenId);
        EXPECT_EQ(stored.timeLimitOnce, 10);
        EXPECT_EQ(stored.restTime, 1);
        EXPECT_EQ(stored.playCountLimit, 10);
        EXPECT_TRUE(stored.isLeftHanded);
    }

    ASSERT_NO_FATAL_FAILURE(OpenFromDetailPage(std::string(kPage) + "WorkShowDetailSettingButton1", "Canvas/List"));
    const std::vector<std::string> hidden = PlayerDetail::Testing::HideWorks(app, kKeptWork, 2);
    ASSERT_EQ(hidden.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(BackToDetailPage());
    EXPECT_TRUE(app.Shown(std::string(kPage) + "WorkShowDetailSettingButton2"));
    PlayerDetail::Testing::ExpectLeftOutOfTheMenu(*StoredChild("けん"), hidden, kKeptWork);

    // The first seal swapped with the sixth by a drag; the first background taken off.
    ASSERT_NO_FATAL_FAILURE(OpenFromDetailPage(std::string(kPage) + "SealCustomButton", "SealCustomScene"));
    CustomSceneTest::Drag(app, CustomSceneTest::SealSlot(0), CustomSceneTest::SealSlot(5));
    Shot("end-to-end-seal-custom.png");
    ASSERT_NO_FATAL_FAILURE(BackToDetailPage());
    const std::vector<int> defaults = WorkBackgroundMasterTable::DefaultWorkBackgroundIds();
    ASSERT_GE(defaults.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(OpenFromDetailPage(std::string(kPage) + "BackgroundCustomButton", "WorkBackgroundCustomScene"));
    ASSERT_NO_FATAL_FAILURE(CustomSceneTest::TapBackgroundCell(app, defaults[0]));
    ASSERT_NO_FATAL_FAILURE(BackToDetailPage());
    {
        std::vector<int> seals = MyProjectConst::DefaultSealIds();
        std::swap(seals[0], seals[5]);
        const PlayerPreferenceEntity stored = app.StoredPreference(kenId);
        EXPECT_EQ(stored.sealIds, std::vector<int32_t>(seals.begin(), seals.end()));
        EXPECT_EQ(stored.workBackgroundIds, std::vector<int32_t>(defaults.begin() + 1, defaults.end()));
    }

    ASSERT_NO_FATAL_FAILURE(OpenFromDetailPage(std::string(kPage) + "StudyCalendarButton", "Canvas/Calendar"));
    const std::vector<std::string> may = WorkPlayCountCalendar::Testing::ShownDays(app);
    ASSERT_EQ(may.size(), 31u);
    EXPECT_EQ(may[2], "3:3");
    EXPECT_EQ(may[8], "9:5");
    EXPECT_EQ(may[14], "15") << "no plays today yet";
    Shot("end-to-end-calendar.png");
    ASSERT_NO_FATAL_FAILURE(BackToDetailPage());

    // Ten plays today, as the works count them, then the child's mission select.
    auto child = StoredChild("けん");
    auto* asker = PlayerDetail::Testing::NewAsker();
    for (int i = 0; i < 10; ++i) Done(child->UpdateWorkPlayCount(asker));
    child->StartPlay(false);
    ASSERT_NO_FATAL_FAILURE(PlayerDetail::Testing::ExpectMissionSelectRefusesThenRest(app, child, kKeptWork, standIns.works, 10));

    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    ASSERT_NO_FATAL_FAILURE(EnterHubFromTitle());
    TapCell("けん");
    ASSERT_NO_FATAL_FAILURE(WaitFor("Canvas/TopItem"));
    app.Tap(std::string(kTop) + "PlayerButton");
    ASSERT_NO_FATAL_FAILURE(DeleteOnProfile("けん"));
    EXPECT_EQ(Cells(), (std::vector<std::string>{"はな", "+"}));
    EXPECT_EQ(StoredChild("けん"), nullptr);
}

}  // namespace
}  // namespace MyProject
