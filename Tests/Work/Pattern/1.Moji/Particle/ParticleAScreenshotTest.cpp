// The particle sentence choice and fill choice works headless in their host at 1920 x 1080, one task
// each after its play-in (a mission whose sentences have one picture, one with two pictures or two
// lines). The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

TEST(ParticleAWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"particle_2", 1, "particle_choose.png"},
                                         std::tuple{"particle_12", 6, "particle_choose_longer.png"},
                                         std::tuple{"particle_13", 5, "particle_fill.png"},
                                         std::tuple{"particle_13", 2, "particle_fill_2.png"},
                                         std::tuple{"particle_13", 3, "particle_fill_3.png"},
                                         std::tuple{"particle_13", 4, "particle_fill_4.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
