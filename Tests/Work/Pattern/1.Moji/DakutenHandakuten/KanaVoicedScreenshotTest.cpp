// The voiced-mark, wrong-kana and fill-hiragana works headless in their host at 1920 x 1080, one task
// each after its play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder)
// to be looked at.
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

TEST(KanaVoicedWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"dakuten_handakuten_select_1", 9, "voiced_buttons.png"},
                                         std::tuple{"dakuten_handakuten_select_2", 3, "voiced_gap.png"},
                                         std::tuple{"dakuten_handakuten_select_3", 3, "voiced_lines.png"},
                                         std::tuple{"hiragana_incorrect_1", 2, "wrong_kana_one.png"},
                                         std::tuple{"hiragana_incorrect_2", 4, "wrong_kana_two.png"},
                                         std::tuple{"fill_hiragana_1", 8, "fill_hiragana.png"},
                                         std::tuple{"dakuten_handakuten_trace_1", 3, "voiced_trace.png"},
                                         std::tuple{"dakuten_handakuten_trace_sample_1", 5, "voiced_trace_model.png"},
                                         std::tuple{"dakuten_handakuten_draw_sample_1", 2, "voiced_write_model.png"},
                                         std::tuple{"dakuten_handakuten_draw_1", 3, "voiced_write_gap.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
