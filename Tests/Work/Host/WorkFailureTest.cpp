// A work that fails while it starts, opened the way mission select opens one: the screen covered first,
// then the host loaded, with the app's global instance (cover, error dialog, error handling). The child
// must see the error dialog and get back to the title, never a covered screen that takes no taps.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceTemplate.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialog.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialogInstance.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/MenuCatchers.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject::WorkFailureTest {

// Named like the title, which the error handling opens after its dialog.
class TitleScene final : public WorkPlayerSupport::CatcherRoot<TitleSceneData> {};

namespace {

bool DialogShown() {
    const ErrorDialogInstance* dialog = ErrorDialog::Instance();
    return dialog && dialog->GetNode()->ActiveInHierarchy();
}

TEST(WorkFailure, AWorkWhoseTemplateIsMissingShowsTheErrorDialogUncoveredAndReturnsToTheTitle) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    Platform::Engine& engine = player.Engine();
    WorkPlayerSupport::SceneRecords<TitleSceneData> title;
    engine.Scenes().Register("TitleScene", [&title](Platform::Scene&) { Platform::Node::Create("TitleScene")->AddComponent<TitleScene>()->records = &title; });
    player.RegisterHostScene();
    GlobalInstanceTemplate::Instantiate();
    ASSERT_TRUE(engine.RunUntil([] { return ErrorDialog::Instance() != nullptr && Fade::HasInstance(); }, 600)) << "the global instance is up";

    // As mission select opens a work.
    Platform::Task<> cover = Fade::FadeOutAsync();
    ASSERT_TRUE(engine.RunUntil([&] { return cover.IsCompleted(); }, 600));
    ASSERT_TRUE(Fade::IsFadeOut());
    SceneBaseLoader::Load("WorkMixScene", std::make_shared<WorkSceneData>(WorkId(TestWork::MISSING_TEMPLATE_WORK_ID), MissionNumber(1), false,
                                                                          true, "", nullptr, nullptr, nullptr, nullptr));

    ASSERT_TRUE(engine.RunUntil(DialogShown, 20000)) << "the error dialog opens";
    engine.Step(120);
    EXPECT_FALSE(Fade::IsFadeOut()) << "the cover is off the dialog";
    EXPECT_TRUE(ErrorHandlingManager::IsError());
    EXPECT_NE(ErrorDialog::Instance()->MessageText()->text().find("タイトルに戻ります"), std::string::npos);
    EXPECT_FALSE(TapBlocker::IsBlock()) << "the dialog takes taps";

    Platform::UITestInput::Tap(ErrorDialog::Instance()->CloseButton()->GetNode());
    ASSERT_TRUE(engine.RunUntil([&] { return title.count > 0; }, 6000)) << "the child is taken back to the title";
    EXPECT_FALSE(title.record->IsDirect) << "a plain return, not the start-up";
    engine.Step(120);
    EXPECT_FALSE(ErrorHandlingManager::IsError()) << "the next failure gets its dialog";
    ErrorHandlingManager::Shutdown();
    Platform::Log::SetEcho(true);
}

// The title voice of every task has neither a recording nor a text. With the app's voice player and error
// handling, the mission still plays to its clear: the voice is a warning, and no error dialog ends the work.
TEST(WorkFailure, ATaskWhoseTitleVoiceIsMissingPlaysToItsEnd) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    Platform::Engine& engine = player.Engine();
    std::vector<std::string> warnings;
    const uint64_t id = Platform::Log::Subscribe([&](const std::string& message, const std::string&, Platform::LogType type) {
        if (type == Platform::LogType::Warning && message.find("nowhere/999_nowhere.ogg") != std::string::npos) warnings.push_back(message);
    });
    GlobalInstanceTemplate::Instantiate();
    ASSERT_TRUE(engine.RunUntil([] { return VoicePlayer::Instance() != nullptr && ErrorDialog::Instance() != nullptr; }, 600));
    bool dialogSeen = false;
    const WorkPlayerSupport::AnswerFinder base = TestWork::Finder();
    WorkPlayerSupport::AnswerFinder finder = base;
    finder.right = [&dialogSeen, base](Platform::Node* task) {
        dialogSeen = dialogSeen || DialogShown();
        return base.right(task);
    };
    const WorkPlayerSupport::PlayResult result = player.Play(WorkId(TestWork::MISSING_VOICE_WORK_ID), MissionNumber(1), finder, {0, 0, 0, 0, 0});
    Platform::Log::Unsubscribe(id);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.workResult, WorkResult::AllCorrect);
    EXPECT_EQ(result.missionSelectLoads, 1) << "the child is back in mission select after the clear";
    EXPECT_FALSE(dialogSeen || DialogShown()) << "no error dialog";
    EXPECT_FALSE(ErrorHandlingManager::IsError());
    EXPECT_FALSE(warnings.empty()) << "the missing voice is logged";
    ErrorHandlingManager::Shutdown();
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject::WorkFailureTest
