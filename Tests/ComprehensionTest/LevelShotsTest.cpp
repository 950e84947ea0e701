// Test levels headless at 1920 x 1080: one level of each screen, its first question after its play-in
// and its result screen after a run with the second question wrong; the frames are written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <tuple>
#include <gtest/gtest.h>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(LevelShots, TheFirstQuestionAndTheResultScreenOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    auto shoot = [&](const std::string& name) {
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    };
    // The cell whose dialog is shot too (-1: the level's family has no dialog).
    for (auto [levelId, shot, dialogCell] : {std::tuple{"test_choice_level", "test_choice_level", -1}, std::tuple{"kanji_fill_1", "kanji_fill_1", 1},
                                                  std::tuple{"kanji_fill_2", "kanji_fill_2", 1}, std::tuple{"kanji_fill_3", "kanji_fill_3", -1},
                                                  std::tuple{"kanji_fill_4", "kanji_fill_4", 1}, std::tuple{"kanji_fill_5", "kanji_fill_5", 1},
                                                  std::tuple{"kanji_similar_5", "kanji_similar_5", 1}}) {
        SCOPED_TRACE(levelId);
        const PlayableLevel* row = nullptr;
        for (const PlayableLevel& level : PlayableLevels())
            if (level.levelId == levelId) row = &level;
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->finder, nullptr) << row->unanswered;
        WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(levelId)) << player.Failure();
        player.Player().Step(90);
        shoot(std::string(shot) + "_question.png");
        const WorkPlayerSupport::AnswerFinder finder = row->finder();
        for (int k = 0; k < player.QuestionCount(); ++k) ASSERT_TRUE(player.PlayQuestion(finder, k != 1)) << player.Failure();
        const WorkPlayerSupport::LevelResult result = player.Finish();
        ASSERT_EQ(result.failure, "");
        player.Player().Step(60);
        shoot(std::string(shot) + "_result.png");
        if (dialogCell < 0) continue;
        auto* scene = Platform::UITestInput::Find("ComprehensionTestResultScene")->GetComponent<ComprehensionTestResultScene>();
        ASSERT_NE(scene, nullptr);
        ASSERT_GT(static_cast<int>(scene->Cells().size()), dialogCell);
        Platform::UITestInput::Tap(dynamic_cast<Platform::Component*>(scene->Cells()[static_cast<size_t>(dialogCell)])->GetNode());
        player.Player().Step(90);
        shoot(std::string(shot) + "_dialog.png");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
