// The any-hiragana and any-number works headless in their host at 1920 x 1080, the first task of a
// mission each after its play-in: the tap screen with many items, the drag screen with pictures and
// numerals. The frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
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

TEST(SelectAnyCharacterScreenshot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"select_any_hiragana_1", 10, "any_hiragana_taps.png"},
                                         std::tuple{"select_any_hiragana_2", 9, "any_hiragana_cards.png"},
                                         std::tuple{"select_any_number_1", 7, "any_number_taps.png"},
                                         std::tuple{"select_any_number_2", 10, "any_number_cards.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
