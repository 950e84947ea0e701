// The reading and listening question works and the story works headless in their host at 1920 x 1080,
// one task each after its play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data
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

TEST(QuestionStoryWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"question_1", 1, "question_read.png"}, std::tuple{"question_1", 4, "question_read_2.png"},
                                         std::tuple{"question_listen_1", 8, "question_listen.png"},
                                         std::tuple{"pass_time_6", 1, "pass_time_next.png"}, std::tuple{"pass_time_5", 2, "pass_time_two.png"},
                                         std::tuple{"pass_time_2", 3, "pass_time_row.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
