// Renders the kanji works that read, pick or mend kanji in words headless in their host: each work's
// first task, and the screen once the work player has answered it right. MYPROJECT_WORK_SHOTS=<folder>
// keeps the pictures.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnBFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWorkShots.h"

namespace MyProject {
namespace {

TEST(KanjiOwnBScreenshot, EachWorksFirstTaskAndItsRightAnswer) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    struct Shot {
        const char* workId;
        const char* name;
        WorkPlayerSupport::AnswerFinder finder;
        int rightFrames;  // shot while the answer shows, before the task is answered
    };
    const std::vector<Shot> works{
        {"kanji_same_read_13", "KanjiSameRead13", KanjiOwnBFinders::SharedReading(), 20},
        {"kanji_multi_1", "KanjiMulti1", KanjiOwnBFinders::KanjiIntoWord(), 40},
        {"kanji_mistake_2", "KanjiMistake2", KanjiOwnBFinders::WrongKanjiTapped(), 90},
        {"kanji_mistake_3", "KanjiMistake3", KanjiOwnBFinders::RightKanjiWritten(), 90},
        {"kanji_okurigana_1", "KanjiOkurigana1", KanjiOwnBFinders::RightOkurigana(), 40},
        {"kanji_okurigana_2", "KanjiOkurigana2", KanjiOwnBFinders::RightOkurigana(), 40},
        {"kanji_match_read_2", "KanjiMatchRead2", KanjiOwnBFinders::KanjiForReading(), 40},
        {"kanji_reverse_1", "KanjiReverse1", KanjiOwnBFinders::MirrorKanjiTapped(), 150},
        {"kanji_reverse_2", "KanjiReverse2", KanjiOwnBFinders::MirrorKanjiWritten(), 150},
    };
    for (const Shot& shot : works) {
        SCOPED_TRACE(shot.workId);
        KanjiWorkShots::FirstTaskAndRight(*window, shots, shot.workId, shot.name, shot.finder, shot.rightFrames);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
