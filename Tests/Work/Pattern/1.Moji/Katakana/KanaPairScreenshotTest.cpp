// The same-reading kana works headless in their host at 1920 x 1080, one task of each screen after its
// play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

TEST(KanaPairWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"select_katakana", 1, "pair_select_katakana.png"},
                                         std::tuple{"select_pair_hiragana_1", 2, "pair_drag_hiragana.png"},
                                         std::tuple{"select_pair_katakana_2", 1, "pair_cards_katakana.png"},
                                         std::tuple{"select_pair_hiragana_2", 8, "pair_cards_hiragana.png"},
                                         std::tuple{"select_pair_katakana_3", 3, "pair_choice_katakana.png"},
                                         std::tuple{"select_pair_hiragana_4", 2, "pair_name_line.png"},
                                         std::tuple{"select_pair_hiragana_5", 4, "pair_write_hiragana.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
