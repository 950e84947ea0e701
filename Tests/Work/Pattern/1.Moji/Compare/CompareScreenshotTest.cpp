// The opposite-word and correct-hiragana works headless in their host at 1920 x 1080, the first task of a mission after
// its play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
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

TEST(CompareWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"compare_select_1", 6, "compare_select.png"}, std::tuple{"compare_fill_single_1", 6, "compare_fill_single.png"},
                                         std::tuple{"compare_fill_multiple_1", 6, "compare_fill_multiple.png"},
                                         std::tuple{"compare_draw_1", 6, "compare_draw.png"},
                                         std::tuple{"correct_hiragana_1", 6, "correct_hiragana_1.png"}, std::tuple{"correct_hiragana_2", 6, "correct_hiragana_2.png"},
                                         std::tuple{"correct_hiragana_3", 6, "correct_hiragana_3.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
