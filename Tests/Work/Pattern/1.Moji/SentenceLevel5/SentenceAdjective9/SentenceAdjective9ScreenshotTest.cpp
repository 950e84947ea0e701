// The find-the-wrong-character work headless in its host at 1920 x 1080, its first task after the
// play-in. The frame is written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

TEST(SentenceAdjective9Screenshot, FirstTask) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    WorkTaskShot::FirstTask(*window, "sentence_adjective_9", 1, "sentence_wrong_character.png");
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
