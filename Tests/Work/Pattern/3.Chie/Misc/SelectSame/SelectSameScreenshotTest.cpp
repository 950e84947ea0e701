// The same-pair boards headless in their host at 1920 x 1080, a small and a full board of each key (colour, shape,
// picture), a full board of each look and the sample-picture board, lines and cards after the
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

TEST(SelectSameWorksScreenshot, ASmallAndAFullBoardOfEachKeyAFullBoardOfEachLookAndTheSampleBoard) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"select_same_color_1", 1, "same_color_small.png"},
                                         std::tuple{"select_same_color_1", 10, "same_color_full.png"},
                                         std::tuple{"select_same_shape_1", 3, "same_shape_small.png"},
                                         std::tuple{"select_same_shape_1", 10, "same_shape_full.png"},
                                         std::tuple{"select_same_sprite_1", 1, "same_sprite_small.png"},
                                         std::tuple{"select_same_sprite_1", 10, "same_sprite_full.png"},
                                         std::tuple{"select_same_outline_1", 10, "same_outline_full.png"},
                                         std::tuple{"select_same_shadow_1", 10, "same_shadow_full.png"},
                                         std::tuple{"select_same_picture_1", 7, "same_picture.png"},
                                         std::tuple{"select_same_picture_2", 2, "same_picture_line.png"},
                                         std::tuple{"select_same_picture_3", 3, "same_picture_card.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
