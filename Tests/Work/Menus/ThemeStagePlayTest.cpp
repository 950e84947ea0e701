// A theme's stage map starts the stage's work, the work player answers it, and the child comes back to
// the map, picks the seal and sees the stage cleared. MYPROJECT_SCREENSHOT_DIR=<folder> keeps the map.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectScene.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectSceneData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/StageMap.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Its first stage is the first addition work's first mission.
constexpr const char* kTheme = "theme_kazu_2";
// The stage buttons hang under this node as Stage0, Stage1 and so on. Counting starts at zero, so
// Stage0 is the one the messages below call stage 1.
constexpr const char* kContent = "Canvas/Map/Viewport/Content";
// Upper bound for each wait below: a condition that never comes true ends in a failed assertion
// after this many frames instead of an endless run.
constexpr int kFrames = 200000;

using WorkPlayerSupport::OpenSealDialog;
ThemeWorkStageSelectScene* Map() { return WorkPlayerSupport::StageMap(); }

// Position 0 looks up "Canvas/Map/Viewport/Content/Stage0". The result is null when no such node
// is found, and the checks at the end use it without asking, so they must come after the map is up
// again.
ThemeWorkStageSelect::ThemeWorkStageButton* Button(int position) {
    Platform::Node* node = Platform::UITestInput::Find(std::string(kContent) + "/Stage" + std::to_string(position));
    return node ? node->GetComponent<ThemeWorkStageSelect::ThemeWorkStageButton>() : nullptr;
}

TEST(ThemeStagePlay, TheFirstStageIsPlayedToItsClearAndTheMapShowsItCleared) {
    Platform::Log::SetEcho(false);
    // The window comes before the engine, so the engine draws into it.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    Platform::Engine& engine = player.Engine();
    // The map scene and the player's host scene are registered before the load below, since the
    // run goes from the one to the other and back.
    WorkPlayerSupport::RegisterStageMap(engine);
    player.RegisterHostScene();
    auto mapUp = WorkPlayerSupport::StageMapUp;

    // The data names the theme but carries an empty stage list. The stages checked below are
    // therefore read back from the map itself.
    SceneBaseLoader::Load(std::make_shared<ThemeWorkStageSelectSceneData>(nullptr, kTheme, std::vector<std::shared_ptr<ThemeWorkStageData>>{}, true,
                                                                          nullptr, -1, false, false, std::nullopt, nullptr, std::vector<std::string>{}));
    ASSERT_TRUE(engine.RunUntil(mapUp, kFrames)) << "the map starts for the current child";
    // Zero here is what gives the final check its meaning: the progress of 1 at the end can only
    // come from this run.
    ASSERT_EQ(Map()->ThemeWork()->Progress(), 0);
    const std::shared_ptr<ThemeWorkStageData> first = Map()->PageStages().at(0);
    ASSERT_EQ(first->WorkId().Value(), "number_addition_and_1");
    ASSERT_EQ(first->MissionNumber(), 1);

    Platform::UITestInput::Tap(std::string(kContent) + "/Stage0/Locked");
    // The tap on the map started this work, not the player, so the player attaches to it by work
    // id and mission number. The last argument tells it whether a stage map exists.
    ASSERT_TRUE(player.Attach(first->WorkId(), MissionNumber(1), [] { return Map() != nullptr; })) << player.Failure();
    const WorkPlayerSupport::AnswerFinder finder = NumberAdditionWorkFinders::Layout1();
    // One finder serves all five tasks. The assertion sits inside the loop, so the first task that
    // fails ends the test with the player's own reason.
    for (int task = 0; task < 5; ++task) ASSERT_TRUE(player.PlayTask(finder, 0)) << player.Failure();
    const WorkPlayerSupport::PlayResult result = player.Finish();
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.storedPlayCount, 1) << "the stage's play counts for today";

    // The dialog can be open while taps are still blocked, so both conditions are awaited before
    // the tap on the first seal.
    ASSERT_TRUE(engine.RunUntil([] { return OpenSealDialog() && !TapBlocker::IsBlock(); }, kFrames)) << "the seal choice for the stage";
    engine.Step(60);
    Platform::UITestInput::Tap(OpenSealDialog()->Buttons()[0].Get()->GetNode());
    // The clear earns the first seal of a theme: its card shows over the map, which waits for it to be closed.
    ASSERT_TRUE(engine.RunUntil([] { return Platform::UITestInput::Find("AchievementUnlockEffect") != nullptr; }, kFrames));
    EXPECT_FALSE(mapUp());
    // mapUp() is asked first, so Map() is used only once the map is up. The stage is fetched anew
    // instead of through the earlier pointer, because the seal has to show on the map the child
    // came back to.
    ASSERT_TRUE(WorkPlayerSupport::CloseAchievementsUntil(engine, [&] { return mapUp() && Map()->PageStages()[0]->SealId() > 0; }, kFrames))
        << "the seal goes on stage 1";

    EXPECT_EQ(Map()->ThemeWork()->Progress(), 1);
    EXPECT_TRUE(Map()->PageStages()[0]->IsCompleted());
    // The looping mark must move, not just appear: off on button 0 and on at button 1.
    EXPECT_FALSE(Button(0)->IsLooping()) << "stage 1 is no longer the one to play";
    EXPECT_TRUE(Button(1)->IsShown()) << "stage 2 is open";
    EXPECT_TRUE(Button(1)->IsLooping());
    engine.Step(120);
    // The picture is written only when a window could be made; the checks above hold without one.
    if (window) window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "ThemeStagePlay_cleared.png").string());
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
