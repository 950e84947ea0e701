// Renders the weekday kanji works headless in their host: each work's first task, and the screen after
// the work player has answered it right. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCoreFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDayOfWeekFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWorkShots.h"

namespace MyProject {
namespace {

// One headless window serves all the works in turn.
TEST(KanjiDayOfWeekScreenshot, EachWorksFirstTaskAndItsRightAnswer) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    // Log echo is off while the works run and goes back on after the loop. The window assertion
    // comes earlier, so a failure there returns with the echo untouched.
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    struct Work {
        int number;
        // Holds the function rather than a finished finder, so that each work gets a newly built
        // one.
        WorkPlayerSupport::AnswerFinder (*finder)();
    };
    // The number forms both the row id and the picture name: 14 gives "kanji_day_of_week_14" and
    // "KanjiDayOfWeek14". Works 1 to 5 use the weekday finders and 11 to 16 the kanji core ones,
    // so a number must stay paired with a finder that knows its controller.
    const Work works[] = {{1, &KanjiDayOfWeekFinders::Trace},  {2, &KanjiDayOfWeekFinders::Choice},         {3, &KanjiDayOfWeekFinders::Trace},
                          {4, &KanjiDayOfWeekFinders::Choice}, {5, &KanjiDayOfWeekFinders::Choice},         {14, &KanjiCoreFinders::DragIntoWords},
                          {15, &KanjiCoreFinders::ConnectReadings}, {11, &KanjiCoreFinders::Write},
                          {12, &KanjiCoreFinders::WordChoice},      {13, &KanjiCoreFinders::WordChoice},
                          {16, &KanjiCoreFinders::Write}};
    for (const auto& [number, makeFinder] : works) {
        SCOPED_TRACE(number);
        KanjiWorkShots::FirstTaskAndRight(*window, shots, "kanji_day_of_week_" + std::to_string(number), "KanjiDayOfWeek" + std::to_string(number),
                                          makeFinder(), 50);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
