// Renders one kanji theme work of the second share per kind headless in its host: its first task, and
// the screen once the work player has answered it right. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCoreFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDayOfWeekFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiThemeBFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWorkShots.h"

namespace MyProject {
namespace {

// All the works run in one window and one test. Each entry pairs a work id with the finder that
// works out the right answer on its screen, so a new entry needs the finder that suits its kind.
// WrittenWord, for example, serves both kanji_school_4 and kanji_same_read_2.
TEST(KanjiThemeBScreenshot, OneWorkOfEachKindFirstTaskAndItsRightAnswer) {
    // The window is dereferenced for every work below, so the test stops at once when none could
    // be made.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    // Echo stays off for all the works and comes back on in the last statement. An ASSERT added in
    // this body between the two would return early and leave it off for the tests that follow.
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    const struct {
        const char* workId;
        WorkPlayerSupport::AnswerFinder finder;
    } works[] = {
        {"kanji_various_3", KanjiDayOfWeekFinders::Trace()},     {"kanji_various_12", KanjiCoreFinders::WordChoice()},
        {"kanji_various_4", KanjiThemeBFinders::RedKanjiReading()}, {"kanji_similar_11", KanjiThemeBFinders::SwappedKanji()},
        {"kanji_study_4", KanjiThemeBFinders::CircleKanji()},    {"kanji_school_4", KanjiThemeBFinders::WrittenWord()},
        {"kanji_animal_2", KanjiThemeBFinders::KanjiPicture()},  {"kanji_same_read_2", KanjiThemeBFinders::WrittenWord()},
        {"kanji_differ_1", KanjiThemeBFinders::FindAll()},       {"kanji_hide_1", KanjiThemeBFinders::FindAll()},
        {"kanji_add_2", KanjiThemeBFinders::FindAll()},          {"kanji_similar_12", KanjiCoreFinders::Write()},
        {"kanji_multi_3", KanjiCoreFinders::Write()},            {"kanji_similar_13", KanjiThemeBFinders::SwappedKanji()},
        {"kanji_read_review_1", KanjiThemeBFinders::ReadReview()}, {"kanji_various_1", KanjiDayOfWeekFinders::Trace()},
        {"kanji_various_8", KanjiThemeBFinders::Connect()},      {"kanji_read_4", KanjiThemeBFinders::Connect()},
    };
    for (const auto& work : works) {
        // Names the work in any failure reported from the helper, which all entries share.
        SCOPED_TRACE(work.workId);
        KanjiWorkShots::FirstTaskAndRight(*window, shots, work.workId, work.workId, work.finder, 20);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
