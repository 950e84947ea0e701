// A work that fails as it starts, reached the ways a child reaches a work: a theme's stage, a work of the
// menu's mission select and a work found by the search; and a test level that fails as it starts. The error dialog shows, its close lands on a
// title that takes taps, and nothing of the failed screen goes on after it (no cover, no failure).
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/MoveToComprehensionTestWorkSceneAction.h"
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/MissionSelectScene/Scripts/MissionSelectScene.h"
#include "Base/Scenes/MissionSelectScene/Scripts/UI/MissionButton.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectScene.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectScene.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectSceneData.h"
#include "Base/Scenes/TitleScene/TitleScene.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/JsonThemeWorkData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkStageData.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialog.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialogInstance.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scenes/MissionSelectScene/MissionSelectTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/StageMap.h"
#include "Tests/Work/Menus/MenuRoad.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceLevel.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// Scenes wait for voices made on the wall clock, and the work's tasks are read by a worker.
constexpr int kFrames = 200000;
constexpr const char* kTheme = "theme_moji_1";
// The title's own start, on this clock, with room to spare.
constexpr int kTitleFrames = 3000;

using MenuRoad::ChildButton;
using MenuRoad::SceneOf;

bool DialogShown() {
    const ErrorDialogInstance* dialog = ErrorDialog::Instance();
    return dialog && dialog->GetNode()->ActiveInHierarchy();
}

class ErrorReturn : public ::testing::Test {
protected:
    ErrorReturn() {
        Platform::Log::SetEcho(false);
        m_logId = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Error || type == Platform::LogType::Exception) failures.push_back(message);
        });
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        // The menus and the title from their scene files, as the app registers them; the host is the player's.
        for (const char* name : {"TitleScene", "ModeSelectScene", "MissionSelectScene", "ThemeWorkStageSelectScene", "WorkSearchResultScene",
                                 "ComprehensionTestWorkScene"})
            player.Engine().Scenes().Register(name, [build = Platform::SceneFileBuilder(Platform::Resources::Templates(), std::string("Scenes/") + name)](
                                                        Platform::Scene& scene) {
                Platform::Node::Create("GlobalInstanceCreator")->AddComponent<GlobalInstanceCreator>();
                build(scene);
            });
        player.RegisterHostScene();
        player.Layer().SignIn();
        UserDataTest::Done(player.Layer().Manager().GetUser()->AddPlayer("はな", 4, 2, 0));
    }
    ~ErrorReturn() override {
        ComprehensionTestMasterTable::ResetForTests();
        ComprehensionTestFolderMasterTable::ResetForTests();
        ErrorHandlingManager::Shutdown();
        Platform::Log::Unsubscribe(m_logId);
        Platform::Log::SetEcho(true);
    }
    bool RunUntil(const std::function<bool()>& done, int frames = kFrames) { return player.Engine().RunUntil(done, frames); }
    template <class T>
    T Await(Platform::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    // Mission select of the broken work up, then its first mission tapped.
    void StartMissionOne() {
        ASSERT_TRUE(RunUntil([] { return MissionSelectTest::FindMissionSelect() && MissionSelectTest::FindMissionSelect()->IsStarted(); }))
            << "mission select comes up";
        auto buttons = MissionSelectTest::FindMissionSelect()->ButtonArray()->Buttons();
        ASSERT_FALSE(buttons.empty());
        Platform::UITestInput::Tap(buttons[0]->Button()->GetNode());
    }
    std::string Failures(size_t from = 0) const {
        std::string all;
        for (size_t i = from; i < failures.size(); ++i) all += failures[i] + "\n";
        return all;
    }

    // The window comes before the engine, so the engine draws into it.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player{TestWork::AllContents()};
    std::vector<std::string> failures;

private:
    uint64_t m_logId = 0;
};

TEST_F(ErrorReturn, AWorkThatFailsAsItStartsLeavesTheChildOnAWorkingTitle) {
    const WorkId broken(TestWork::MISSING_TEMPLATE_WORK_ID);
    struct Entry {
        const char* name;
        std::function<void()> start;
    };
    const std::vector<Entry> entries = {
        {"a theme's stage",
         [&] {
             // The shipped theme as its map reads it, then again with its first stage naming the broken work.
             SceneBaseLoader::Load(std::make_shared<ThemeWorkStageSelectSceneData>(nullptr, kTheme, std::vector<std::shared_ptr<ThemeWorkStageData>>{},
                                                                                   true, nullptr, -1, false, false, std::nullopt, nullptr,
                                                                                   std::vector<std::string>{}));
             ASSERT_TRUE(WorkPlayerSupport::CloseAchievementsUntil(player.Engine(), WorkPlayerSupport::StageMapUp, kFrames)) << "the map comes up";
             std::shared_ptr<PlayerData> child = Await(UserDataManagerWrapper::GetCurrentPlayer(true));
             ASSERT_TRUE(child);
             std::vector<std::shared_ptr<ThemeWorkStageData>> stages = WorkPlayerSupport::StageMap()->AllStages();
             ASSERT_FALSE(stages.empty());
             const ThemeWorkStageData& first = *stages[0];
             stages[0] = std::make_shared<ThemeWorkStageData>(*child, first.ThemeWorkData(), 1, JsonThemeWorkStageData(broken.Value(), 1),
                                                              first.ThemeWorkRecord());
             SceneBaseLoader::Load(std::make_shared<ThemeWorkStageSelectSceneData>(child, kTheme, stages, true, nullptr, -1, false, false, std::nullopt,
                                                                                   nullptr, std::vector<std::string>{}));
             ASSERT_TRUE(WorkPlayerSupport::CloseAchievementsUntil(player.Engine(), WorkPlayerSupport::StageMapUp, kFrames)) << "the map comes up";
             Platform::UITestInput::Tap("Canvas/Map/Viewport/Content/Stage0/Locked");
         }},
        {"the menu's mission select",
         [&] {
             SceneBaseLoader::Load(std::make_shared<MissionSelectSceneData>(nullptr, broken, "", std::vector<std::shared_ptr<MissionData>>{}, nullptr,
                                                                            true, std::vector<const WorkData*>{}));
             StartMissionOne();
         }},
        {"the search",
         [&] {
             // Mission select as a search result opens it, its Back going to the search; the broken work is in no
             // shipped category, so the search's grid cannot list it.
             std::function<void()> backToSearch = [] {
                 SceneBaseLoader::LoadWithFade(std::make_shared<WorkSearchResultSceneData>(nullptr, false, "", WorkId(), false, nullptr));
             };
             SceneBaseLoader::Load(std::make_shared<MissionSelectSceneData>(nullptr, broken, "", std::vector<std::shared_ptr<MissionData>>{},
                                                                            std::move(backToSearch), true, std::vector<const WorkData*>{}));
             StartMissionOne();
         }},
        {"a test level",
         [&] {
             // The level catalogue as this player's resources hold it, the test levels among it.
             ComprehensionTestMasterTable::ResetForTests();
             ComprehensionTestFolderMasterTable::ResetForTests();
             std::shared_ptr<PlayerData> child = Await(UserDataManagerWrapper::GetCurrentPlayer(true));
             ASSERT_TRUE(child);
             const ComprehensionTestData* level =
                 ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(child->ComprehensionTestDatas(), TestLevel::MISSING_TEMPLATE_LEVEL_ID);
             ASSERT_NE(level, nullptr);
             // The level select's own way in.
             Platform::Node* opener = Platform::Node::Create("LevelOpener");
             opener->AddComponent<MoveToComprehensionTestWorkSceneAction>()->Run(*child, *level, level->TaskNumbers(), false, {}, [] {});
         }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        entry.start();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntil(DialogShown)) << "the error dialog opens\n" << Failures();
        const size_t seen = failures.size();
        RunUntil([] { return false; }, 60);
        ASSERT_FALSE(TapBlocker::IsBlock()) << "the dialog takes taps";
        Platform::UITestInput::Tap(ErrorDialog::Instance()->CloseButton()->GetNode());

        ASSERT_TRUE(RunUntil([] { return SceneOf<TitleScene>("TitleScene") && SceneOf<TitleScene>("TitleScene")->IsInitialized() && ChildButton() &&
                                         !TapBlocker::IsBlock(); }, kTitleFrames))
            << "the title comes up and takes taps\n" << Failures(seen);
        EXPECT_EQ(Platform::UITestInput::Find("WorkTransition"), nullptr) << "no card of the stage stands over the title";
        Platform::UITestInput::Tap(ChildButton());
        ASSERT_TRUE(RunUntil([] { return SceneOf<ModeSelectScene>("ModeSelectScene") && SceneOf<ModeSelectScene>("ModeSelectScene")->IsInitialized(); }))
            << "a tap on the child opens mode select\n" << Failures(seen);
        EXPECT_EQ(Failures(seen), "") << "nothing of the failed screen fails after the dialog";
        EXPECT_FALSE(ErrorHandlingManager::IsError()) << "the next failure gets its dialog";
    }
}

}  // namespace
}  // namespace MyProject
