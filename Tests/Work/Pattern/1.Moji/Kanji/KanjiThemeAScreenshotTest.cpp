// Renders one work of each theme kind of the first share (and weather 2 on kanji core 13) headless in
// its host: its first task, and the screen once the work player has answered it right.
// MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDayOfWeekFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiThemeAFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiThemeBFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWorkShots.h"

namespace MyProject {
namespace {

TEST(KanjiThemeAScreenshot, OneWorkOfEachThemeKindFirstTaskAndRightAnswer) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    struct Shot {
        const char* workId;
        const char* name;
        WorkPlayerSupport::AnswerFinder (*finder)();
    };
    const std::vector<Shot> works{
        {"kanji_weather_1", "KanjiTraceInWord", &KanjiDayOfWeekFinders::Trace},
        {"kanji_weather_4", "KanjiThemeWords5", &KanjiThemeAFinders::ConnectWords},
        {"kanji_weather_5", "KanjiThemeWords3", &KanjiThemeAFinders::ConnectWords},
        {"kanji_nature_4", "KanjiThemeSpell", &KanjiThemeAFinders::SpellReading},
        {"kanji_various_9", "KanjiThemePicture", &KanjiThemeBFinders::KanjiPicture},
        {"kanji_draw_square_1", "KanjiDrawSquare", &KanjiThemeAFinders::ColourKanjiSquares},
        {"kanji_weather_2", "KanjiCore13Weather", &KanjiThemeBFinders::RedKanjiReading},
    };
    for (const Shot& shot : works) {
        SCOPED_TRACE(shot.workId);
        KanjiWorkShots::FirstTaskAndRight(*window, shots, shot.workId, shot.name, shot.finder(), 20);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
