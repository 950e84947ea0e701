// The four crossword works headless in their host at 1920 x 1080, one task each after its play-in: a
// hiragana and a katakana drag task with a tall grid, a written kana and both kanji works. The frames
// are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Render/Window.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Common/WorkTaskShot.h"

namespace MyProject {
namespace {

TEST(CrosswordScreenshot, OneTaskOfEachWork) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, shot] : {std::tuple{"crossword_1", 1, "crossword_drag_hiragana.png"},
                                         std::tuple{"crossword_1", 10, "crossword_drag_katakana_tall.png"},
                                         std::tuple{"crossword_2", 3, "crossword_write_hiragana.png"},
                                         std::tuple{"crossword_2", 1, "crossword_write_small.png"},
                                         std::tuple{"kanji_crossword_1", 6, "crossword_drag_kanji.png"},
                                         std::tuple{"kanji_crossword_2", 1, "crossword_write_kanji.png"}})
        WorkTaskShot::FirstTask(*window, workId, mission, shot);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
