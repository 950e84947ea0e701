// The katakana selection works headless in their host at 1920 x 1080, one task each after its
// play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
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

TEST(KanaKataWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"select_any_katakana_1", 1, "katakana_one.png"},
                                         std::tuple{"review_katakana_1", 1, "katakana_review.png"},
                                         std::tuple{"select_any_katakana_2", 2, "katakana_named_picture.png"},
                                         std::tuple{"select_any_katakana_3", 1, "katakana_name_card.png"},
                                         std::tuple{"similar_character_select_1", 3, "similar_circle.png"},
                                         std::tuple{"similar_character_select_2", 2, "similar_line.png"},
                                         std::tuple{"similar_character_select_3", 4, "similar_gap.png"},
                                         std::tuple{"similar_character_select_4", 1, "similar_name_card.png"},
                                         std::tuple{"similar_character_draw", 2, "similar_write.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
