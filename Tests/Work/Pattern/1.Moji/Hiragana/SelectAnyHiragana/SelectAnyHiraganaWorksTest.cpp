// The any-hiragana works on their shipped templates: the tap work's play (misses on a picture and a
// numeral, a found hiragana tapped again, one answer at the last), the drag work's hand on task 2,
// the titles by case, the rows' counts and hiragana, the rows refused at load and the shipped rows
// against their rules.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaAnyMaster/Master/Generated/Scripts/Runtime/KanaAnyMasters.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacter1CoreController.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacter2CoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectAnyHiragana/SelectAnyHiraganaController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using SelectAnyHiragana::SelectAnyHiraganaController;
using Row = WorkCharacterSelectAnyHiragana1Master;

// Ties a task's template to the pattern whose shipped row gives its titles and table path, and to
// the work id under which its missions are listed.
struct Work {
    const char* templatePath;
    const char* patternId;
    const char* workId;
};
constexpr Work kTap{"Work/SelectAnyHiragana1", "select_any_hiragana_1_1", "select_any_hiragana_1"};
constexpr Work kDrag{"Work/SelectAnyHiragana2", "select_any_hiragana_2_1", "select_any_hiragana_2"};

// Takes the rows by value and moves them into a shared const table, the form SetMasterTable
// expects, so one table can serve several tasks in a row.
std::shared_ptr<const SelectAnyHiraganaController::Table> Table(std::vector<Row> rows) {
    return std::make_shared<const SelectAnyHiraganaController::Table>(std::move(rows));
}
// A table of a single row. Its taskId has to equal the id given to PlaceTask, which is why both
// default to 1. The two count lists hold alternatives: {2, 3} with {5, 6} lets a task ask for 2 or
// 3 hiragana among 5 or 6 items.
std::shared_ptr<const SelectAnyHiraganaController::Table> OneTask(std::vector<int> correct, std::vector<int> total, const char* hiraganas,
                                                                 bool useNumber, int taskId = 1) {
    return Table({Row(taskId, std::move(correct), std::move(total), hiraganas, useNumber)});
}

// The table goes in before SetupAsync, since setup draws the task from it. The titles still come
// from the shipped row, so a test can choose its own counts and hiragana and yet check the real
// title texts and voices.
SelectAnyHiraganaController* PlaceTask(KanaCoreBoard& board, const Work& work, const TestSupport::ShippedWorkRow& shipped,
                                   std::shared_ptr<const SelectAnyHiraganaController::Table> table, int taskId = 1) {
    auto* controller = board.Place<SelectAnyHiraganaController>(work.templatePath);
    controller->SetMasterTable(std::move(table));
    board.Await(controller->SetupAsync(shipped.Attach(board.SetupData(taskId))));
    return controller;
}

// Looks the core up through the board's current task. Fetch it again after another PlaceTask: a
// pointer from before belongs to the task placed earlier.
SelectAnyCharacter1CoreController* TapCore(KanaCoreBoard& board) { return board.task->GetComponentInChildren<SelectAnyCharacter1CoreController>(); }
SelectAnyCharacter2CoreController* DragCore(KanaCoreBoard& board) { return board.task->GetComponentInChildren<SelectAnyCharacter2CoreController>(); }

TEST(SelectAnyHiragana1, APictureAndANumeralAreMissesAFoundHiraganaTappedAgainChangesNothingAndTheLastGivesOneAnswer) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kTap.patternId);
    // Two hiragana among six items with numerals: drawn until both a picture and a numeral show.
    SelectAnyCharacter1CoreController* core = nullptr;
    // Four of the six items are wrong ones, and a draw may make them all pictures or all numerals.
    // Such a draw is thrown away and the task placed anew. After 60 draws the loop gives up, and
    // the two asserts below report it before front() is called on an empty list.
    for (int draw = 0; draw < 60; ++draw) {
        PlaceTask(board, kTap, shipped, OneTask({2}, {6}, "あい", true));
        core = TapCore(board);
        if (!core->SpriteButtons().empty() && !core->NumberButtons().empty()) break;
    }
    ASSERT_FALSE(core->SpriteButtons().empty());
    ASSERT_FALSE(core->NumberButtons().empty());
    auto tap = [&](const Platform::Component* button) { board.TapNode(button->GetNode()); };

    // The host's stop count runs on through the placing of tasks, so the test compares growth from
    // here and not a fixed number.
    const int stopsBefore = board.host->stops;
    tap(core->SpriteButtons().front());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "a picture is one miss";
    tap(core->NumberButtons().front());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "a numeral is one miss";
    EXPECT_GT(board.host->stops, stopsBefore) << "the numeral's voice stops the title's";

    // Both hiragana are still to find at this point, as indices 0 and 1. Finding button 0 takes
    // its index out and leaves {1}; the two misses before it took nothing out.
    tap(core->CharacterButtons()[0]);
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(core->ToFind().Indices(), std::vector<int>{1});
    tap(core->CharacterButtons()[0]);
    ASSERT_TRUE(board.UntilFree());
    // Steps on past the tap so that an answer arriving late would be in the list before it is
    // compared.
    board.engine.Step(90);
    EXPECT_EQ(core->ToFind().Indices(), std::vector<int>{1}) << "a second tap changes nothing";
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "no answer, one hiragana is still to find";

    tap(core->CharacterButtons()[1]);
    EXPECT_TRUE(TapBlocker::IsBlock()) << "the last one holds taps through the correct delay";
    // Still inside the correct delay: the two entries are the earlier misses. UntilAnswers(3) then
    // waits for the third, and the 120 frames after it would bring out a second answer if the last
    // tap gave one.
    board.engine.Step(45);
    EXPECT_EQ(board.host->answers.size(), 2u) << "the answer waits out the correct delay";
    ASSERT_TRUE(board.UntilAnswers(3));
    ASSERT_TRUE(board.UntilFree());
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true})) << "one Answer()";
}

TEST(SelectAnyHiragana2, TaskTwoShowsTheHandFromTheFirstHiraganaCardAndNoOtherTaskDoes) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kDrag.patternId);
    // Task 2 is tried between its neighbours on otherwise equal rows, so the hand can depend on
    // nothing but the task id. The id is passed twice, once for the row and once for the setup
    // data, and the two must agree.
    for (int taskId : {1, 2, 3}) {
        PlaceTask(board, kDrag, shipped, OneTask({2}, {5}, "かきくけこ", true, taskId), taskId);
        EXPECT_EQ(DragCore(board)->Tutorial()->IsPlaying(), taskId == 2) << "task " << taskId;
    }
    // The shipped second task shows it too.
    auto* controller = board.Place<SelectAnyHiraganaController>(kDrag.templatePath);
    // No SetMasterTable here: setup runs on the table the shipped row names.
    board.Await(controller->SetupAsync(shipped.Attach(board.SetupData(2))));
    EXPECT_TRUE(DragCore(board)->Tutorial()->IsPlaying());
}

TEST(SelectAnyHiragana, TheTitleOfOneOrAllComesFromTheRowWithItsVoiceAndTheCountsFromTheTaskRow) {
    KanaCoreBoard board;
    for (const Work& work : {kTap, kDrag}) {
        const TestSupport::ShippedWorkRow shipped(work.patternId);
        // If the two cases shared a text or voice, the comparisons in the loop below would pass
        // even with the wrong case chosen.
        EXPECT_NE(shipped.Title({}, "all").text, shipped.Title({}, "one").text) << work.patternId;
        EXPECT_NE(shipped.Title({}, "all").voices, shipped.Title({}, "one").voices) << work.patternId;
        struct Case { std::vector<int> correct; std::vector<int> total; };
        // The first case has one possible outcome and the second has two for either count, so both
        // title cases come up: 1 gives "one", 2 and 3 give "all".
        for (const Case& c : {Case{{1}, {3}}, Case{{2, 3}, {5, 6}}}) {
            std::set<int> corrects, totals;
            // The counts are drawn at random. Sixteen tasks give both values of a two-value list
            // ample chance to appear, which the set comparisons below require.
            for (int draw = 0; draw < 16; ++draw) {
                PlaceTask(board, work, shipped, OneTask(c.correct, c.total, "さしすせそ", false));
                // Compares pointers, not text. That holds because the loop's copies of kTap and
                // kDrag carry the very pointers of the constants; a Work built elsewhere from an
                // equal string might not match.
                const int correct = work.templatePath == kTap.templatePath ? static_cast<int>(TapCore(board)->Characters().size())
                                                                           : static_cast<int>(DragCore(board)->Characters().size());
                // The tap screen keeps hiragana and pictures in separate lists, so the total is
                // their sum. Numerals are switched off in this row and need no third term. The
                // drag screen has all its items in Cards.
                const int total = work.templatePath == kTap.templatePath
                                      ? static_cast<int>(TapCore(board)->CharacterButtons().size() + TapCore(board)->SpriteButtons().size())
                                      : static_cast<int>(DragCore(board)->Cards().size());
                const std::string titleCase = SelectAnyHiraganaController::TitleCase(correct);
                EXPECT_EQ(titleCase, correct > 1 ? "all" : "one");
                EXPECT_EQ(board.host->title.text, shipped.Title({}, titleCase).text) << work.patternId;
                EXPECT_EQ(board.host->title.voiceFileNames, shipped.Title({}, titleCase).voices) << work.patternId;
                EXPECT_FALSE(board.host->title.voiceFileNames.empty()) << work.patternId;
                corrects.insert(correct);
                totals.insert(total);
            }
            // Equality of the sets checks both ways: no count came that the row does not list, and
            // no listed count failed to come.
            EXPECT_EQ(corrects, std::set<int>(c.correct.begin(), c.correct.end())) << work.patternId;
            EXPECT_EQ(totals, std::set<int>(c.total.begin(), c.total.end())) << work.patternId;
        }
    }
}

TEST(SelectAnyHiragana, ARowWithoutNumeralsShowsOnlyPicturesAndTheTasksOfAPlayRepeatNoHiraganaUntilTheRowIsUsedUp) {
    const TestSupport::ShippedWorkRow shipped(kTap.patternId);
    {
        // This board ends with the block, so the tasks drawn here are over before the play below
        // starts on a board of its own.
        KanaCoreBoard board;
        // Twelve tasks of one hiragana outrun the row's five, so this also shows that setup goes
        // on once the row is used up.
        for (int draw = 0; draw < 12; ++draw) {
            PlaceTask(board, kTap, shipped, OneTask({1}, {6}, "たちつてと", false));
            EXPECT_TRUE(TapCore(board)->NumberButtons().empty());
            // Six items less the one hiragana leave five, all pictures.
            EXPECT_EQ(TapCore(board)->SpriteButtons().size(), 5u);
        }
    }
    // Three tasks of two hiragana from a row of six, in one work scene: every hiragana once.
    KanaCoreBoard play;
    std::vector<std::string> seen;
    // One table and one task id serve all three tasks, so they draw from the same row, and 3 tasks
    // of 2 use up its 6 hiragana exactly.
    const auto table = OneTask({2}, {3}, "なにぬねのは", false);
    for (int task = 0; task < 3; ++task) {
        PlaceTask(play, kTap, shipped, table);
        for (const std::string& hiragana : TapCore(play)->Characters()) seen.push_back(hiragana);
    }
    std::vector<std::string> row = MasterText::Characters("なにぬねのは");
    // The order of the draws is random, so both lists are sorted first. A repeated hiragana would
    // push another one out and the lists would differ.
    std::sort(seen.begin(), seen.end());
    std::sort(row.begin(), row.end());
    EXPECT_EQ(seen, row);
}

TEST(SelectAnyHiragana, ARowWithoutCountsOrWithTooFewOrWrongHiraganaOrCountsTheScreenCannotHoldIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    // Validate takes a core because the limit on items belongs to the screen; the core is placed
    // without any task being set up on it.
    auto* tap = board.Place<SelectAnyCharacter1CoreController>("Work/Common/SelectAnyCharacterCore/SelectAnyCharacter1Core");
    struct Case { std::vector<int> correct; std::vector<int> total; const char* hiraganas; const char* message; };
    // Of several counts the worst one decides. With {1, 3} and two hiragana the 3 fails though the
    // 1 would fit; with totals {3, 1} and two to find the 1 fails though the 3 would do.
    for (const Case& c : {Case{{}, {3}, "あい", "t: task 1: no counts"}, Case{{1}, {}, "あい", "t: task 1: no counts"},
                          Case{{1}, {3}, "あガ", "t: task 1: ガ is no plain hiragana"},
                          Case{{1}, {3}, "あだ", "t: task 1: だ is no plain hiragana"},
                          Case{{1}, {3}, "ああ", "t: task 1: a hiragana twice"},
                          Case{{1, 3}, {4}, "あい", "t: task 1: 2 hiragana for 3 to find"},
                          Case{{2}, {3, 1}, "あいう", "t: task 1: 1 items for 2 characters"},
                          Case{{2}, {10}, "あいう", "t: task 1: 10 items (9 colours at most)"}}) {
        try {
            // A row that is accepted falls through to ADD_FAILURE. One that is refused jumps to
            // the catch, where the whole message is compared, with the "t" passed here at its
            // front.
            SelectAnyHiraganaController::Validate(*OneTask(c.correct, c.total, c.hiraganas, true), "t", *tap);
            ADD_FAILURE() << c.message;
        } catch (const MasterDataException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SelectAnyHiragana, TheShippedRowsHoldForBothScreensLeaveAWrongItemAndRepeatNoHiraganaWithinAMission) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped(kTap.patternId);
    // Keep this in scope as long as the table reference below is used, since that refers to what
    // it points to.
    const auto loaded = Row::LoadTableObject(shipped.Row().TablePath("tasks"));
    const SelectAnyHiraganaController::Table& table = *loaded;
    auto* tap = board.Place<SelectAnyCharacter1CoreController>("Work/Common/SelectAnyCharacterCore/SelectAnyCharacter1Core");
    // A bad row throws and so fails the test; no expectation is needed. The same rows are checked
    // again with the drag core, whose limit need not be the same.
    SelectAnyHiraganaController::Validate(table, "shipped", *tap);
    auto* drag = board.Place<SelectAnyCharacter2CoreController>("Work/Common/SelectAnyCharacterCore/SelectAnyCharacter2Core");
    SelectAnyHiraganaController::Validate(table, "shipped", *drag);
    EXPECT_EQ(TestSupport::ShippedWorkRow(kDrag.patternId).Row().TablePath("tasks"), shipped.Row().TablePath("tasks")) << "one table";
    for (const Work& work : {kTap, kDrag}) KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work.workId, table.All());

    // Mission 1 covers tasks 1 to 5 and mission 10 covers 46 to 50.
    for (int mission = 1; mission <= 10; ++mission) {
        std::set<std::string> pool;
        int most = 0;
        for (int taskId = mission * 5 - 4; taskId <= mission * 5; ++taskId) {
            const Row* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(table.All(), taskId);
            ASSERT_NE(row, nullptr) << taskId;
            // Takes the largest number to find against the smallest total, because any pairing of
            // the two lists should leave a wrong item: {2, 3} with {5, 6} is judged as 5 against
            // 3.
            const int maxCorrect = *std::max_element(row->CorrectCounts().begin(), row->CorrectCounts().end());
            const int minTotal = *std::min_element(row->TotalCounts().begin(), row->TotalCounts().end());
            EXPECT_GT(minTotal, maxCorrect) << "task " << taskId << ": a wrong item to tap";
            const std::vector<std::string> hiraganas = MasterText::Characters(row->Hiraganas());
            // The mission's first task fills the pool and the other four must hold the same
            // hiragana, in whatever order they are written.
            if (pool.empty()) pool.insert(hiraganas.begin(), hiraganas.end());
            EXPECT_EQ(std::set<std::string>(hiraganas.begin(), hiraganas.end()), pool) << "task " << taskId << ": the mission's hiragana";
            most += maxCorrect;
        }
        // Tasks of one play do not repeat a hiragana until the row is used up, so even if all five
        // draw their largest count, the sum has to fit the pool. Five tasks of 2 would need ten
        // hiragana.
        EXPECT_LE(most, static_cast<int>(pool.size())) << "mission " << mission << ": enough hiragana for its five tasks";
    }
}

}  // namespace
}  // namespace MyProject
