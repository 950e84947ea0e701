// Mission 1 tapped on mission select, and a work's card on work select: the next scene is built (the work's
// first task set up) while the cover comes, the old screen stays drawn and untouchable until it is covered,
// and once the cover has lifted no picture on screen arrives later. Works of three families on their own
// host scenes.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/MissionSelectScene/Scripts/MissionSelectScene.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/MissionButton.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectScene.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/Scene/Common/WorkGridScreen/WorkGridScreen.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShownPictures.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scenes/MissionSelectScene/MissionSelectTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using MissionSelectTest::FindMissionSelect;

// Reads by workers: the scene, the rows, the task's pictures.
constexpr int kFrames = 20000;

// The fade has two directions, and both helpers need it to be playing. While no fade plays both
// are false, so a screen that is fully covered and waiting counts as neither coming nor lifting.
bool Covering() { return Fade::IsPlaying() && Fade::IsFadeOut(); }
bool Revealing() { return Fade::IsPlaying() && !Fade::IsFadeOut(); }

// A scene on its way out is reported as missing. Without that, a wait for a new scene could end on
// the old one of the same name.
Platform::Node* Host(const std::string& sceneName) {
    Platform::Node* node = Platform::UITestInput::Find(sceneName);
    return node && !node->IsDestroyQueued() ? node : nullptr;
}

// The hosts keep their tasks in one of two places, directly under the scene's root or under its
// work area, so the second path is tried when the first finds nothing. The last child is returned:
// with three children that is index 2. A missing host, a missing parent and a parent without
// children all give null.
Platform::Node* FirstTask(const std::string& sceneName) {
    Platform::Node* host = Host(sceneName);
    Platform::Node* parent = host ? host->Find("TaskParent") : nullptr;
    if (!parent && host) parent = host->Find("WorkArea/TaskParent");
    return parent && parent->ChildCount() > 0 ? parent->GetChild(parent->ChildCount() - 1) : nullptr;
}

// An exact comparison, in which a single changed pixel is enough. The sizes come first, so the
// pixel data is compared only for pictures of the same shape.
bool Differ(const Platform::Image& a, const Platform::Image& b) {
    return a.width != b.width || a.height != b.height || a.pixels != b.pixels;
}

// The parameter is the id of the work to open. Each test and each parameter gets a fixture of its
// own, with its own window, stores and engine, so nothing carries over from one run to the next.
class SceneChangeUnderCover : public ::testing::TestWithParam<const char*> {
protected:
    // The members are built before this body runs, so the player and its engine are there to
    // register scenes with. Texts and startup come before any scene is loaded.
    SceneChangeUnderCover() {
        Platform::Log::SetEcho(false);
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        // Besides the menus the list holds the host scenes, since which one a work opens is known
        // only when the test asks the work for its scene name.
        for (const char* name : {"WorkSelectScene", "WorkSearchScene", "MissionSelectScene", "WorkMixScene", "WorkCanvasScene", "WorkOutsourcingScene", "WorkCommonOutsourcingScene",
                                 "WorkCommonScene"})
            player->Engine().Scenes().Register(name, [build = Platform::SceneFileBuilder(Platform::Resources::Templates(), std::string("Scenes/") + name)](
                                                         Platform::Scene& scene) {
                // The global instances' creator is placed before the scene file's own nodes are
                // built, and by each of these builders, so any of the scenes can be the first one
                // loaded.
                Platform::Node::Create("GlobalInstanceCreator")->AddComponent<GlobalInstanceCreator>();
                build(scene);
            });
    }
    ~SceneChangeUnderCover() override { Platform::Log::SetEcho(true); }

    Platform::Engine& engine() { return player->Engine(); }
    // What was last drawn, read from the window's device. It needs a window, which is why the
    // tests check for one before anything else.
    Platform::Image Frame() { return window->Device().ReadBackBuffer(); }

    // Steps until the cover is gone, then a second on: the pictures shown then that were not there as it went.
    std::vector<std::string> PicturesAfterTheCover() {
        // A fade that has stopped but still counts as a fade-out leaves the screen covered, so
        // both flags must be down. On a timeout the failure text is returned as the one entry, and
        // the caller's check for an empty list then fails with that reason.
        if (!player->WaitUntil([] { return !Fade::IsPlaying() && !Fade::IsFadeOut(); }, kFrames, "the cover is gone")) return {player->Failure()};
        // The pictures on screen at the moment the cover is gone are the yardstick; anything that
        // turns up in the second snapshot but not in this one came late.
        const TestSupport::ShownPictures atEnd = TestSupport::ShownPictures::Of(engine());
        engine().Step(60);
        return atEnd.CameLaterIn(TestSupport::ShownPictures::Of(engine()));
    }

    // The window comes before the engine, so the engine draws into it.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1280, 720);
    // Declared ahead of the player, so the folder exists when the player opens its stores and is
    // still there while the player is torn down.
    TestSupport::TempFolder stores{"myproject-under-cover-stores"};
    std::unique_ptr<WorkPlayerSupport::WorkPlayer> player =
        std::make_unique<WorkPlayerSupport::WorkPlayer>(TestWork::AllContents(), stores.Path());
};

TEST_P(SceneChangeUnderCover, TheWorkIsBuiltUnderTheCoverAndWholeWhenItLifts) {
    ASSERT_NE(window, nullptr);
    const WorkId workId(GetParam());
    // The child is added to the signed-in user, so signing in has to come first, and both have to
    // be done before mission select looks for a current child.
    player->Layer().SignIn();
    UserDataTest::Done(player->Layer().Manager().GetUser()->AddPlayer("はな", 4, 2, 0));
    SceneBaseLoader::Load(std::make_shared<MissionSelectSceneData>(nullptr, workId, "", std::vector<std::shared_ptr<MissionData>>{}, nullptr, false,
                                                                   std::vector<const WorkData*>{}));
    ASSERT_TRUE(MissionSelectTest::RunUntilStarted(engine()));
    ASSERT_EQ(FindMissionSelect()->Work()->WorkId(), workId);
    // The name is copied out now because mission select is gone by the time it is last used.
    const std::string host = FindMissionSelect()->Work()->WorkSceneName();
    const auto buttons = FindMissionSelect()->ButtonArray()->Buttons();
    // Two buttons are needed: the first starts the mission and the second is tapped during the
    // fade.
    ASSERT_GE(buttons.size(), 2u);
    Platform::UITestInput::Tap(buttons[0]->Button()->GetNode());
    // The host can be found as soon as its scene is built, even though that scene is still hidden.
    // This wait therefore ends in the middle of the fade and not after it.
    ASSERT_TRUE(player->WaitUntil([&] { return Host(host) != nullptr; }, kFrames, "the work's scene is built")) << player->Failure();

    // Built while the cover comes; meanwhile the old screen is what is drawn, and a tap on it goes nowhere.
    ASSERT_TRUE(Covering()) << "the work's scene is built while the cover still comes";
    {
        // Both scenes exist at this point. The new one is hidden and the old one can still be
        // found, and that pair is what lets the old screen stay drawn beneath the cover.
        EXPECT_TRUE(Host(host)->GetScene()->IsHidden()) << "built beside mission select, not shown";
        EXPECT_NE(FindMissionSelect(), nullptr) << "mission select stays until the screen is covered";
        // Taken before the tap and the step, so that the frame after them can be compared with it.
        const Platform::Image covering = Frame();
        Platform::UITestInput::Tap(buttons[1]->Button()->GetNode());
        engine().Step();
        EXPECT_NE(FindMissionSelect(), nullptr) << "the tap during the fade changed nothing";
        // The step may have been the one that finished the cover, and then two equal frames are no
        // fault. While the cover is still coming, the picture has to change.
        EXPECT_TRUE(Differ(covering, Frame()) || !Covering()) << "the cover moves on over the old screen";
    }

    // The cover lifts only once the first task is set up; from then on no picture arrives late.
    ASSERT_TRUE(player->WaitUntil([] { return Revealing(); }, kFrames, "the cover lifts")) << player->Failure();
    // By the time the cover lifts the two scenes have changed places: mission select is gone and
    // the host is no longer hidden.
    EXPECT_EQ(FindMissionSelect(), nullptr);
    ASSERT_NE(Host(host), nullptr);
    EXPECT_FALSE(Host(host)->GetScene()->IsHidden());
    EXPECT_NE(FirstTask(host), nullptr) << "the first task is there as the cover lifts";
    const std::vector<std::string> late = PicturesAfterTheCover();
    // The message is put together only when the check fails, which is when the list has at least
    // one entry, so asking for the first one is sound.
    EXPECT_TRUE(late.empty()) << late.size() << " pictures arrived after the fade, the first " << late.front();
}

TEST_P(SceneChangeUnderCover, MissionSelectIsBuiltUnderTheCoverFromTheWorkCardAndWorkSelectOnTheWayBack) {
    ASSERT_NE(window, nullptr);
    const WorkId workId(GetParam());
    player->Layer().SignIn();
    UserDataTest::Done(player->Layer().Manager().GetUser()->AddPlayer("はな", 4, 2, 0));
    SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(nullptr, false, workId, 0, nullptr, false));
    // Null while work select is missing or on its way out, so the same lambda serves to wait for
    // the screen, to see it leave and to wait for its return.
    auto workSelect = [] {
        Platform::Node* node = Platform::UITestInput::Find("WorkSelectScene");
        return node && !node->IsDestroyQueued() ? node->GetComponent<WorkSelectScene>() : nullptr;
    };
    // The null test guards the call after it. The first fade must be over as well, or the check
    // for a coming cover further down could be met by the fade that brought work select in.
    ASSERT_TRUE(player->WaitUntil([&] { return workSelect() && workSelect()->IsInitialized() && !Fade::IsPlaying() && !TapBlocker::IsBlock(); }, kFrames,
                                  "work select is up"))
        << player->Failure();
    // The child is read asynchronously, so the engine has to keep running until the task
    // completes; only then is its result taken.
    Platform::Task<std::shared_ptr<PlayerData>> current = UserDataManagerWrapper::GetCurrentPlayer(true);
    ASSERT_TRUE(player->WaitUntil([&] { return current.IsCompleted(); }, kFrames, "the child is read")) << player->Failure();
    // What the work card's button does.
    WorkGridScreen::OpenMissionSelectAsync(workSelect(), current.GetResult(), workId, std::string(), nullptr).Forget();
    // Nothing awaits the opening itself, so the new scene's appearance is the sign to go on. It
    // shows up while still hidden under the coming cover.
    ASSERT_TRUE(player->WaitUntil([] { return FindMissionSelect() != nullptr; }, kFrames, "mission select is built")) << player->Failure();

    ASSERT_TRUE(Covering()) << "mission select is built while the cover still comes";
    {
        EXPECT_TRUE(FindMissionSelect()->GetNode()->GetScene()->IsHidden()) << "built beside work select, not shown";
        EXPECT_NE(workSelect(), nullptr) << "work select stays until the screen is covered";
        EXPECT_TRUE(TapBlocker::IsBlock());
        Platform::Node* search = Platform::UITestInput::Find("WorkSearchButton");
        // The button must be there, or the tap would reach nothing and the check that no search
        // opened would prove nothing.
        ASSERT_NE(search, nullptr);
        Platform::UITestInput::Tap(search);
        // Two frames give a tap that did get through the time to act before the result is looked
        // at.
        engine().Step(2);
        EXPECT_EQ(Platform::UITestInput::Find("WorkSearchScene"), nullptr) << "the tap during the fade opened the search";
        EXPECT_NE(FindMissionSelect(), nullptr) << "the tap during the fade dropped mission select";
    }

    // The cover lifts over mission select with its missions laid out; from then on no picture arrives late.
    ASSERT_TRUE(player->WaitUntil([] { return Revealing(); }, kFrames, "the cover lifts")) << player->Failure();
    // Work select has to be gone here for a second reason: on the way back, finding it again means
    // that a new one was built.
    EXPECT_EQ(workSelect(), nullptr);
    ASSERT_NE(FindMissionSelect(), nullptr);
    EXPECT_FALSE(FindMissionSelect()->GetNode()->GetScene()->IsHidden());
    EXPECT_EQ(FindMissionSelect()->Work()->WorkId(), workId);
    EXPECT_FALSE(FindMissionSelect()->ButtonArray()->Buttons().empty()) << "the missions are there as the cover lifts";
    const std::vector<std::string> late = PicturesAfterTheCover();
    EXPECT_TRUE(late.empty()) << late.size() << " pictures arrived after the fade, the first " << late.front();

    // Back to work select: built under the cover in its turn.
    ASSERT_TRUE(MissionSelectTest::RunUntilStarted(engine()));
    // A tap on Back made while taps are still blocked would be lost, and the wait for work select
    // would then run out.
    ASSERT_TRUE(player->WaitUntil([] { return !TapBlocker::IsBlock(); }, kFrames, "mission select takes taps")) << player->Failure();
    Platform::UITestInput::Tap("BackButton");
    ASSERT_TRUE(player->WaitUntil([&] { return workSelect() != nullptr; }, kFrames, "work select is built")) << player->Failure();
    // The same order as on the way in, with the parts exchanged: work select is built hidden,
    // mission select stays until the screen is covered, and they change places before the cover
    // lifts.
    EXPECT_TRUE(Covering()) << "work select is built while the cover still comes";
    EXPECT_TRUE(workSelect()->GetNode()->GetScene()->IsHidden());
    EXPECT_NE(FindMissionSelect(), nullptr) << "mission select stays until the screen is covered";
    ASSERT_TRUE(player->WaitUntil([] { return Revealing(); }, kFrames, "the cover lifts")) << player->Failure();
    EXPECT_EQ(FindMissionSelect(), nullptr);
    ASSERT_NE(workSelect(), nullptr);
    EXPECT_FALSE(workSelect()->GetNode()->GetScene()->IsHidden());
    const std::vector<std::string> lateBack = PicturesAfterTheCover();
    EXPECT_TRUE(lateBack.empty()) << lateBack.size() << " pictures arrived after the fade, the first " << lateBack.front();
}

// Three works by two tests make six runs.
INSTANTIATE_TEST_SUITE_P(Families, SceneChangeUnderCover, ::testing::Values("number_addition_and_1", "draw_hiragana_1", "shiritori_maze_1"));

}  // namespace
}  // namespace MyProject
