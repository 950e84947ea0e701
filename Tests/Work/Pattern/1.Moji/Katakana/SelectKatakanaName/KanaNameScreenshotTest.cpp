// The name works headless in their host at 1920 x 1080, one task each after its play-in. The frames are
// written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

// Nothing here compares pixels. The test checks that the window opens and leaves the judging of
// the frames to a person.
TEST(KanaNameWorksScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    // The window is dereferenced for every shot, so the test stops here without one. It stops
    // before the log echo is switched off, which leaves the echo as it was for later tests.
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    // Each entry holds the work id, the mission number and the file to write. The file names must
    // differ, or a later frame would replace an earlier one. The loop uses a single window, so the
    // works are shown one after another.
    for (auto [workId, mission, shot] : {std::tuple{"which_hiragana", 2, "which_hiragana.png"},
                                         std::tuple{"select_katakana_name_1", 3, "katakana_name_circle.png"},
                                         std::tuple{"select_katakana_name_2", 4, "katakana_name_picture.png"},
                                         std::tuple{"select_katakana_name_3", 3, "katakana_name_first.png"},
                                         std::tuple{"select_katakana_name_4", 2, "katakana_name_gap.png"},
                                         std::tuple{"select_katakana_name_5", 7, "katakana_name_line.png"},
                                         std::tuple{"select_katakana_name_6", 1, "katakana_name_build.png"},
                                         std::tuple{"select_katakana_name_7", 9, "katakana_name_write.png"},
                                         std::tuple{"select_incorrect_katakana_1", 2, "katakana_wrong_one.png"},
                                         std::tuple{"select_incorrect_katakana_2", 4, "katakana_wrong_two.png"},
                                         std::tuple{"select_incorrect_katakana_3", 7, "katakana_wrong_write.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
