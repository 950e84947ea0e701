// The stage map from its scene file over the real account layer and the built asset bundles, with a
// stand-in for the work host that plays the host's side of the contract (the play log, then the clear
// or the Back). MYPROJECT_SCREENSHOT_DIR=<folder> keeps the pictures of the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <glm/geometric.hpp>

#include "Base/Scenes/ThemeWorkCertificateScene/ThemeWorkCertificateSceneData.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectScene.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenWorkTransition.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/WorkDetail/WorkPlayCountPanel.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/BackgroundImage.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/SealSelectDialogPanel.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageDataExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/ThemeWorkPlayLogEntity.h"
#include "Base/Scripts/UserData/Interface/IThemeWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Render/Material.h"
#include "Platform/UI/VertexHelper.h"
#include "Platform/Render/Screen.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/Core/RectTransform.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIScrollRectExtension.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/ThemeWorkStageStamp.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UILineRenderer.h"
#include "Platform/Spline/SplineContainer.h"
#include "Support/DebugToolsBuild.h"
#include "Support/ScreenBoxes.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"
#include "Tests/Base/Scripts/System/ShellTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject::TitleTest {

// Named like the scenes the map opens; the loader finds a root by type name.
class WorkMixScene final : public StandIn<WorkSceneData> {};
class ThemeWorkSelectScene final : public StandIn<ThemeWorkSelectSceneData> {};
class ThemeWorkCertificateScene final : public StandIn<ThemeWorkCertificateSceneData> {};

namespace {

constexpr const char* kTheme = "theme_moji_1";
constexpr const char* kContent = "Canvas/Map/Viewport/Content";

// The window comes before the engine, so the engine draws into it. Every frame is drawn: a tapped
// stage's voice loads in wall time while the waits below count frames, and undrawn frames pass in
// microseconds.
struct WindowFirst {
    std::unique_ptr<Platform::Window> window = [] {
        auto made = DialogTest::HeadlessWindow(1920, 1080);
        if (made) made->Device().SetDrawOnRead(false);
        return made;
    }();
};

class StageMapTest : public WindowFirst, public TitleFixture {
protected:
    StageMapTest() {
        RegisterFile("ThemeWorkStageSelectScene");
        Register<WorkMixScene>("WorkMixScene", work);
        Register<ThemeWorkSelectScene>("ThemeWorkSelectScene", select);
        Register<ThemeWorkCertificateScene>("ThemeWorkCertificateScene", certificate);
        layer.SignIn();
        childId = layer.AddChild("はな");
    }

    template <class TRoot, class TData>
    void Register(const std::string& name, Catcher<TData>& catcher) {
        engine.Scenes().Register(name, [&catcher, name](Platform::Scene&) { Platform::Node::Create(name)->AddComponent<TRoot>()->catcher = &catcher; });
    }

    ThemeWorkStageSelectScene* Map() const {
        Platform::Node* node = Platform::UITestInput::Find("ThemeWorkStageSelectScene");
        return node && !node->IsDestroyQueued() ? node->GetComponent<ThemeWorkStageSelectScene>() : nullptr;
    }
    // Waits for the map to stand; achievements the visit brings are closed as a child does, a tap on
    // next or close every half second.
    bool WaitForMap() {
        int frame = 0;
        return engine.RunUntil(
            [&] {
                if (Map() && Map()->IsStarted() && !TapBlocker::IsBlock()) return true;
                if (++frame % 30 == 0) TapThroughUnlockEffect();
                return false;
            },
            TestSupport::kWorkerWaitFrames);
    }
    static Platform::Node* UnlockEffect() { return Platform::UITestInput::Find("AchievementUnlockEffect"); }
    void TapThroughUnlockEffect() {
        Platform::Node* effect = UnlockEffect();
        if (!effect) return;
        for (const char* button : {"MainPanel/NextButton", "MainPanel/CloseButton"})
            if (Platform::Node* b = effect->Find(button); b && b->ActiveInHierarchy()) Platform::UITestInput::Tap(b);
    }
    void OpenFromSelect(std::vector<std::string> completedAchievementIds = {}) {
        SceneBaseLoader::Load(std::make_shared<ThemeWorkStageSelectSceneData>(nullptr, kTheme, std::vector<std::shared_ptr<ThemeWorkStageData>>{},
                                                                              true, nullptr, -1, false, false, std::nullopt, nullptr,
                                                                              std::move(completedAchievementIds)));
    }
    ThemeWorkStageSelect::ThemeWorkStageButton* Button(int position) const {
        Platform::Node* node = Platform::UITestInput::Find(std::string(kContent) + "/Stage" + std::to_string(position));
        return node ? node->GetComponent<ThemeWorkStageSelect::ThemeWorkStageButton>() : nullptr;
    }
    // The locked look stays under the circle, so it takes the tap of an open stage and a locked one alike.
    void TapStage(int position) { Platform::UITestInput::Tap(std::string(kContent) + "/Stage" + std::to_string(position) + "/Locked"); }
    // Taps the stage, waits for the work host to be handed its record and, as the host does when its
    // scene starts, runs the record's fade-in, which takes the stage's card off the screen.
    std::shared_ptr<WorkSceneData> StartStage(int position) {
        const size_t before = work.records.size();
        TapStage(position);
        if (!engine.RunUntil([&] { return work.records.size() > before; }, TestSupport::kWorkerWaitFrames)) return nullptr;
        std::shared_ptr<WorkSceneData> record = work.Last();
        if (!record->OnWorkFadeInAsync) return nullptr;
        Platform::Task<> fadeIn = record->OnWorkFadeInAsync();
        if (!engine.RunUntil([&] { return fadeIn.IsCompleted() && !WorkTransition(); }, TestSupport::kWorkerWaitFrames)) return nullptr;
        fadeIn.GetResult();
        return record;
    }
    // Only while shown.
    ThemeWorkStageSelect::TweenWorkTransition* WorkTransition() const {
        Platform::Node* node = Platform::UITestInput::Find("WorkTransition");
        return node && !node->IsDestroyQueued() && node->ActiveInHierarchy() ? node->GetComponent<ThemeWorkStageSelect::TweenWorkTransition>() : nullptr;
    }
    Platform::Component* Host() {
        Platform::Node* node = Platform::UITestInput::Find("WorkMixScene");
        return node ? node->GetComponent<WorkMixScene>() : nullptr;
    }
    // The host's side of a clear: the play log, then the clear callback.
    void ClearWork(const WorkSceneData& record) {
        Platform::Task<> log = record.OnAddPlayLogAsync(Host(), WorkResult::AllCorrect);
        ASSERT_TRUE(engine.RunUntil([&] { return log.IsCompleted(); }, TestSupport::kWorkerWaitFrames));
        log.GetResult();
        record.OnClickClearButton(Host());
    }
    SealSelectDialog* OpenSealDialog() const {
        Platform::Node* panel = Platform::UITestInput::Find("Canvas/SealSelectDialogPanel");
        if (!panel) return nullptr;
        for (auto* dialog : panel->GetComponentsInChildren<SealSelectDialog>(true))
            if (dialog->IsOpen()) return dialog;
        return nullptr;
    }
    // Clears the stage at `position` of the page shown and waits until the seal choice takes taps.
    bool ClearUntilSealChoice(int position) {
        const std::shared_ptr<WorkSceneData> record = StartStage(position);
        if (!record) return false;
        ClearWork(*record);
        return engine.RunUntil([&] { return OpenSealDialog() && !TapBlocker::IsBlock(); }, TestSupport::kWorkerWaitFrames);
    }
    // Waits for the seal dialog, picks its seal at `index` and waits until stage `number` holds a seal.
    bool PickSeal(int number, size_t index) {
        if (!engine.RunUntil([&] { return OpenSealDialog() && !TapBlocker::IsBlock(); }, TestSupport::kWorkerWaitFrames)) return false;
        engine.Step(60);
        SealSelectDialog* dialog = OpenSealDialog();
        if (!dialog || index >= dialog->Buttons().size() || !dialog->Buttons()[index].Get()) return false;
        Platform::UITestInput::Tap(dialog->Buttons()[index].Get()->GetNode());
        return engine.RunUntil(
            [&] {
                const ThemeWorkStageSelectScene* map = Map();
                return map && map->PageStages().size() >= static_cast<size_t>(number) && map->PageStages()[number - 1]->SealId() > 0;
            },
            TestSupport::kWorkerWaitFrames);
    }
    std::vector<std::shared_ptr<ThemeWorkPlayLogEntity>> PlayLogs() {
        std::vector<std::shared_ptr<ThemeWorkPlayLogEntity>> out;
        for (const auto& log : UserDataTest::Done(layer.Child(childId)->LoadThemeWorkPlayLog()))
            if (auto entity = std::dynamic_pointer_cast<ThemeWorkPlayLogEntity>(log)) out.push_back(entity);
        return out;
    }
    int PlayCount() {
        int total = 0;
        for (const auto& [day, count] : UserDataTest::Done(layer.Child(childId)->LoadWorkPlayCounts())) total += count->Count();
        return total;
    }
    // An open stage's balloon holds its work's picture; a stage whose work has none shows no balloon at all.
    void ExpectBalloonsHoldPictures() {
        for (int k = 0; k < 10; ++k) {
            auto* button = Button(k);
            ASSERT_NE(button, nullptr);
            const ThemeWorkStageData& stage = *button->StageData();
            SCOPED_TRACE(stage.StageNumber());
            EXPECT_EQ(button->IsBalloonShown(), stage.CanSelect() && stage.HasThumbnail());
            if (!button->IsBalloonShown()) continue;
            ASSERT_TRUE(engine.RunUntil(
                [&] {
                    auto* image = button->Thumbnail()->GetNode()->GetComponent<Platform::UI::Image>();
                    return image && image->Enabled() && image->sprite();
                },
                TestSupport::kWorkerWaitFrames))
                << "no picture in the balloon of " << stage.WorkId().Value();
        }
    }
    // Stages 1 to `count` played and sealed, so no seal choice holds the next entry up.
    void PlayAndSeal(int count) {
        const std::vector<std::shared_ptr<ThemeWorkStageData>> played(Map()->AllStages().begin(), Map()->AllStages().begin() + count);
        Platform::Task<> play = ThemeWorkStageDataExtensionMethods::AddThemeWorkPlayLogForDebugAsync(played, Map());
        ASSERT_TRUE(engine.RunUntil([&] { return play.IsCompleted(); }, TestSupport::kWorkerWaitFrames));
        play.GetResult();
        Platform::Task<> seal = ThemeWorkStageDataExtensionMethods::UpdateThemeWorkStageSealForDebugAsync(played, Map());
        ASSERT_TRUE(engine.RunUntil([&] { return seal.IsCompleted(); }, TestSupport::kWorkerWaitFrames));
        seal.GetResult();
    }
    // Stages 1 to `count` played and sealed, then the map entered again from theme work select.
    void OpenWithStagesSealed(int count) {
        OpenFromSelect();
        ASSERT_TRUE(WaitForMap()) << Errors();
        ASSERT_NO_FATAL_FAILURE(PlayAndSeal(count));
        OpenFromSelect();
        ASSERT_TRUE(WaitForMap()) << Errors();
    }
    // Today's count panel: the count it shows while it stands on the screen, or nothing while it is away.
    static std::optional<std::string> ShownPlayCount() {
        Platform::Node* base = Platform::UITestInput::Find("Canvas/WorkPlayCountPanel/MoveBase");
        Platform::Node* count = Platform::UITestInput::Find("Canvas/WorkPlayCountPanel/MoveBase/Count");
        if (!base || !count || base->GetComponent<Platform::CanvasGroup>()->alpha() < 1.0f) return std::nullopt;
        return count->GetComponent<Platform::Text>()->text();
    }
    // Whether the panel comes up within `frames`, ending once it shows today's count.
    bool PlayCountShows(int frames) {
        return engine.RunUntil([&] { return ShownPlayCount() == std::to_string(PlayCount()); }, frames);
    }
    // Only while shown.
    ThemeWorkStageSelect::TweenPageTransition* PageTransition() const {
        Platform::Node* node = Platform::UITestInput::Find("PageTransition");
        return node ? node->GetComponent<ThemeWorkStageSelect::TweenPageTransition>() : nullptr;
    }
    static float WindowScale(const ThemeWorkStageSelect::TweenPageTransition* transition) {
        return transition->GetNode()->Find("Window")->LocalScale().x;
    }
    // The covers' rectangles around the window, summed in reference units; the screen when it is closed.
    float CoveredArea() const {
        float area = 0.0f;
        for (const char* name : {"Top", "Bottom", "Left", "Right"}) {
            const Platform::Rect r = Platform::UITestInput::Find(std::string("PageTransition/") + name)->Rect()->rect();
            area += std::max(r.width, 0.0f) * std::max(r.height, 0.0f);
        }
        return area;
    }
    void Shot(const std::string& name) {
        if (!window) return;
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / name).string());
    }

    std::string childId;
    Catcher<WorkSceneData> work;
    Catcher<ThemeWorkSelectSceneData> select;
    Catcher<ThemeWorkCertificateSceneData> certificate;
};

TEST_F(StageMapTest, FromSelectWithNothingPlayedOnlyTheFirstStageIsOpen) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    EXPECT_EQ(Map()->SelectedPageIndex(), 0);
    ASSERT_EQ(Map()->PageStages().size(), 10u);
    EXPECT_TRUE(Button(0)->IsShown());
    EXPECT_TRUE(Button(0)->IsLooping()) << "the latest stage pulses";
    for (int k = 1; k < 10; ++k) {
        EXPECT_FALSE(Button(k)->IsShown()) << k;
        EXPECT_FALSE(Button(k)->IsLooping()) << k;
    }
    EXPECT_FALSE(Active(std::string(kContent) + "/Line0")) << "no segment before a clear";
    EXPECT_TRUE(Active(std::string(kContent) + "/Stamp/Off"));
    EXPECT_FALSE(Active("Canvas/SealSelectDialogPanel/ChangeButton")) << "no seal choice on a plain entry";
    ExpectBalloonsHoldPictures();
    engine.Step(30);
    // Page 0 has no page before it, and its stages are not cleared.
    EXPECT_FALSE(Active("Canvas/LeftArrow/Label"));
    EXPECT_FALSE(Active("Canvas/RightArrow/Label"));
    Shot("ThemeWorkStageSelectScene_first_visit.png");
}

// The map carries a debug panel and a debug text for the developer's tools: closed, two tabs at the top
// edge clear of Back and of each other; nothing of the map fills them. MYPROJECT_SCREENSHOT_DIR=<folder>
// keeps the pictures, at 1280 x 720 and 420 x 800, closed and open.
TEST_F(StageMapTest, ItCarriesADebugPanelAndADebugTextAsTwoTabsClearOfBack) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    Sorvel::DebugPanel* panel = Map()->DebugPanel();
    Sorvel::DebugText* text = Map()->DebugText();
    ASSERT_TRUE(panel && text);
    Platform::Node* panelTab = panel->GetNode()->Find("SafeArea/Root/Closed/OpenButton");
    Platform::Node* textTab = text->GetNode()->Find("SafeArea/Holder/Closed/OpenButton");
    ASSERT_TRUE(panelTab && panelTab->ActiveInHierarchy());
    ASSERT_TRUE(textTab && textTab->ActiveInHierarchy());
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{1280, 720}, Shape{420, 800}}) {
        SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
        if (window) window->Device().SetBackBufferSize(shape.width, shape.height);
        engine.Step(3);
        const TestSupport::ScreenBox back = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/BackButton"));
        const TestSupport::ScreenBox screen = TestSupport::Screen(shape.width, shape.height);
        for (Platform::Node* tab : {panelTab, textTab}) {
            const TestSupport::ScreenBox box = TestSupport::BoxOf(tab);
            EXPECT_TRUE(screen.Holds(box)) << box;
            EXPECT_FALSE(box.Overlaps(back)) << box << " over Back " << back;
        }
        EXPECT_FALSE(TestSupport::BoxOf(panelTab).Overlaps(TestSupport::BoxOf(textTab)));
        const std::string size = "_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ".png";
        Shot("ThemeWorkStageSelectScene_debug_closed" + size);
        Platform::UITestInput::Tap(panelTab);
        engine.Step(2);
        EXPECT_TRUE(panel->GetNode()->Find("SafeArea/Root/Opened")->ActiveInHierarchy());
        EXPECT_EQ(panel->GetNode()->Find("SafeArea/Root/Opened/Column")->ChildCount(), 0) << "nothing fills it";
        Shot("ThemeWorkStageSelectScene_debug_open" + size);
        Platform::UITestInput::Tap(panel->GetNode()->Find("SafeArea/Root/Opened/CloseButton"));
        engine.Step(2);
        EXPECT_TRUE(panelTab->ActiveInHierarchy());
    }
}

// From theme work select the map runs from its left end to the stage in focus, taps waiting meanwhile.
TEST_F(StageMapTest, FromSelectTheMapScrollsFromItsLeftEndToTheFocusStage) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    ASSERT_NO_FATAL_FAILURE(PlayAndSeal(6));
    OpenFromSelect();
    auto scroll = [] {
        Platform::Node* node = Platform::UITestInput::Find("Canvas/Map");
        return node ? node->GetComponent<Platform::ScrollRect>() : nullptr;
    };
    ASSERT_TRUE(engine.RunUntil([&] { return Map() && Map()->IsStarted(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    ASSERT_NE(scroll(), nullptr);
    const float target = Sorvel::ScrollRectExtension::GetHorizontalNormalizedPosition(scroll(), Button(6));
    ASSERT_GT(target, 0.05f) << "stage 7 lies beyond the first screen";
    EXPECT_LT(scroll()->horizontalNormalizedPosition(), target) << "the run starts at the left end";
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait for the run";
    ASSERT_TRUE(WaitForMap()) << Errors();
    EXPECT_NEAR(scroll()->horizontalNormalizedPosition(), target, 1e-3) << "it ends on the focus stage";
}

// Achievements the record brings show once the map stands, and the map's start waits for the child to
// close them; after a first clear they follow the clear effect.
TEST_F(StageMapTest, TheRecordsAchievementsPlayOverTheMapBeforeItTakesTaps) {
    OpenFromSelect({"achievement_001"});
    ASSERT_TRUE(engine.RunUntil([&] { return UnlockEffect() != nullptr; }, TestSupport::kWorkerWaitFrames)) << Errors();
    engine.Step(120);
    EXPECT_FALSE(Map()->IsStarted()) << "the effect is awaited";
    Shot("ThemeWorkStageSelectScene_unlock_effect.png");
    ASSERT_TRUE(WaitForMap()) << Errors();
    EXPECT_EQ(UnlockEffect(), nullptr);
}

TEST_F(StageMapTest, AnAchievementTheFirstClearCompletedFollowsTheClearEffect) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    const std::shared_ptr<WorkSceneData> record = StartStage(0);
    ASSERT_NE(record, nullptr) << Errors();
    ClearWork(*record);
    ASSERT_TRUE(PickSeal(1, 0)) << Errors();
    ASSERT_TRUE(engine.RunUntil([&] { return UnlockEffect() != nullptr; }, TestSupport::kWorkerWaitFrames)) << "the first seal of a theme";
    EXPECT_TRUE(Map()->IsClearEffectPlayed()) << "after the clear effect";
    EXPECT_FALSE(Map()->IsStarted());
    ASSERT_TRUE(WaitForMap()) << Errors();
}

// After a page's tenth stage the map turns to the next page first and shows the achievements there.
TEST_F(StageMapTest, AfterAPagesLastStageTheAchievementsShowOnTheNextPage) {
    ASSERT_NO_FATAL_FAILURE(OpenWithStagesSealed(9));
    const std::shared_ptr<WorkSceneData> record = StartStage(9);
    ASSERT_NE(record, nullptr) << Errors();
    ClearWork(*record);
    ASSERT_TRUE(PickSeal(10, 0)) << Errors();
    ASSERT_TRUE(engine.RunUntil([&] { return Active("Canvas/StampEffect") && !TapBlocker::IsBlock(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    engine.Step(60);
    Platform::UITestInput::Tap("Canvas/StampEffect/Center/Button");
    ASSERT_TRUE(engine.RunUntil([&] { return UnlockEffect() != nullptr; }, TestSupport::kWorkerWaitFrames)) << Errors();
    EXPECT_EQ(Map()->SelectedPageIndex(), 1) << "the page has turned first";
    EXPECT_EQ(PageTransition(), nullptr) << "and the window is open again";
    EXPECT_TRUE(ShownPlayCount()) << "today's count comes up on the new page";
    int frame = 0;
    EXPECT_TRUE(engine.RunUntil(
        [&] {
            if (++frame % 30 == 0) TapThroughUnlockEffect();
            return UnlockEffect() == nullptr;
        },
        TestSupport::kWorkerWaitFrames));
}

// The child's icon and time left stand in the header; today's count comes up after a clear of a stage
// that does not close its page, not on an entry from theme work select.
TEST_F(StageMapTest, TheHeaderShowsTheChildAndAClearShowsTodaysPlayCount) {
    layer.Child(childId)->Preference().TimeLimitOnce(30);
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    for (const char* path : {"Canvas/PlayerIcon/Picture", "Canvas/PlayTimePanel/Base/Time", "Canvas/WorkPlayCountPanel/MoveBase/Count"})
        ASSERT_NE(Platform::UITestInput::Find(path), nullptr) << path;
    EXPECT_NE(Platform::UITestInput::Find("Canvas/PlayerIcon/Picture")->GetComponent<PlayerIcon>(), nullptr) << "the child's icon";
    EXPECT_TRUE(Active("Canvas/PlayTimePanel/Base"));
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/PlayTimePanel/Base/Time")->GetComponent<Platform::Text>()->text(), "30") << "minutes left of 30";
    EXPECT_FALSE(PlayCountShows(180)) << "no play yet on this visit";

    const std::shared_ptr<WorkSceneData> record = StartStage(0);
    ASSERT_NE(record, nullptr) << Errors();
    ClearWork(*record);
    ASSERT_TRUE(PickSeal(1, 0)) << Errors();
    ASSERT_EQ(PlayCount(), 1);
    ASSERT_TRUE(WaitForMap()) << Errors();
    EXPECT_TRUE(PlayCountShows(TestSupport::kWorkerWaitFrames)) << "the count of today, 1, after the clear";
    Shot("ThemeWorkStageSelectScene_play_count.png");
}

// Today's count rises from the screen's bottom edge, on a wide screen and a tall one alike, far below
// the Back button at the top.
TEST_F(StageMapTest, TodaysCountStandsAtTheBottomOfAWideAndATallScreen) {
    for (const TestSupport::WindowSize size : {TestSupport::WindowSize{1920, 1080}, TestSupport::WindowSize{420, 800}}) {
        SCOPED_TRACE(size.width);
        Platform::Screen::SetSize(size.width, size.height);
        OpenFromSelect();
        ASSERT_TRUE(WaitForMap()) << Errors();
        auto* panel = Platform::UITestInput::Find("Canvas/WorkPlayCountPanel")->GetComponent<WorkPlayCountPanel>();
        panel->PlayAsync(3).Forget();
        ASSERT_TRUE(engine.RunUntil([&] { return ShownPlayCount() == "3"; }, 600));
        const TestSupport::ScreenBox count = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/WorkPlayCountPanel/MoveBase"));
        const TestSupport::ScreenBox back = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/BackButton"));
        EXPECT_TRUE(size.Whole().Holds(count)) << count;
        const float apart = std::abs(0.5f * (count.min.y + count.max.y) - 0.5f * (back.min.y + back.max.y));
        EXPECT_GT(apart, 0.75f * static_cast<float>(size.height)) << count << " and Back " << back;
    }
    Platform::Screen::SetSize(1920, 1080);
}

// The sky drifts with the map by its page's share: its texture shifts from none at the map's left end to
// (content - view) / drawn picture width x the page's multiplier at the right end; it rests at the page's bottom.
TEST_F(StageMapTest, TheSkyDriftsMoreSlowlyThanTheMapByThePagesShare) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    const ThemeWorkBackgroundMaster& row = *Map()->ThemeWork()->WorkBackgroundMasters().at(static_cast<size_t>(Map()->SelectedPageIndex()));
    Platform::Node* sky = Platform::UITestInput::Find("Canvas/Sky");
    auto* parallax = sky->GetComponent<ThemeWorkStageSelect::ParallaxBackground>();
    auto* picture = sky->GetComponent<Platform::UI::Image>();
    ASSERT_NE(parallax, nullptr);
    ASSERT_TRUE(picture->sprite() && picture->sprite()->texture()) << "the page's sky";
    EXPECT_FLOAT_EQ(parallax->Multiplier(), row.Multiplier());
    EXPECT_FLOAT_EQ(sky->Rect()->offsetMin().y, row.Bottom());
    auto* scroll = Platform::UITestInput::Find("Canvas/Map")->GetComponent<Platform::ScrollRect>();
    const float travel = (scroll->content()->rect().width - scroll->GetNode()->Rect()->rect().width) /
                         (static_cast<float>(picture->sprite()->texture()->width()) / picture->pixelsPerUnitMultiplier());
    ASSERT_GT(travel, 0.0f) << "the map scrolls";
    for (float p : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(p);
        scroll->StopMovement();
        scroll->SetHorizontalNormalizedPosition(p);
        engine.Step(1);
        EXPECT_NEAR(parallax->OffsetX(), travel * p * row.Multiplier(), 1e-4f);
    }
}

// On a wide and a tall window the sky reaches from the page's bottom to the top edge, with no band of the
// camera's colour, and its picture is drawn at one scale both ways: every piece of its mesh shows texels as
// wide as they are high (the texture's own scale counted in). MYPROJECT_SCREENSHOT_DIR=<folder> keeps the
// pictures.
class StageMapShape : public StageMapTest, public ::testing::WithParamInterface<TestSupport::WindowSize> {};

TEST_P(StageMapShape, TheSkyCoversTheScreenAboveThePagesBottomUnstretched) {
    const TestSupport::WindowSize size = GetParam();
    if (window) window->Device().SetBackBufferSize(size.width, size.height);
    Platform::Screen::SetSize(size.width, size.height);
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    engine.Step(2);
    Platform::Node* sky = Platform::UITestInput::Find("Canvas/Sky");
    auto* picture = sky->GetComponent<Platform::UI::Image>();
    ASSERT_TRUE(picture->Enabled() && picture->sprite() && picture->sprite()->texture()) << "the page's sky";
    const TestSupport::ScreenBox box = TestSupport::BoxOf(sky);
    EXPECT_TRUE(box.max.y >= static_cast<float>(size.height) - 0.5f && box.min.x <= 0.5f && box.max.x >= static_cast<float>(size.width) - 0.5f)
        << "the sky " << box << " leaves a band of a " << size.width << " x " << size.height << " screen";
    const glm::vec4 st = picture->material() ? picture->material()->GetVector("_MainTex_ST") : glm::vec4(1, 1, 0, 0);
    const glm::vec2 texels(static_cast<float>(picture->sprite()->texture()->width()) * st.x,
                           static_cast<float>(picture->sprite()->texture()->height()) * st.y);
    const std::vector<Platform::UIVertex>& vertices = picture->Mesh().Vertices();
    ASSERT_FALSE(vertices.empty());
    int pieces = 0;
    for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
        glm::vec2 lo(vertices[i].position), hi = lo, uvLo(vertices[i].uv0), uvHi = uvLo;
        for (size_t k = i; k < i + 4; ++k) {
            lo = glm::min(lo, glm::vec2(vertices[k].position));
            hi = glm::max(hi, glm::vec2(vertices[k].position));
            uvLo = glm::min(uvLo, vertices[k].uv0);
            uvHi = glm::max(uvHi, vertices[k].uv0);
        }
        // Slivers under a unit high or wide say nothing of the scale.
        if (hi.x - lo.x < 1.0f || hi.y - lo.y < 1.0f) continue;
        ++pieces;
        const float texelWidth = (hi.x - lo.x) / ((uvHi.x - uvLo.x) * texels.x);
        const float texelHeight = (hi.y - lo.y) / ((uvHi.y - uvLo.y) * texels.y);
        EXPECT_NEAR(texelWidth / texelHeight, 1.0f, 0.01f) << "a texel drawn " << texelWidth << " wide and " << texelHeight << " high";
    }
    EXPECT_GT(pieces, 0);
    Shot("ThemeWorkStageSelectScene_sky_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Shapes, StageMapShape,
                         ::testing::Values(TestSupport::WindowSize{1280, 720}, TestSupport::WindowSize{420, 800}, TestSupport::WindowSize{2560, 1080}),
                         TestSupport::SizeName);

TEST_F(StageMapTest, ALockedStageOpensNothing) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    TapStage(1);
    engine.Step(120);
    EXPECT_TRUE(work.records.empty());
    EXPECT_NE(Map(), nullptr) << "the map stays";
}

TEST_F(StageMapTest, AClearedStageIsStoredWithItsSealAndTheMapShowsItCleared) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    const std::shared_ptr<WorkSceneData> record = StartStage(0);
    ASSERT_NE(record, nullptr) << Errors();
    EXPECT_EQ(record->WorkId.Value(), "hiragana_same_2") << "stage 1 of the shipped list";
    EXPECT_EQ(record->MissionNumber.Value(), 1);
    EXPECT_TRUE(record->IsEnableBackCheckDialog);
    EXPECT_FALSE(record->BackgroundTemplatePath.empty()) << "the page's background names a work background";
    ASSERT_TRUE(record->OnAddPlayLogAsync && record->OnClickClearButton && record->OnClickBackButton);

    ClearWork(*record);
    ASSERT_TRUE(PickSeal(1, 0)) << Errors();
    ASSERT_TRUE(WaitForMap()) << Errors();

    const auto& stages = Map()->PageStages();
    EXPECT_TRUE(stages[0]->IsCompleted());
    const int sealId = stages[0]->SealId();
    EXPECT_GT(sealId, 0) << "the picked seal is stored on the stage";
    EXPECT_EQ(Map()->ThemeWork()->Progress(), 1);
    EXPECT_TRUE(Button(1)->IsShown()) << "the next stage opens";
    EXPECT_TRUE(Button(1)->IsLooping());
    EXPECT_FALSE(Button(0)->IsLooping());
    EXPECT_TRUE(Active(std::string(kContent) + "/Line0")) << "the segment after the cleared stage is drawn";
    EXPECT_FALSE(Active(std::string(kContent) + "/Line1"));
    ExpectBalloonsHoldPictures();

    const auto logs = PlayLogs();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]->ThemeWorkId(), kTheme);
    EXPECT_EQ(logs[0]->StageNumber(), 1);
    EXPECT_EQ(logs[0]->SealId(), sealId) << "the pick reaches the play log of the clear";
    EXPECT_EQ(PlayCount(), 1);

    // A new engine over the same data folder sees the stage cleared.
    auto reloaded = UserDataTest::Done(layer.Child(childId)->LoadThemeWorkRecord(kTheme));
    ASSERT_TRUE(reloaded);
    EXPECT_TRUE(reloaded->Completes()[0]);
    EXPECT_EQ(reloaded->Seals()[0], sealId);
    engine.Step(30);
    Shot("ThemeWorkStageSelectScene_after_clear.png");
}

// The seal choice's change button stands inside the shown dialog's window, clear of its header and of
// its rows of numbers and seals (it hung over the window's corner).
TEST_F(StageMapTest, TheSealChoicesChangeButtonStandsInsideItsDialog) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    ASSERT_TRUE(ClearUntilSealChoice(0)) << Errors();
    engine.Step(60);
    Shot("ThemeWorkStageSelectScene_seal_choice.png");
    Platform::Node* dialog = OpenSealDialog()->GetNode();
    Platform::Node* change = Platform::UITestInput::Find("Canvas/SealSelectDialogPanel/ChangeButton");
    ASSERT_TRUE(change && change->ActiveInHierarchy());
    const TestSupport::ScreenBox button = TestSupport::BoxOf(change), window = TestSupport::BoxOf(dialog->Find("Window"));
    const TestSupport::ScreenBox label = TestSupport::GlyphBox(change->Find("Label"));
    EXPECT_TRUE(window.Holds(button, 24)) << "the button " << button << " not 24 px inside the window " << window;
    EXPECT_TRUE(button.Holds(label, 6)) << "its label " << label << " leaves the button " << button;
    for (const char* part : {"Window/Numbers", "Window/Seals"})
        EXPECT_FALSE(button.Overlaps(TestSupport::BoxOf(dialog->Find(part)))) << part << " " << TestSupport::BoxOf(dialog->Find(part));
    const TestSupport::ScreenBox header = TestSupport::GlyphBox(dialog->Find("Window/Header"));
    ASSERT_FALSE(header.IsEmpty());
    EXPECT_FALSE(button.Grown(12).Overlaps(header)) << "the header " << header;
}

// The path is the layout's curves: each segment 64 points from its stage to the next (the tenth to the
// stamp), every one on the cubic curve that the segment's handles shape between those two buttons,
// and the path bends rather than running straight.
TEST_F(StageMapTest, EachSegmentIsItsCurveSampledAtSixtyFourPointsBetweenItsButtons) {
    // Six stages cleared, so the shot shows six segments drawn.
    ASSERT_NO_FATAL_FAILURE(OpenWithStagesSealed(6));
    // Segments after locked stages are hidden but laid out all the same.
    Platform::Node* content = Platform::UITestInput::Find(kContent);
    ASSERT_NE(content, nullptr);
    auto anchored = [&](const std::string& name) { return content->Find(name)->GetComponent<Platform::RectTransform>()->anchoredPosition(); };
    float bend = 0.0f;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        Platform::Node* node = content->Find("Line" + std::to_string(i));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->ActiveInHierarchy(), i < 6) << "shown once its stage is cleared";
        const std::vector<glm::vec2>& points = node->GetComponent<Platform::UILineRenderer>()->points();
        ASSERT_EQ(points.size(), 64u);
        const glm::vec2 from = anchored("Stage" + std::to_string(i));
        const glm::vec2 to = anchored(i < 9 ? "Stage" + std::to_string(i + 1) : std::string("Stamp"));
        EXPECT_LT(glm::distance(points.front(), from), 0.01f);
        EXPECT_LT(glm::distance(points.back(), to), 0.01f);
        const Platform::Spline& spline = node->GetComponent<Platform::SplineContainer>()->spline();
        ASSERT_EQ(spline.Count(), 2);
        const glm::vec2 c1 = from + glm::vec2(spline.GetKnot(0).TangentOut), c2 = to + glm::vec2(spline.GetKnot(1).TangentIn);
        auto curveAt = [&](float u) {
            const float v = 1 - u;
            return v * v * v * from + 3 * v * v * u * c1 + 3 * v * u * u * c2 + u * u * u * to;
        };
        std::vector<glm::vec2> dense;
        for (int k = 0; k <= 4000; ++k) dense.push_back(curveAt(k / 4000.0f));
        for (size_t k = 0; k < points.size(); ++k) {
            float nearest = 1e9f;
            for (const glm::vec2& d : dense) nearest = std::min(nearest, glm::distance(points[k], d));
            EXPECT_LT(nearest, 1.0f) << "point " << k << " is off the curve";
            const glm::vec2 chord = glm::normalize(to - from);
            bend = std::max(bend, std::abs(chord.x * (points[k].y - from.y) - chord.y * (points[k].x - from.x)));
        }
    }
    EXPECT_GT(bend, 20.0f) << "the path runs straight";
    engine.Step(10);
    Shot("ThemeWorkStageSelectScene_path.png");
}

// After the first clear the segment draws from the cleared stage and the next stage is revealed; the
// segment stays empty until the effect's delay has passed, and taps wait for the end.
TEST_F(StageMapTest, TheFirstClearDrawsTheSegmentAndRevealsTheNextStage) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    ASSERT_TRUE(ClearUntilSealChoice(0)) << Errors();
    auto* line = Platform::UITestInput::Find(std::string(kContent) + "/Line0")->GetComponent<ThemeWorkStageSelect::TweenThemeWorkStageButtonLine>();
    auto* circle = Platform::UITestInput::Find(std::string(kContent) + "/Stage1/Press/Circle")->GetComponent<Platform::CanvasGroup>();
    ASSERT_NE(line, nullptr);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(line->ShownCount(), 0) << "nothing of the segment before the effect";
    EXPECT_EQ(circle->alpha(), 0.0f) << "the next stage waits hidden";
    engine.Step(60);
    Platform::UITestInput::Tap(OpenSealDialog()->Buttons()[0].Get()->GetNode());

    ASSERT_TRUE(engine.RunUntil([&] { return TapBlocker::IsBlock() && !OpenSealDialog(); }, TestSupport::kWorkerWaitFrames));
    EXPECT_EQ(line->ShownCount(), 0) << "still empty during the delay";
    ASSERT_TRUE(engine.RunUntil([&] { return line->ShownCount() > 0; }, 600)) << "the segment starts drawing";
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait while the effect runs";
    // Point by point: the count only grows, through counts between none and all, each shown point
    // where the whole segment has it.
    auto* drawn = line->GetNode()->GetComponent<Platform::UILineRenderer>();
    std::vector<int> counts{line->ShownCount()};
    std::vector<glm::vec2> seen;
    while (counts.back() < ThemeWorkStageSelect::SplineToLineRenderer::POINT_COUNT && counts.size() < 600) {
        engine.Step(1);
        counts.push_back(line->ShownCount());
        if (drawn->points().size() > seen.size()) seen = drawn->points();
    }
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << "the segment never shrinks while it draws";
    EXPECT_GE(std::set<int>(counts.begin(), counts.end()).size(), 8u) << "drawn in steps, not at once";
    ASSERT_TRUE(WaitForMap()) << Errors();
    EXPECT_TRUE(Map()->IsClearEffectPlayed());
    const glm::vec2 from = Button(0)->GetNode()->GetComponent<Platform::RectTransform>()->anchoredPosition();
    const glm::vec2 to = Button(1)->GetNode()->GetComponent<Platform::RectTransform>()->anchoredPosition();
    ASSERT_EQ(line->ShownCount(), ThemeWorkStageSelect::SplineToLineRenderer::POINT_COUNT) << "drawn to the next stage";
    EXPECT_LT(glm::distance(drawn->points().front(), from), 0.5f) << "from the cleared stage";
    EXPECT_LT(glm::distance(drawn->points().back(), to), 0.5f) << "to the next one";
    for (size_t k = 0; k < seen.size(); ++k) EXPECT_EQ(seen[k], drawn->points()[k]) << "point " << k << " moved while the segment drew";
    EXPECT_FLOAT_EQ(circle->alpha(), 1.0f);
    EXPECT_NEAR(Platform::UITestInput::Find(std::string(kContent) + "/Stage1/Press/Balloon")->LocalScale().x, 1.0f, 1e-3) << "the balloon has grown in";
    EXPECT_TRUE(Button(1)->IsLooping()) << "the revealed stage is the one to play now";
    engine.Step(30);
    Shot("ThemeWorkStageSelectScene_clear_effect.png");
}

// A tapped stage: the map glides to it while its balloon drops, then the stage's card sweeps over the
// screen and only a covered screen opens the work; the work's fade-in sweeps the card off.
TEST_F(StageMapTest, ATappedStageCoversTheMapWithItsCardBeforeTheWorkOpens) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    EXPECT_EQ(WorkTransition(), nullptr) << "hidden until a stage is tapped";
    TapStage(0);
    ASSERT_TRUE(engine.RunUntil([&] { return WorkTransition() != nullptr; }, 10));
    auto* transition = WorkTransition();
    Platform::Node* drop = Platform::UITestInput::Find(std::string(kContent) + "/Stage0/Press/Balloon/Float/Drop");
    ASSERT_NE(drop, nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return drop->LocalPosition().y < -10.0f; }, 120)) << "the balloon drops";
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait while the button plays";
    EXPECT_TRUE(Button(0)->IsLooping()) << "its loops run on while the balloon drops";
    ASSERT_TRUE(engine.RunUntil([&] { return !Button(0)->IsLooping(); }, 120)) << "then the chosen stage stops its loops";
    EXPECT_FLOAT_EQ(transition->WindowAmount(), 1.0f) << "the map stays in sight while the button plays";

    ASSERT_TRUE(engine.RunUntil([&] { return transition->WindowAmount() < 0.5f; }, 300)) << Errors();
    EXPECT_GT(transition->WindowAmount(), 0.0f);
    EXPECT_TRUE(work.records.empty()) << "the work waits for the card to cover the screen";
    const ThemeWorkStageData& stage = *Map()->PageStages()[0];
    auto* name = Platform::UITestInput::Find("WorkTransition/Window/Name")->GetComponent<WorkNameText>();
    EXPECT_EQ(name->Text()->text(), stage.WorkNameWithoutNewLine()) << "the card names the stage's work";
    auto* card = Platform::UITestInput::Find("WorkTransition/Window")->GetComponent<Platform::UI::Image>();
    EXPECT_NEAR(card->fillAmount(), 1.0f - transition->WindowAmount(), 1e-4) << "the card fills what the window leaves";
    Shot("ThemeWorkStageSelectScene_work_transition.png");

    ASSERT_TRUE(engine.RunUntil([&] { return !work.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    EXPECT_FLOAT_EQ(transition->WindowAmount(), 0.0f) << "the work opens under a covered screen";
    EXPECT_FALSE(TapBlocker::IsBlock()) << "the name is said with taps free";
    const std::shared_ptr<WorkSceneData> record = work.Last();
    ASSERT_TRUE(record->OnWorkFadeInAsync) << "the card uncovers the work instead of a fade";
    ASSERT_EQ(WorkTransition(), transition) << "the card outlives the map";

    Platform::Task<> fadeIn = record->OnWorkFadeInAsync();
    ASSERT_TRUE(engine.RunUntil([&] { return fadeIn.IsCompleted(); }, 120));
    fadeIn.GetResult();
    EXPECT_EQ(transition->WindowOrigin(), 1) << "it opens from the other side";
    EXPECT_GT(transition->WindowAmount(), 0.0f);
    EXPECT_LT(transition->WindowAmount(), 1.0f) << "the work goes on while the card still sweeps off";
    const Platform::Ref<Platform::Node> transitionNode(transition->GetNode());
    EXPECT_TRUE(engine.RunUntil([&] { return WorkTransition() == nullptr; }, 120)) << "hidden once the work is uncovered";
    ASSERT_NE(transitionNode.Get(), nullptr) << "handed back to the scene, not destroyed";
    EXPECT_FALSE(transitionNode->ActiveSelf());
    EXPECT_EQ(transitionNode->GetScene(), engine.Scenes().GetActiveScene()) << "it goes with the work scene";
    EXPECT_NE(transitionNode->GetScene(), engine.Scenes().KeepAliveScene());
}

// Held, a stage glides down by its offset; slid off, it glides back and nothing starts.
TEST_F(StageMapTest, APressedStageSinksAndRisesAgainWhenTheFingerSlidesOff) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    Platform::Node* press = Platform::UITestInput::Find(std::string(kContent) + "/Stage0/Press");
    ASSERT_NE(press, nullptr);
    const glm::vec2 at = Platform::UITestInput::ScreenPosition(press);
    Platform::UITestInput::Press(at);
    engine.Step(2);
    EXPECT_LT(press->LocalPosition().y, 0.0f) << "it starts to sink";
    engine.Step(30);
    EXPECT_NEAR(press->LocalPosition().y, -12.0f, 0.1f);
    Shot("ThemeWorkStageSelectScene_stage_pressed.png");
    Platform::UITestInput::MoveTo(at + glm::vec2(0.0f, 400.0f));
    engine.Step(30);
    EXPECT_NEAR(press->LocalPosition().y, 0.0f, 0.1f) << "off the stage it rises again";
    Platform::UITestInput::Release(at + glm::vec2(0.0f, 400.0f));
    engine.Step(30);
    EXPECT_TRUE(work.records.empty());
    EXPECT_EQ(WorkTransition(), nullptr) << "a press that slid off starts nothing";
}

TEST_F(StageMapTest, AtTheDailyLimitNoStageStarts) {
    layer.Child(childId)->Preference().PlayCountLimit(1);
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    const std::shared_ptr<WorkSceneData> first = StartStage(0);
    ASSERT_NE(first, nullptr) << "below the limit the stage starts";
    ClearWork(*first);
    ASSERT_TRUE(PickSeal(1, 0)) << Errors();
    ASSERT_TRUE(WaitForMap()) << Errors();
    ASSERT_EQ(PlayCount(), 1);

    TapStage(1);
    engine.Step(180);
    EXPECT_EQ(work.records.size(), 1u) << "today's one play is used up";
    EXPECT_NE(Map(), nullptr) << "the map stays";
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(StageMapTest, BackFromAWorkStoresNothingAndOffersNoSeal) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    const std::shared_ptr<WorkSceneData> record = StartStage(0);
    ASSERT_NE(record, nullptr) << Errors();
    record->OnClickBackButton(Host());
    ASSERT_TRUE(WaitForMap()) << Errors();
    engine.Step(60);
    EXPECT_EQ(OpenSealDialog(), nullptr);
    EXPECT_TRUE(PlayLogs().empty());
    EXPECT_EQ(PlayCount(), 0);
    EXPECT_EQ(Map()->ThemeWork()->Progress(), 0);
    EXPECT_TRUE(Button(0)->IsLooping()) << "stage 1 is still the one to play";
}

TEST_F(StageMapTest, OnlyTheClearedStagesPickGoesIntoTheNewPlayLog) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    // Stage 1 is cleared elsewhere and its seal is never chosen (-1): it waits for one.
    {
        Platform::Task<AddPlayLogResult> first = Map()->PageStages()[0]->AddThemeWorkPlayLogAsync(Map(), WorkResult::AllCorrect);
        ASSERT_TRUE(engine.RunUntil([&] { return first.IsCompleted(); }, TestSupport::kWorkerWaitFrames));
        first.GetResult();
    }
    ASSERT_EQ(Map()->PageStages()[0]->SealId(), -1);

    const std::shared_ptr<WorkSceneData> second = StartStage(1);
    ASSERT_NE(second, nullptr) << Errors();
    ClearWork(*second);
    // The cleared stage first, then the one still waiting, in one visit.
    ASSERT_TRUE(PickSeal(2, 1)) << Errors();
    ASSERT_TRUE(PickSeal(1, 2)) << Errors();
    ASSERT_TRUE(WaitForMap()) << Errors();

    const int firstSeal = Map()->PageStages()[0]->SealId();
    const int secondSeal = Map()->PageStages()[1]->SealId();
    ASSERT_GT(firstSeal, 0);
    ASSERT_GT(secondSeal, 0);
    ASSERT_NE(firstSeal, secondSeal);
    const auto logs = PlayLogs();
    ASSERT_EQ(logs.size(), 2u);
    for (const auto& log : logs) {
        if (log->StageNumber() == 1) {
            EXPECT_LT(log->SealId(), 1) << "stage 1's pick belongs to no play of this visit";
        } else {
            EXPECT_EQ(log->SealId(), secondSeal) << "the play log of the clear keeps the cleared stage's seal";
        }
    }
}

// A page turn closes the window over the map to a point, sets the page up behind it and opens it again.
TEST_F(StageMapTest, APageTurnClosesTheWindowSetsThePageUpAndOpensIt) {
    ASSERT_NO_FATAL_FAILURE(OpenWithStagesSealed(10));
    ASSERT_EQ(Map()->SelectedPageIndex(), 1) << "the focus is stage 11";
    EXPECT_EQ(PageTransition(), nullptr) << "hidden until a page turns";

    Platform::UITestInput::Tap("Canvas/PageButtons/Page0");
    // Three quarters of the closing: the window has shrunk inside the screen's width.
    engine.Step(19);
    auto* transition = PageTransition();
    ASSERT_NE(transition, nullptr) << "shown";
    EXPECT_GT(WindowScale(transition), 0.05f);
    EXPECT_LT(WindowScale(transition), 2.45f) << "closing";
    EXPECT_GT(CoveredArea(), 0.0f) << "the covers close in at the sides";
    EXPECT_EQ(Map()->SelectedPageIndex(), 1) << "the old page shows while the window closes";
    EXPECT_TRUE(TapBlocker::IsBlock());
    Shot("ThemeWorkStageSelectScene_page_transition.png");

    ASSERT_TRUE(engine.RunUntil([&] { return Map()->SelectedPageIndex() == 0; }, TestSupport::kWorkerWaitFrames));
    const Platform::Rect screen = transition->GetNode()->Rect()->rect();
    EXPECT_NEAR(CoveredArea(), screen.width * screen.height, 1.0f) << "closed, the covers fill the screen";
    ASSERT_TRUE(engine.RunUntil([&] { return !transition->GetNode()->ActiveSelf(); }, TestSupport::kWorkerWaitFrames));
    EXPECT_NEAR(WindowScale(transition), 2.5f, 1e-3) << "fully open when it hides";
    EXPECT_EQ(Map()->PageStages()[0]->StageNumber(), 1);
    EXPECT_TRUE(engine.RunUntil([&] { return !TapBlocker::IsBlock(); }, TestSupport::kWorkerWaitFrames));
}

// A tap on a page's earned stamp glides the map to it over three quarters of a second, not in one jump,
// while the full-screen stamp comes up.
TEST_F(StageMapTest, TappingAnEarnedStampGlidesTheMapToIt) {
    ASSERT_NO_FATAL_FAILURE(OpenWithStagesSealed(10));
    Platform::UITestInput::Tap("Canvas/PageButtons/Page0");
    ASSERT_TRUE(engine.RunUntil([&] { return Map()->SelectedPageIndex() == 0 && !TapBlocker::IsBlock(); }, TestSupport::kWorkerWaitFrames));
    auto* scroll = Platform::UITestInput::Find("Canvas/Map")->GetComponent<Platform::ScrollRect>();
    ASSERT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-3) << "the turned page starts at its left end";
    const float target = Sorvel::ScrollRectExtension::GetHorizontalNormalizedPosition(
        scroll, Platform::UITestInput::Find("Canvas/Map/Viewport/Content/Stamp")->GetComponent<ThemeWorkStageSelect::ThemeWorkStageStamp>());
    ASSERT_GT(target, 0.1f) << "the stamp lies beyond the first screen";

    Platform::UITestInput::Tap("Canvas/Map/Viewport/Content/Stamp/On");
    engine.Step(15);
    const float early = scroll->horizontalNormalizedPosition();
    EXPECT_GT(early, 0.0f) << "on its way";
    EXPECT_LT(early, target - 0.01f) << "not there in one jump";
    engine.Step(60);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), target, 1e-3) << "there after three quarters of a second";
    EXPECT_TRUE(Active("Canvas/StampEffect")) << "the full-screen stamp";
}

TEST_F(StageMapTest, TheFirstClearOfTheFortiethStageHandsOverToTheCertificate) {
    ASSERT_NO_FATAL_FAILURE(OpenWithStagesSealed(39));
    ASSERT_EQ(Map()->SelectedPageIndex(), 3) << "the focus is stage 40";
    ASSERT_TRUE(ClearUntilSealChoice(9)) << Errors();
    engine.Step(60);
    Platform::UITestInput::Tap(OpenSealDialog()->Buttons()[0].Get()->GetNode());
    // The page's stamp comes first and waits for the child's tap, with taps free.
    ASSERT_TRUE(engine.RunUntil([&] { return Active("Canvas/StampEffect") && !TapBlocker::IsBlock(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    engine.Step(120);
    EXPECT_EQ(certificate.Last(), nullptr) << "the certificate waits for the stamp";
    Platform::UITestInput::Tap("Canvas/StampEffect/Center/Button");
    ASSERT_TRUE(engine.RunUntil([&] { return certificate.Last() != nullptr; }, TestSupport::kWorkerWaitFrames)) << Errors();

    const auto record = certificate.Last();
    // The window closed over the map and stays over the load until the certificate fades in.
    ASSERT_NE(PageTransition(), nullptr) << "kept across the load, shown";
    EXPECT_FLOAT_EQ(WindowScale(PageTransition()), 0.0f);
    ASSERT_TRUE(record->OnFadeInAsync);
    Platform::Task<> opening = record->OnFadeInAsync();
    ASSERT_TRUE(engine.RunUntil([&] { return opening.IsCompleted(); }, TestSupport::kWorkerWaitFrames));
    opening.GetResult();
    engine.Step(1);
    EXPECT_EQ(Platform::UITestInput::Find("PageTransition"), nullptr) << "gone once open";
    EXPECT_EQ(record->ThemeWorkId, kTheme);
    EXPECT_FALSE(record->CanSkip) << "the first sight of a certificate is watched to its end";
    EXPECT_TRUE(record->FinishedAt.has_value()) << "the theme was just finished";
    ASSERT_TRUE(record->OnBack);
    record->OnBack();
    ASSERT_TRUE(engine.RunUntil([&] { return select.Last() != nullptr; }, TestSupport::kWorkerWaitFrames)) << Errors();
    EXPECT_TRUE(select.Last()->IsReset);
    EXPECT_EQ(select.Last()->SelectedThemeWorkId, kTheme);
}

TEST_F(StageMapTest, BackOpensThemeWorkSelectWithTheThemeSelected) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    Platform::UITestInput::Tap("Canvas/BackButton");
    ASSERT_TRUE(engine.RunUntil([&] { return select.Last() != nullptr; }, TestSupport::kWorkerWaitFrames)) << Errors();
    EXPECT_FALSE(select.Last()->IsReset);
    EXPECT_EQ(select.Last()->SelectedThemeWorkId, kTheme);
}

// The seal panel over the map, with the dialog's voice counted and the analytics events kept.
class SealPanelTest : public StageMapTest {
protected:
    SealPanelTest() : analytics(std::make_shared<ShellTest::RecordingAnalytics>()) {
        Platform::Analytics::Set(analytics);
        SealSelectDialog::OnPlayVoiceAsync = [this](const SealSelectDialog*) -> Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> {
            ++voices;
            co_return Sorvel::StoppableAudioHandle::Empty();
        };
    }
    // Clears the stage at `position` of the page shown and waits for the seal dialog to take taps.
    SealSelectDialog* ClearAndWaitForSeals(int position) {
        if (!ClearUntilSealChoice(position)) return nullptr;
        engine.Step(60);
        return OpenSealDialog();
    }
    // Taps the change button and waits until the other set's dialog is the one open.
    SealSelectDialog* Switch() {
        const SealSelectDialog* before = OpenSealDialog();
        Platform::UITestInput::Tap("Canvas/SealSelectDialogPanel/ChangeButton");
        engine.RunUntil([&] { return OpenSealDialog() && OpenSealDialog() != before; }, 120);
        engine.Step(2);
        return OpenSealDialog();
    }
    static std::string Name(const SealSelectDialog* dialog) { return dialog ? dialog->GetNode()->Name() : "none"; }
    std::vector<int> PageRowSealIds(int page) const {
        const auto& rows = Map()->ThemeWork()->WorkBackgroundMasters();
        return page < static_cast<int>(rows.size()) && rows[page] ? rows[page]->SealIds() : std::vector<int>{};
    }
    // The "id" values of the events of that name, in order.
    std::vector<std::string> EventIds(const std::string& name) const {
        std::vector<std::string> ids;
        for (const auto& event : analytics->events)
            if (event.name == name && !event.parameters.empty()) ids.push_back(std::get<std::string>(event.parameters[0].value));
        return ids;
    }
    // The first place where the two lists offer different seals, so a pick there tells the sets apart.
    static size_t FirstDifference(const std::vector<int>& a, const std::vector<int>& b) {
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) return i;
        return 0;
    }

    std::shared_ptr<ShellTest::RecordingAnalytics> analytics;
    int voices = 0;
};

// The first opening of the run shows the page background's seals with the voice; each switch shows the
// other set at once and silently, and the set last switched to is the one the next opening shows.
TEST_F(SealPanelTest, TheChangeButtonSwitchesSetsAndTheLastSwitchHoldsForTheNextOpening) {
    ASSERT_FALSE(ThemeWorkStageSelect::SealSelectDialogPanel::IsCustom.Get()) << "a run starts on the default set";
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    const std::vector<int> background = PageRowSealIds(0);
    const std::vector<int>& fallback = MyProjectConst::DefaultSealIds();
    ASSERT_FALSE(background.empty());
    const size_t k = FirstDifference(background, fallback);
    ASSERT_NE(background[k], fallback[k]) << "the fixture needs a place where the sets differ";

    SealSelectDialog* shown = ClearAndWaitForSeals(0);
    ASSERT_NE(shown, nullptr) << Errors();
    EXPECT_EQ(Name(shown), "DefaultSealSelectDialog");
    EXPECT_EQ(voices, 1);
    EXPECT_EQ(Name(Switch()), "CustomSealSelectDialog");
    EXPECT_EQ(Name(Switch()), "DefaultSealSelectDialog");
    shown = Switch();
    EXPECT_EQ(Name(shown), "CustomSealSelectDialog");
    EXPECT_EQ(voices, 1) << "a switch shows the other set without the voice";
    EXPECT_EQ(EventIds("click_theme_work_stage_select_seal_change_button"), (std::vector<std::string>{"0", "1", "0"}))
        << "each click names the set shown before it";
    // A child without seals of their own is offered the app's list.
    ASSERT_TRUE(PickSeal(1, k)) << Errors();
    ASSERT_TRUE(WaitForMap()) << Errors();
    EXPECT_EQ(Map()->PageStages()[0]->SealId(), fallback[k]);
    EXPECT_EQ(EventIds("select_theme_work_stage_select_seal"), std::vector<std::string>{"1"});

    // The next opening, on a new map, keeps the custom set; switching back offers the background's seals.
    shown = ClearAndWaitForSeals(1);
    ASSERT_NE(shown, nullptr) << Errors();
    EXPECT_EQ(Name(shown), "CustomSealSelectDialog");
    EXPECT_EQ(voices, 2) << "an opening plays the voice whichever set it shows";
    EXPECT_EQ(Name(Switch()), "DefaultSealSelectDialog");
    ASSERT_TRUE(PickSeal(2, k)) << Errors();
    ASSERT_TRUE(WaitForMap()) << Errors();
    EXPECT_EQ(Map()->PageStages()[1]->SealId(), background[k]);
    EXPECT_EQ(EventIds("select_theme_work_stage_select_seal"), (std::vector<std::string>{"1", "0"}));
    EXPECT_FALSE(ThemeWorkStageSelect::SealSelectDialogPanel::IsCustom.Get());
}

// A stage of the third page: the dialog rings its place on the page, offers the third background's
// seals, and the pick goes to stage 23 alone.
TEST_F(SealPanelTest, StageTwentyThreeIsThirdOnItsPageAndTakesTheThirdBackgroundsSeals) {
    ASSERT_NO_FATAL_FAILURE(OpenWithStagesSealed(22));
    ASSERT_EQ(Map()->SelectedPageIndex(), 2) << "the focus is stage 23";
    const std::vector<int> third = PageRowSealIds(2);
    ASSERT_FALSE(third.empty());
    const size_t k = FirstDifference(third, PageRowSealIds(0));

    SealSelectDialog* dialog = ClearAndWaitForSeals(2);
    ASSERT_NE(dialog, nullptr) << Errors();
    EXPECT_EQ(Name(dialog), "DefaultSealSelectDialog");
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(dialog->Icons()->Elements()->at(n - 1).Get()->IsRinged(), n == 3) << n;
    const int sealOfStage3 = Map()->AllStages()[2]->SealId();
    ASSERT_TRUE(PickSeal(3, k)) << Errors();
    ASSERT_TRUE(WaitForMap()) << Errors();
    EXPECT_EQ(Map()->AllStages()[22]->SealId(), third[k]);
    EXPECT_EQ(Map()->AllStages()[2]->SealId(), sealOfStage3) << "stage 3 of the first page keeps its seal";
    const auto logs = PlayLogs();
    const auto log23 = std::find_if(logs.begin(), logs.end(), [](const auto& log) { return log->StageNumber() == 23; });
    ASSERT_NE(log23, logs.end());
    EXPECT_EQ((*log23)->SealId(), third[k]);
}

// Keeping the seal the stage has: nothing is stored, the new play gets no seal, and the choice is
// still logged and ends the panel's wait.
TEST_F(SealPanelTest, PickingTheSealTheStageHasStoresNothingButStillEndsTheChoice) {
    OpenFromSelect();
    ASSERT_TRUE(WaitForMap()) << Errors();
    ASSERT_NE(ClearAndWaitForSeals(0), nullptr) << Errors();
    ASSERT_TRUE(PickSeal(1, 4)) << Errors();
    ASSERT_TRUE(WaitForMap()) << Errors();
    const int kept = Map()->PageStages()[0]->SealId();
    ASSERT_GT(kept, 0);

    SealSelectDialog* dialog = ClearAndWaitForSeals(0);
    ASSERT_NE(dialog, nullptr) << Errors();
    ASSERT_TRUE(dialog->Buttons()[4].Get()->ShowsKeep()) << "the stage's seal is marked";
    Platform::UITestInput::Tap(dialog->Buttons()[4].Get()->GetNode());
    ASSERT_TRUE(engine.RunUntil([&] { return EventIds("select_theme_work_stage_select_seal").size() == 2; }, TestSupport::kWorkerWaitFrames))
        << "the keep ends the choice too";
    EXPECT_EQ(EventIds("select_theme_work_stage_select_seal"), (std::vector<std::string>{"0", "0"}));
    ASSERT_TRUE(engine.RunUntil([&] { return OpenSealDialog() == nullptr; }, TestSupport::kWorkerWaitFrames)) << "the panel closes";
    ASSERT_TRUE(WaitForMap()) << Errors();
    EXPECT_EQ(Map()->PageStages()[0]->SealId(), kept);
    const auto logs = PlayLogs();
    ASSERT_EQ(logs.size(), 2u);
    int withSeal = 0;
    for (const auto& log : logs) withSeal += log->SealId() == kept;
    EXPECT_EQ(withSeal, 1) << "only the first play carries the seal";
}

}  // namespace

}  // namespace MyProject::TitleTest
