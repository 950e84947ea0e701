// The odd-one-out works headless in their host at 1920 x 1080, one task of each after its play-in, and
// the core on its own template. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data
// folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

TEST(SelectDifferentWorksScreenshot, OneTaskOfEachWork) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"select_different_color_1", 3, "select_different_color_1.png"},
                                         std::tuple{"select_different_shape_1", 10, "select_different_shape_1.png"},
                                         std::tuple{"select_different_sprite_1", 8, "select_different_sprite_1.png"},
                                         std::tuple{"select_different_outline_1", 4, "select_different_outline_1.png"},
                                         std::tuple{"select_different_shadow_1", 6, "select_different_shadow_1.png"},
                                         std::tuple{"select_different_picture_1", 9, "select_different_picture_1.png"},
                                         std::tuple{"select_different_type_1", 8, "select_different_type_1.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
