// Mission select starts the test work's mission 1, the work player answers it, and the child comes back
// to mission select with the seal choice.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/AchievementUnlockEffect/Scripts/UI/AchievementCard.h"
#include "Base/Scenes/AchievementUnlockEffect/Scripts/AchievementUnlockEffect.h"
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Scenes/MissionSelectScene/Scripts/MissionSelectScene.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/MissionButton.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scenes/MissionSelectScene/MissionSelectTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using MissionSelectTest::FindMissionSelect;
using MissionSelectTest::RunUntilStarted;

// Null while no mission select exists, so waits test it for null before they ask it anything.
MissionSelectScene* Scene() { return FindMissionSelect(); }

TEST(MissionSelectPlay, MissionOneIsStartedFromMissionSelectPlayedAndShownDoneWithItsSeal) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    // The engine belongs to the player, so this reference is good for as long as the player lives,
    // which is the whole test.
    Platform::Engine& engine = player.Engine();
    // The real menu instead of the player's stand-in.
    engine.Scenes().Register("MissionSelectScene", Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/MissionSelectScene"));
    player.RegisterHostScene();
    // The static hook stands in for the dialog's voice: its task finishes with an empty handle
    // without waiting on any sound, so the seal choice does not depend on audio.
    SealSelectDialog::OnPlayVoiceAsync = [](const SealSelectDialog*) -> Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> {
        co_return Sorvel::StoppableAudioHandle::Empty();
    };
    const WorkId workId(TestWork::TEST_WORK_ID);
    // The work is named by its id alone; the lists of missions and works go in empty, and the
    // checks below read the missions from the scene once it has started.
    SceneBaseLoader::Load(std::make_shared<MissionSelectSceneData>(nullptr, workId, "", std::vector<std::shared_ptr<MissionData>>{}, nullptr, false,
                                                                   std::vector<const WorkData*>{}));
    // The null test comes first because the scene does not exist until the load has run. As an
    // ASSERT it ends the test on a timeout, so the lines below may use Scene() without asking
    // again.
    ASSERT_TRUE(engine.RunUntil([] { return Scene() && Scene()->IsStarted(); }, 6000)) << "mission select starts for the current child";
    ASSERT_EQ(Scene()->Work()->WorkId(), workId) << "the test work is listed";
    // A copy of the list, taken from this visit to mission select. It is read anew after the
    // mission, when the screen has been built again.
    auto buttons = Scene()->ButtonArray()->Buttons();
    ASSERT_EQ(buttons.size(), 10u);
    // Index 0 is mission 1. Nothing has been played yet, so it is open and mission 2 at index 1 is
    // still shut; the same two places are compared at the end.
    EXPECT_TRUE(buttons[0]->IsSelectable());
    EXPECT_FALSE(buttons[1]->IsSelectable());

    Platform::UITestInput::Tap(buttons[0]->Button()->GetNode());
    // The number given here has to match the button tapped above: mission 1 is index 0 in the
    // list. The last argument is true once a mission select stands again.
    ASSERT_TRUE(player.Attach(workId, MissionNumber(1), [] { return Scene() != nullptr; })) << player.Failure();
    // Five tasks are answered one after the other. The ASSERT inside the loop stops at the first
    // that fails, with the player's own reason, instead of playing on from a broken state.
    for (int task = 0; task < 5; ++task) ASSERT_TRUE(player.PlayTask(TestWork::Finder(), 0)) << player.Failure();
    const WorkPlayerSupport::PlayResult result = player.Finish();
    EXPECT_EQ(result.failure, "");
    // Five answered tasks make one play: one log and a play count of 1, not 5.
    EXPECT_EQ(result.storedPlayLogs, 1);
    EXPECT_TRUE(result.storedCompleted);
    EXPECT_EQ(result.storedPlayCount, 1);

    // Back in mission select: the seal choice for mission 1.
    auto dialog = [] {
        // Looked up afresh on each call, because the dialog is not there until mission select has
        // come back and opened it. Null means not yet.
        Platform::Node* node = Platform::UITestInput::Find("Canvas/Dialogs/SealSelectDialog");
        return node ? node->GetComponent<SealSelectDialog>() : nullptr;
    };
    ASSERT_TRUE(engine.RunUntil([&] { return dialog() && dialog()->IsOpen(); }, 6000)) << "the seal choice opens";
    // The dialog gets 60 more frames after it reports itself open before its first button is
    // tapped.
    engine.Step(60);
    Platform::UITestInput::Tap(dialog()->Buttons()[0]->GetNode());
    // The first seal is an achievement: its card is shown here, after the mission that earned it.
    auto shownCards = [] {
        // An empty list stands for "not ready" as well as "no cards", so one test for emptiness is
        // enough to wait on.
        std::vector<std::string> ids;
        Platform::Node* node = Platform::UITestInput::Find("AchievementUnlockEffect");
        auto* effect = node ? node->GetComponent<AchievementUnlockEffect>() : nullptr;
        if (!effect || !effect->IsWaitingForTap()) return ids;
        // Cards already queued for destruction, and cards that have no master yet, are passed
        // over; what remains is what the child sees.
        for (AchievementCard* card : effect->CardPanel()->GetComponentsInChildren<AchievementCard>())
            if (!card->GetNode()->IsDestroyQueued() && card->Master()) ids.push_back(card->Master()->AchievementId());
        return ids;
    };
    ASSERT_TRUE(engine.RunUntil([&] { return !shownCards().empty(); }, 6000)) << "the unlock effect shows the new card";
    EXPECT_EQ(shownCards().front(), "achievement_001");
    // The child's progress is read from mission select, so it has to have started again before
    // Scene() is used below.
    ASSERT_TRUE(RunUntilStarted(engine));
    const auto& missions = Scene()->MissionDatas();
    EXPECT_TRUE(missions[0]->IsCompletedAndAffixed());
    // Which seal it is does not matter here; an id above 0 shows that one was put on.
    EXPECT_GT(missions[0]->SealId(), 0) << "mission 1 shows its seal";
    // The earlier pointers belong to the mission select that was left, so the buttons are fetched
    // again. One finished mission opens exactly one more: index 1 is now selectable and index 2 is
    // not.
    buttons = Scene()->ButtonArray()->Buttons();
    EXPECT_TRUE(buttons[1]->IsSelectable()) << "mission 2 is open";
    EXPECT_FALSE(buttons[2]->IsSelectable());
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
