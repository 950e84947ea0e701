// The small kana, different-kana and same-hiragana works headless in their host at 1920 x 1080, one
// task each after its play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

TEST(KanaSmallWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"small_character_select_1", 4, "small_gap.png"},
                                         std::tuple{"small_character_select_katakana_2", 2, "small_lines_katakana.png"},
                                         std::tuple{"small_character_trace_1", 1, "small_trace.png"},
                                         std::tuple{"small_character_trace_1", 7, "small_trace_button.png"},
                                         std::tuple{"spot_the_difference_character", 6, "spot_hiragana_twelve.png"},
                                         std::tuple{"spot_the_difference_character", 8, "spot_katakana_six.png"},
                                         std::tuple{"select_same_hiragana_1", 1, "same_cards_hint.png"},
                                         std::tuple{"select_same_hiragana_1", 10, "same_cards_nine.png"},
                                         std::tuple{"select_same_hiragana_2", 6, "same_lines_two.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
