#include "Base/Scenes/ModeSelectScene/ModeSelectScene.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <vector>
#include <memory>
#include <string>
#include "Base/Scenes/ModeSelectScene/Scripts/Tween/MenuBackground.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/PointerEventData.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject::MenuTest {
namespace {

// The tests share one engine and one set of records per fixture object, and gtest builds a new
// object for each test, so records start afresh.
class ModeSelectTest : public MenuFixture {
protected:
    ModeSelectTest() {
        RegisterFile("ModeSelectScene");
        RegisterStandIns();
        // Whatever data the works button sends ends up in workSelect, where the tests read it
        // through records and Last().
        RegisterStandIn<StandIns::WorkSelectScene>("WorkSelectScene", workSelect);
    }
    MyProject::ModeSelectScene* Menu() const { return Scene<MyProject::ModeSelectScene>("ModeSelectScene"); }
    bool WaitForMenu() { return WaitFor<MyProject::ModeSelectScene>("ModeSelectScene"); }
    // A missing node gives -1, which matches neither the 0 of a waiting button nor the 1 of a
    // settled one in an exact comparison.
    static float ScaleOf(const std::string& path) {
        Platform::Node* node = Platform::UITestInput::Find(path);
        return node ? node->LocalScale().x : -1.0f;
    }
    static std::string TextOf(const std::string& path) {
        Platform::Node* node = Platform::UITestInput::Find(path);
        auto* text = node ? node->GetComponent<Platform::Text>() : nullptr;
        // The marker keeps a missing node or Text component apart from a label that is merely
        // empty.
        return text ? text->text() : "(none)";
    }
    // Waits for the update to finish, so a scene loaded afterwards can read the new count. Two
    // calls make the header show 2.
    void AddPlayCount(const std::shared_ptr<PlayerData>& child) { UserDataTest::Done(child->UpdateWorkPlayCount(Asker())); }
    // The smallest scale each mode button (works, theme works, achievements) had from the load until the scene was up.
    std::vector<float> SmallestScalesUntilUp() {
        // 2 is above the full scale of 1, so the first sample replaces it. A 2 left in the result
        // means that the menu never appeared.
        std::vector<float> smallest{2.0f, 2.0f, 2.0f};
        const char* buttons[] = {"Canvas/Buttons/WorkSelectButton", "Canvas/Buttons/ThemeWorkSelectButton", "Canvas/Buttons/AchievementButton"};
        // The result of the run is not returned, so callers follow up with WaitForMenu to learn
        // whether the scene really came up.
        engine.RunUntil([&] {
            if (!Menu()) return false;
            // Sampling comes before the IsInitialized check, so the frame that ends the run is
            // counted too.
            for (int i = 0; i < 3; ++i) smallest[static_cast<size_t>(i)] = std::min(smallest[static_cast<size_t>(i)], ScaleOf(buttons[i]));
            return Menu()->IsInitialized();
        }, 200000);
        return smallest;
    }
};

TEST_F(ModeSelectTest, AnEmptyRecordFetchesTheCurrentChildAndTodaysCountPopsEveryButtonInAndBackOpensTheTitle) {
    auto child = Child();
    AddPlayCount(child);
    AddPlayCount(child);
    // No child and no count are passed here, unlike in the other tests, so the scene has to find
    // both by itself.
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>());
    EXPECT_EQ(SmallestScalesUntilUp(), (std::vector<float>{0.0f, 0.0f, 0.0f})) << "every button pops in";
    ASSERT_TRUE(WaitForMenu()) << Errors();

    EXPECT_EQ(Menu()->CurrentPlayerData(), child);
    EXPECT_EQ(TextOf("Canvas/Header/PlayCount/Count"), "2") << "today's count, loaded by the scene";
    // No extra frames are stepped first: the buttons must already be at full size when the scene
    // reports that it is up.
    for (const char* button : {"Canvas/Buttons/WorkSelectButton", "Canvas/Buttons/ThemeWorkSelectButton", "Canvas/Buttons/AchievementButton"})
        EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f) << button;
    EXPECT_FALSE(Active("Canvas/Buttons/ComprehensionTestButton")) << "the test mode is switched off";

    Platform::UITestInput::Tap("Canvas/BackButton");
    ASSERT_TRUE(engine.RunUntil([&] { return !title.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    EXPECT_EQ(title.Last()->CurrentPlayerData, child);
    EXPECT_FALSE(title.Last()->IsDirect);
    EXPECT_EQ(Errors(), "");
}

TEST_F(ModeSelectTest, EachEntranceScalesInOnlyItsButtonsAndAnUnknownOneStopsTheStart) {
    struct Case {
        ModeSelectType type;
        bool work, theme, achievement;  // waiting at scale 0 right after the load
    };
    auto child = Child();
    // With WORK, for example, the works button must be seen below 1 while the other two stay at 1
    // for the whole run.
    for (const Case& c : {Case{ModeSelectType::NONE, true, true, true}, Case{ModeSelectType::WORK, true, false, false},
                          Case{ModeSelectType::THEME_WORK, false, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(c.type, child, TodayNone(), nullptr));
        // From the second case on, the previous menu may still be up and initialized. Sampling it
        // would end the run at once with every scale at 1, so the new load gets a frame first.
        engine.Step();
        const std::vector<float> smallest = SmallestScalesUntilUp();
        EXPECT_EQ(smallest[0] < 1.0f, c.work);
        EXPECT_EQ(smallest[1] < 1.0f, c.theme);
        EXPECT_EQ(smallest[2] < 1.0f, c.achievement);
        ASSERT_TRUE(WaitForMenu()) << Errors();
        engine.Step(60);
        EXPECT_FLOAT_EQ(ScaleOf("Canvas/Buttons/WorkSelectButton"), 1.0f);
        EXPECT_FLOAT_EQ(ScaleOf("Canvas/Buttons/ThemeWorkSelectButton"), 1.0f);
    }
    // Drops messages from the earlier cases, so that the search below can only match one caused by
    // the unknown value.
    errors.clear();
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(static_cast<ModeSelectType>(7), child, TodayNone(), nullptr));
    // A fixed number of frames, because this scene is expected never to become initialized and
    // waiting for that would only use up the limit.
    engine.Step(120);
    ASSERT_NE(Menu(), nullptr);
    // The menus of the earlier cases did initialize, so false also shows that this is the newly
    // loaded one.
    EXPECT_FALSE(Menu()->IsInitialized());
    EXPECT_NE(Errors().find("modeSelectType"), std::string::npos) << Errors();
}

TEST_F(ModeSelectTest, TheWorksButtonOpensAFreshWorkSelectAndItsBackShowsThePopInWithTheCountReadAgain) {
    auto child = Child();
    UserDataTest::Done(child->SaveLatestWorkIdAsync(Asker(), WorkId("number_addition_lack_1")));
    int backToCaller = 0;
    // This callback belongs to whoever opened mode select first. It must survive the trip through
    // work select and be called only by the final Back.
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, child, TodayNone(),
                                                                [&backToCaller](Platform::Component*) { ++backToCaller; }));
    ASSERT_TRUE(WaitForMenu()) << Errors();
    Platform::UITestInput::Tap("Canvas/Buttons/WorkSelectButton");
    ASSERT_TRUE(engine.RunUntil([&] { return !workSelect.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    const auto record = workSelect.Last();
    EXPECT_EQ(record->PlayerData, child);
    EXPECT_TRUE(record->IsReset);
    EXPECT_EQ(record->WorkId.Value(), "number_addition_lack_1") << "the latest work is marked";
    EXPECT_EQ(record->WorkLevel, 0);
    EXPECT_FALSE(record->IsBackFromWorkSearchScene);
    ASSERT_TRUE(record->OnBack);

    // Played while mode select is away: the first load was given TodayNone(), so a 1 in the header
    // afterwards can only come from a new read.
    AddPlayCount(child);
    record->OnBack();
    ASSERT_TRUE(engine.RunUntil([&] { return Menu() != nullptr; }, TestSupport::kWorkerWaitFrames)) << Errors();
    // Index 2 is the achievement button. An entrance of type WORK would leave it at 1, so 0 proves
    // that the return uses the full pop-in.
    EXPECT_EQ(SmallestScalesUntilUp()[2], 0.0f) << "the whole pop-in, not the works button's scale-in";
    ASSERT_TRUE(WaitForMenu()) << Errors();
    EXPECT_EQ(TextOf("Canvas/Header/PlayCount/Count"), "1") << "the count read again on the way back";

    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    // Exactly 1: returning from work select must not call the first caller, and the tap on Back
    // must call it once.
    EXPECT_EQ(backToCaller, 1) << "Back of the new mode select still reaches the first caller";
}

TEST_F(ModeSelectTest, TheThemeWorksButtonOpensAFreshThemeWorkSelectAtTheLatestThemeWork) {
    // Registered here and not in the constructor, since this is the only test that opens the theme
    // work scene.
    RegisterStandIn<StandIns::ThemeWorkSelectScene>("ThemeWorkSelectScene", themeWorkSelect);
    auto child = Child();
    // Saved before the load, so that the id is in the child's record by the time the button is
    // tapped.
    UserDataTest::Done(child->SaveLatestThemeWorkIdAsync(Asker(), "theme_latest"));
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, child, TodayNone(), nullptr));
    ASSERT_TRUE(WaitForMenu()) << Errors();
    Platform::UITestInput::Tap("Canvas/Buttons/ThemeWorkSelectButton");
    ASSERT_TRUE(engine.RunUntil([&] { return !themeWorkSelect.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    const auto record = themeWorkSelect.Last();
    EXPECT_EQ(record->PlayerData, child);
    EXPECT_TRUE(record->IsReset);
    EXPECT_EQ(record->SelectedThemeWorkId, "theme_latest");
    EXPECT_TRUE(record->CompletedAchievementIds.empty());
    ASSERT_TRUE(record->OnBack);
    EXPECT_TRUE(Menu() == nullptr) << "mode select is gone";
}

TEST_F(ModeSelectTest, TheAchievementButtonOpensAFreshAlbumWhoseBackComesBackToModeSelect) {
    RegisterStandIn<StandIns::AchievementScene>("AchievementScene", album);
    auto child = Child();
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, child, TodayNone(), nullptr));
    ASSERT_TRUE(WaitForMenu()) << Errors();
    Platform::UITestInput::Tap("Canvas/Buttons/AchievementButton");
    ASSERT_TRUE(engine.RunUntil([&] { return !album.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    const auto record = album.Last();
    EXPECT_EQ(record->PlayerData, child);
    EXPECT_TRUE(record->IsReset);
    EXPECT_EQ(record->AchievementId, "") << "no achievement to focus";
    ASSERT_TRUE(record->OnBack);
    // Runs the callback that the album was given, as its own Back would, and mode select must then
    // load again with the same child.
    record->OnBack();
    ASSERT_TRUE(engine.RunUntil([&] { return Menu() != nullptr; }, TestSupport::kWorkerWaitFrames)) << Errors();
    ASSERT_TRUE(WaitForMenu()) << Errors();
    EXPECT_EQ(Menu()->CurrentPlayerData(), child);
}

TEST_F(ModeSelectTest, TheAchievementMarkShowsOnlyForACompletedAchievementNotYetSeenInTheCollection) {
    struct Case {
        const char* name;
        bool played;
        bool viewed;
        bool shown;
    };
    for (const Case& c : {Case{"nothing completed", false, false, false}, Case{"completed, not viewed", true, false, true},
                          Case{"completed and viewed", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // Each case sets up its own engine and account layer, so the waiting below is done with
        // run and not with the fixture's engine, which WaitForMenu belongs to.
        Platform::Engine run;
        FacadeTest::AccountLayer account;
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        RegisterFile("ModeSelectScene");
        account.SignIn();
        account.AddChild("はな");
        // The child has to be added before the players are loaded; back() then takes the last one
        // in the list.
        auto child = UserDataTest::Done(UserDataManagerWrapper::GetUser()->LoadPlayersAsync(Asker())).back();
        UserDataManagerWrapper::SelectCurrentPlayer(child, false);
        SceneInitializer::IsInitialized = true;
        if (c.played) UserDataTest::Done(child->CompleteSelectionWorkForDebugAsync(Asker(), {"select_hiragana_1"}, {10}));
        // Marks every achievement that the play completed as viewed, since a single unviewed one
        // would keep the mark showing.
        if (c.viewed) {
            std::vector<std::string> completed;
            for (const AchievementMaster& row : AchievementMasterTable::All())
                if (row.IsCompleted(*child)) completed.push_back(row.AchievementId());
            // With nothing completed the mark would be hidden for the first case's reason, and
            // this case would pass without testing the viewed ids.
            ASSERT_FALSE(completed.empty());
            UserDataTest::Done(child->AddCollectionViewedAchievementIdsAsync(Asker(), completed));
        }
        SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, child, TodayNone(), nullptr));
        ASSERT_TRUE(run.RunUntil([&] { return Menu() && Menu()->IsInitialized(); }, 200000)) << Errors();
        auto* mark = Platform::UITestInput::Find("Canvas/Buttons/AchievementButton/NewIcon")->GetComponent<Platform::CanvasGroup>();
        EXPECT_EQ(mark->alpha() > 0.5f, c.shown);
        // Checked apart from alpha because a CanvasGroup can be fully transparent and still catch
        // taps meant for the button beneath.
        EXPECT_EQ(mark->blocksRaycasts(), c.shown) << "a hidden mark takes no taps";
    }
}

TEST_F(ModeSelectTest, AWorksVoiceStopsWhenTheFingerSlidesOffButTheAchievementVoicePlaysOn) {
    auto child = Child();
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, child, TodayNone(), nullptr));
    ASSERT_TRUE(WaitForMenu()) << Errors();
    // The handlers are called directly, since the test needs a press that ends by sliding off, not
    // a complete tap.
    auto press = [](const char* path) { return Platform::UITestInput::Find(path)->GetComponent<TweenModeSelectButtonPress>(); };
    Platform::PointerEventData finger;
    finger.pointerId = 0;

    press("Canvas/Buttons/WorkSelectButton")->OnPointerDown(finger);
    ASSERT_TRUE(engine.RunUntil([&] { return Menu()->VoiceHandle() != nullptr; }, 200000)) << "the works voice starts " << Errors();
    // Keeps its own handle, because the menu's becomes null on the exit and IsDisposed could no
    // longer be asked through it.
    const auto worksVoice = Menu()->VoiceHandle();
    press("Canvas/Buttons/WorkSelectButton")->OnPointerExit(finger);
    EXPECT_TRUE(worksVoice->IsDisposed()) << "sliding off the works button stops its voice";
    EXPECT_EQ(Menu()->VoiceHandle(), nullptr);

    press("Canvas/Buttons/AchievementButton")->OnPointerDown(finger);
    // The menu's handle was null just before this press, so one that appears now belongs to the
    // achievement voice.
    ASSERT_TRUE(engine.RunUntil([&] { return Menu()->VoiceHandle() != nullptr; }, 200000));
    const auto achievementVoice = Menu()->VoiceHandle();
    press("Canvas/Buttons/AchievementButton")->OnPointerExit(finger);
    EXPECT_FALSE(achievementVoice->IsDisposed()) << "the achievement voice plays on";
}

TEST_F(ModeSelectTest, TheButtonRowMovesInTheSameFrameWhileTheThemeAndAchievementButtonsOverlap) {
    auto child = Child();
    SceneBaseLoader::Load(std::make_shared<ModeSelectSceneData>(ModeSelectType::NONE, child, TodayNone(), nullptr));
    ASSERT_TRUE(WaitForMenu()) << Errors();
    auto* row = Platform::UITestInput::Find("Canvas/Buttons")->GetComponent<Platform::RectTransform>();
    auto* achievement = Platform::UITestInput::Find("Canvas/Buttons/AchievementButton")->GetComponent<Platform::RectTransform>();
    const float apart = row->anchoredPosition().y;
    const glm::vec2 home = achievement->anchoredPosition();
    // Only the achievement button is moved, 300 units to the left, which is enough to make it
    // overlap the theme button.
    achievement->SetAnchoredPosition({home.x - 300.0f, home.y});
    // A single step: the row has to react within this frame, not ease over several.
    engine.Step();
    const float together = row->anchoredPosition().y;
    EXPECT_NE(together, apart) << "overlapping buttons move the row";
    achievement->SetAnchoredPosition(home);
    engine.Step();
    // Compared exactly, so the row must return to its starting height without leaving a small
    // offset behind.
    EXPECT_EQ(row->anchoredPosition().y, apart) << "and it moves back once they are apart";
}

// Uses TEST without the fixture, because LayoutFor needs only a width and a height.
TEST(MenuBackground, KeepsThePictureAtTheScreensHeightOnEveryAspect) {
    struct Case {
        int width, height;
        float uvWidth, uvY, uvHeight;
    };
    // The figures follow from comparing the screen with 16:9. For 1024x768, (16/9) / (4/3) gives a
    // height of 1.3333, and y is 1 - 1.3333 = -0.3333. For 2520x1080 the height is 0.7619, y is
    // 0.2381 and the width grows to 1.3125. In each row y plus height is 1, so the upper end of
    // the range stays fixed, and the width does not drop below 1.
    for (const Case& c : {Case{1920, 1080, 1.0f, 0.0f, 1.0f}, Case{1024, 768, 1.0f, -0.3333f, 1.3333f}, Case{2520, 1080, 1.3125f, 0.2381f, 0.7619f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const MenuBackground::UvLayout layout = MenuBackground::LayoutFor(c.width, c.height);
        // The tolerance covers the expected values being rounded to four decimals.
        EXPECT_NEAR(layout.width, c.uvWidth, 1e-3f);
        EXPECT_NEAR(layout.y, c.uvY, 1e-3f);
        EXPECT_NEAR(layout.height, c.uvHeight, 1e-3f);
        // The vertical scale must equal the UV height; if only one of them changed, the picture
        // would look stretched.
        EXPECT_NEAR(layout.scaleY, c.uvHeight, 1e-3f);
    }
}

}  // namespace
}  // namespace MyProject::MenuTest
