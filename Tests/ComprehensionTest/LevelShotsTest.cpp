// Test levels headless at 1920 x 1080: one level of each screen, its first question after its play-in
// and its result screen after a run with the second question wrong; the frames are written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at. A level whose cells open a dialog
// has the second cell's dialog shot too.
#include <memory>
#include <string>
#include <tuple>
#include <gtest/gtest.h>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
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
    for (auto [levelId, shot, hasDialog] : {std::tuple{"test_choice_level", "test_choice_level", false},
                                            std::tuple{"kanji_okurigana_1", "kanji_okurigana_one_word", true},
                                            std::tuple{"kanji_okurigana_4", "kanji_okurigana_several_words", true},
                                            std::tuple{"kanji_read_test_1", "kanji_read_one_word", true},
                                            std::tuple{"kanji_read_test_2", "kanji_read_shared_kanji", true}}) {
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
        if (!hasDialog) continue;
        auto* scene = Platform::UITestInput::Find("ComprehensionTestResultScene")->GetComponent<ComprehensionTestResultScene>();
        ASSERT_NE(scene, nullptr);
        ASSERT_GE(scene->Cells().size(), 2u);
        Platform::UITestInput::Tap(dynamic_cast<const Platform::Component*>(scene->Cells()[1])->GetNode());
        player.Player().Step(90);
        shoot(std::string(shot) + "_dialog.png");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
