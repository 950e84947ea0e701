// The picture-sentence and find-the-part works headless in their host at 1920 x 1080, one task each
// after its play-in. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be
// looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

TEST(SentencePictureScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"sentence_sprite_combine_1", 1, "sentence_sprite_combine_1.png"},
                                         std::tuple{"sentence_sprite_combine_2", 1, "sentence_sprite_combine_2.png"},
                                         std::tuple{"sentence_part_1", 1, "sentence_part_1.png"},
                                         std::tuple{"word_part_listen_1", 1, "word_part_listen_1.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
