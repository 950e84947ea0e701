// Test levels headless at 1920 x 1080: one level of each screen, its first question after its play-in
// and its result screen after a run with the second question wrong; the frames are written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <tuple>
#include <gtest/gtest.h>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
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
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillResultTap.h"

namespace MyProject {
namespace {

TEST(LevelShots, TheFirstQuestionAndTheResultScreenOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    auto shoot = [&](const std::string& name) {
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    };
    // A level of each kana fill, long-vowel and wrong-character screen, and its result dialog where its cells open one.
    for (auto [levelId, shot, dialog] : {std::tuple{"test_choice_level", "test_choice_level", false}, std::tuple{"character_fill_1", "character_fill_1", true},
                                         std::tuple{"character_fill_2", "character_fill_2", true}, std::tuple{"character_fill_3", "character_fill_3", true},
                                         std::tuple{"character_fill_4", "character_fill_4", true}, std::tuple{"character_fill_5", "character_fill_5", true},
                                         std::tuple{"character_long_vowel_1", "character_long_vowel_1", true},
                                         std::tuple{"character_long_vowel_2", "character_long_vowel_2", true},
                                         std::tuple{"character_long_vowel_3", "character_long_vowel_3", true},
                                         std::tuple{"character_long_vowel_4", "character_long_vowel_4", true},
                                         std::tuple{"character_incorrect_1", "character_incorrect_1", false},
                                         std::tuple{"character_incorrect_2", "character_incorrect_2", false},
                                         std::tuple{"character_incorrect_3", "character_incorrect_3", false},
                                         std::tuple{"character_incorrect_4", "character_incorrect_4", false},
                                         std::tuple{"word_compare_1", "word_compare_1", false},
                                         std::tuple{"word_compare_2", "word_compare_2", false},
                                         std::tuple{"word_compare_5", "word_compare_5", false},
                                         std::tuple{"word_onomatopoeia_1", "word_onomatopoeia_1", false},
                                         std::tuple{"word_onomatopoeia_2", "word_onomatopoeia_2", false},
                                         std::tuple{"word_onomatopoeia_4", "word_onomatopoeia_4", false},
                                         std::tuple{"word_onomatopoeia_5", "word_onomatopoeia_5", false}}) {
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
        if (!dialog) continue;
        const CharacterFillResultTap::Opened opened = CharacterFillResultTap::OpenCell(player, 1);
        ASSERT_NE(opened.dialog, nullptr);
        shoot(std::string(shot) + "_dialog.png");
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
