// The descriptive-word crosswords: the rows' derived fields, the checks at load, the shipped crosswords,
// and both works on their shipped templates handing the crossword and the title of its word class to
// their core.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Sentence/ExpectRefusal.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore1Controller.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore2Controller.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordData.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Master/Generated/Scripts/Runtime/WorkSentenceCrossword1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Scripts/Common/SentenceCrosswordTask.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Scripts/SentenceCrossword1/SentenceCrossword1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Scripts/SentenceCrossword2/SentenceCrossword2Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Row = WorkSentenceCrossword1PatternMaster;

// "たべる" across and "のる" down, crossing at る.
Row Crossword(int id, const char* table, int emptyIndex, const char* type = "VERB", const char* incorrect = "ぬへゆ") {
    // The letters stay fixed at たべる, のる and る whatever table and index are passed, so a caller can
    // hand in a grid or index that disagrees with them and test the checks on just that.
    return Row(id, "ugokino_kotoba", "taberu", "ugokino_kotoba", "noru", "たべる", "のる", "る", table, emptyIndex, 1, type, incorrect);
}

// An unknown class and an untitled class fail at different moments: "NOUN" throws while the row is
// being built, whereas "NONE" builds a valid row and throws only when its title case is asked for.
TEST(SentenceCrossword, TheRowDerivesItsPicturesWordClassAndCardsAndRefusesAnUnknownClass) {
    const Row row = Crossword(1, "　　の\nたべる", 5, "ADJECTIVE", "ぬへ");
    EXPECT_EQ(row.SpritePaths(), (std::vector<std::string>{"Sprites/ugokino_kotoba/taberu.png", "Sprites/ugokino_kotoba/noru.png"}));
    EXPECT_EQ(row.WordType(), WordType::ADJECTIVE);
    EXPECT_EQ(row.IncorrectHiraganas(), (std::vector<std::string>{"ぬ", "へ"}));
    EXPECT_STREQ(SentenceCrossword::TitleCase(Crossword(2, "　　の\nたべる", 5, "VERB")), "verb");
    EXPECT_THROW(Crossword(3, "　　の\nたべる", 5, "NOUN"), std::exception);
    EXPECT_THROW(SentenceCrossword::TitleCase(Crossword(4, "　　の\nたべる", 5, "NONE")), Platform::ArgumentOutOfRangeException);
}

TEST(SentenceCrossword, ATaskWhoseCrosswordHasNoEmptyCharacterOrTooFewCardsIsRefusedNamingIt) {
    // The grid is three wide and two high, so cells run from 0 to 5 and the crossing る is 5, the
    // last cell of the second line. Crossword 2 points at a full-width space, crossword 3 past the
    // end. Crossword 4 lists る itself among its wrong cards, which leaves only ぬ.
    const SentenceCrossword::PatternTable patterns(std::vector<Row>{
        Crossword(1, "　　の\nたべる", 5), Crossword(2, "　　の\nたべる", 0), Crossword(3, "　　の\nたべる", 9),
        Crossword(4, "　　の\nたべる", 5, "VERB", "るぬ")});
    // A null message marks a task that must pass. Crossword 4 appears both ways: it passes while
    // cards are not needed and is refused once they are, so the card check must stay tied to the
    // flag.
    struct Case {
        std::vector<int> ids;
        bool needsCards;
        const char* message;
    } cases[] = {
        {{1, 4}, false, nullptr},
        {{1}, true, nullptr},
        {{}, false, "tasks task 1: no crossword"},
        {{1, 7}, false, "no crossword 7 in patterns"},
        {{2}, false, "crossword 2: the empty index 0 names no character"},
        {{3}, false, "crossword 3: the empty index 9 names no character"},
        {{4}, true, "crossword 4: fewer than two wrong hiragana other than \"る\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        // The table holds a single task with id 1, which is where "task 1" in the empty-list
        // message comes from.
        const SentenceCrossword::TaskTable tasks(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(1, c.ids)});
        SentenceBuildTest::ExpectRefusal([&] { SentenceCrossword::ValidateTasks(tasks, "tasks", patterns, "patterns", c.needsCards); }, c.message);
    }
}

TEST(SentenceCrossword, EveryShippedCrosswordCrossesItsTwoWordsAtTheEmptyCellAndEachMissionKeepsOneWordClass) {
    KanaCoreBoard board;
    for (const char* work : {"sentence_crossword_1", "sentence_crossword_2"}) {
        SCOPED_TRACE(work);
        const TestSupport::ShippedWorkRow shipped(std::string(work) + "_1");
        // The table paths are read from the work's own shipped row, so a row that points to the
        // wrong table fails here too.
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(shipped.Row().TablePath("tasks"));
        const auto patterns = Row::LoadTableObject(shipped.Row().TablePath("patterns"));
        // Cards are demanded of both works, so each crossword drawn by either one must have at
        // least two usable wrong hiragana.
        EXPECT_NO_THROW(SentenceCrossword::ValidateTasks(*tasks, "tasks", *patterns, "patterns", true));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, tasks->All());
        for (const WorkTaskPatternMaster& task : *tasks) {
            EXPECT_GE(task.PatternIds().size(), 5u);
            // NONE stands for "no row seen yet": the first crossword of the task sets the class
            // and the later ones are compared with it.
            WordType type = WordType::NONE;
            for (int id : task.PatternIds()) {
                // The pointer refers to a row inside the loaded table, so the table has to outlive
                // it.
                const Row* row = nullptr;
                for (const Row& r : *patterns)
                    if (r.PatternId() == id) row = &r;
                // A fatal assertion is needed because the next lines dereference the row.
                ASSERT_NE(row, nullptr);
                if (type == WordType::NONE) type = row->WordType();
                EXPECT_EQ(row->WordType(), type) << "task " << task.TaskId() << " mixes word classes";
            }
        }
    }
    const auto patterns = Row::LoadTableObject("Master/work_sentence_crossword_1_pattern");
    for (const Row& row : *patterns) {
        SCOPED_TRACE(row.Word1() + " / " + row.Word2());
        const CrosswordData grid(row.EmptyIndex(), row.Table(), false);
        // The grid takes its character from the table text and the index, while the row stores its
        // own copy, so this catches an index moved without the letter or the reverse.
        EXPECT_EQ(grid.CorrectCharacter(), row.CorrectCharacter());
        // The across word stands in the empty cell's row, the down word in its column.
        const int column = row.EmptyIndex() % grid.Width(), line = row.EmptyIndex() / grid.Width();
        std::string across, down;
        for (int x = 0; x < grid.Width(); ++x) {
            // Cells are stored line by line, so a position is line * width + x.
            const std::string& cell = grid.Texts()[static_cast<size_t>(line * grid.Width() + x)];
            if (!CrosswordData::IsHole(cell)) across += cell;
        }
        for (int y = 0; y < grid.Height(); ++y) {
            const std::string& cell = grid.Texts()[static_cast<size_t>(y * grid.Width() + column)];
            if (!CrosswordData::IsHole(cell)) down += cell;
        }
        // Holes are skipped rather than ending the word, so a stray letter anywhere in this line
        // or column joins the text and breaks the equality.
        EXPECT_EQ(across, row.Word1());
        EXPECT_EQ(down, row.Word2());
        // A wrong card equal to the missing letter would make two cards right.
        for (const std::string& wrong : row.IncorrectHiraganas()) EXPECT_NE(wrong, row.CorrectCharacter());
    }
}

// Both controllers fit this one body because each has SetupAsync and an m_coreController whose
// core offers CorrectCharacter and Panels. The function returns void because the fatal assertions
// in it require that, and such a failure leaves only this function.
template <class Controller>
void ExpectTheTaskGoesToTheCoreWithItsClassTitle(const char* rowId, const char* templatePath) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(rowId);
    // The table is kept for the whole function because the row pointers below refer into it.
    const auto patterns = Row::LoadTableObject(shipped.Row().TablePath("patterns"));
    // Task 1 draws verb crosswords, task 6 (mission 2) adjective ones.
    for (int taskId : {1, 6}) {
        SCOPED_TRACE(taskId);
        auto* controller = board.Place<Controller>(templatePath);
        // Setup has to finish before the core is read.
        board.Await(controller->SetupAsync(shipped.Attach(board.SetupData(taskId))));
        auto* core = controller->m_coreController.Get();
        ASSERT_NE(core, nullptr);
        // The drawn row is looked up by the core's missing letter. Rows may share a letter, so a
        // match shows that the letter comes from the shipped table, not which row was drawn.
        const Row* drawn = nullptr;
        for (const Row& row : *patterns)
            if (row.CorrectCharacter() == core->CorrectCharacter()) drawn = &row;
        ASSERT_NE(drawn, nullptr) << core->CorrectCharacter();
        const char* titleCase = taskId == 1 ? "verb" : "adjective";
        EXPECT_EQ(board.host->title.text, shipped.Title({}, titleCase).text);
        // The voices are compared with the row's own list, so the same line serves a title with
        // voices and one without.
        EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}, titleCase).voices);
        EXPECT_FALSE(core->Panels().empty());
    }
}

TEST(SentenceCrossword1, TheDragCoreGetsTheCrosswordAndTheTitleNamesItsWordClass) {
    ExpectTheTaskGoesToTheCoreWithItsClassTitle<SentenceCrossword::SentenceCrossword1::SentenceCrossword1Controller>(
        "sentence_crossword_1_1", "Work/SentenceLevel5/SentenceCrossword1");
}

TEST(SentenceCrossword2, TheHandwritingCoreGetsTheCrosswordAndTheTitleHasNoVoice) {
    ExpectTheTaskGoesToTheCoreWithItsClassTitle<SentenceCrossword::SentenceCrossword2::SentenceCrossword2Controller>(
        "sentence_crossword_2_1", "Work/SentenceLevel5/SentenceCrossword2");
}

}  // namespace
}  // namespace MyProject
