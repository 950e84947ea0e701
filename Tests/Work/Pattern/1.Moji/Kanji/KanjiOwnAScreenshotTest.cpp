// Renders the verb works and category works 3 and 4 the study work 2, the select work 1 and the kanji word find headless in their host: each work's first task, and the screen once the work
// player has answered it right. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnAFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiWorkShots.h"

namespace MyProject {
namespace {

TEST(KanjiOwnAScreenshot, EachWorksFirstTaskAndItsRightAnswer) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    struct Shot {
        const char* workId;
        const char* name;
        WorkPlayerSupport::AnswerFinder finder;
    };
    // Shot while the right answer shows, before the task is answered.
    for (const Shot& shot : {Shot{"kanji_verb_2", "KanjiVerb2", KanjiOwnAFinders::VerbWordChoice()},
                             Shot{"kanji_verb_4", "KanjiVerb4", KanjiOwnAFinders::VerbReadingLine()},
                             Shot{"kanji_category_3", "KanjiCategory3", KanjiOwnAFinders::CategoryName()},
                             Shot{"kanji_category_4", "KanjiCategory4", KanjiOwnAFinders::CategoryWriting()},
                             Shot{"kanji_study_2", "KanjiStudy2", KanjiOwnAFinders::StudyWordChoice()},
                             Shot{"kanji_select_1", "KanjiSelect1", KanjiOwnAFinders::SelectPicture()},
                             Shot{"kanji_word_find_1", "KanjiWordFind1", KanjiOwnAFinders::WordFindTaps()}}) {
        SCOPED_TRACE(shot.workId);
        KanjiWorkShots::FirstTaskAndRight(*window, shots, shot.workId, shot.name, shot.finder, 20);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
