// Test levels headless at 1920 x 1080: one level of each screen, its first question after its play-in
// and its result screen after a run with the second question wrong; the frames are written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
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
    for (auto [levelId, shot] : {std::tuple{"test_choice_level", "test_choice_level"},
                                     std::tuple{"word_particle_ga_ha_wo_ni_de_1", "word_particle_ga_ha_wo_ni_de_1"},
                                     std::tuple{"word_particle_ha_wa_o_wo_ehe_1", "word_particle_ha_wa_o_wo_ehe_1"},
                                     std::tuple{"word_particle_ga_ha_wo_ni_de_2", "word_particle_ga_ha_wo_ni_de_2"},
                                     std::tuple{"word_particle_ga_ha_wo_ni_de_3", "word_particle_ga_ha_wo_ni_de_3"},
                                     std::tuple{"word_particle_ga_ha_wo_ni_de_4", "word_particle_ga_ha_wo_ni_de_4"},
                                     std::tuple{"word_particle_ha_wa_o_wo_ehe_4", "word_particle_ha_wa_o_wo_ehe_4"},
                                     std::tuple{"word_particle_ga_ha_wo_ni_de_5", "word_particle_ga_ha_wo_ni_de_5"},
                                     std::tuple{"word_particle_ha_wa_o_wo_ehe_5", "word_particle_ha_wa_o_wo_ehe_5"}}) {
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
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
