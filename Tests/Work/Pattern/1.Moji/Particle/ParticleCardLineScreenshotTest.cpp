// The particle card, handwriting and line works headless in their host at 1920 x 1080, the first task
// of a mission after its play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data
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

TEST(ParticleCardLineWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"particle_1", 1, "particle_cards_one.png"}, std::tuple{"particle_11", 10, "particle_cards_grid.png"},
                                         std::tuple{"particle_5", 1, "particle_write_one.png"}, std::tuple{"particle_15", 10, "particle_write_longer.png"},
                                         std::tuple{"particle_3", 1, "particle_lines_two.png"}, std::tuple{"particle_4", 1, "particle_line_one.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
