// Renders the kanji theme works with screens of their own headless in their host: each work's first
// task, and the screen once the work player has answered it right. MYPROJECT_WORK_SHOTS=<folder>
// keeps the pictures.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnCFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWorkShots.h"

namespace MyProject {
namespace {

TEST(KanjiOwnCScreenshot, EachWorksFirstTaskAndItsRightAnswer) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    struct Shot {
        const char* workId;
        const char* name;
        WorkPlayerSupport::AnswerFinder finder;
        int rightFrames;
    };
    const Shot shotList[] = {
        // Shot while the reading pops in over the red kanji.
        {"kanji_body_4", "KanjiBody4", KanjiOwnCFinders::ReadingChoice(), 30},
        {"kanji_human_4", "KanjiHuman4", KanjiOwnCFinders::ReadingChoice(), 30},
        // Shot while the filled word is read.
        {"kanji_school_2", "KanjiSchool2", KanjiOwnCFinders::FillGaps(), 40},
        {"kanji_color_2", "KanjiColor2", KanjiOwnCFinders::FillGaps(), 40},
        // Shot while the first word is read.
        {"kanji_any_2", "KanjiAny2", KanjiOwnCFinders::EveryKanji(), 90},
        // Shot while the word is read.
        {"kanji_any_1", "KanjiAny1", KanjiOwnCFinders::WrittenWithKanji(), 90},
        // Shot while the kanji stands red with its reading.
        {"kanji_any_11", "KanjiAny11", KanjiOwnCFinders::WriteWordKanji(), 30},
        // Shot with both lines joined.
        {"kanji_human_2", "KanjiHuman2", KanjiOwnCFinders::PictureToWord(), 30},
    };
    for (const Shot& shot : shotList) {
        SCOPED_TRACE(shot.workId);
        KanjiWorkShots::FirstTaskAndRight(*window, shots, shot.workId, shot.name, shot.finder, shot.rightFrames);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
