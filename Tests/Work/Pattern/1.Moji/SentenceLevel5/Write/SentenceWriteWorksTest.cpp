// The handwriting fill sentence works on their shipped row and template: the title names the two
// characters in the order its voices say them, and in either order; the write form names none. Played
// headless: a wrong writing is one more try without a miss, the right one pops into the sentence.
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/Write/SentenceWriteFinder.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteController.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteSource.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

// The destructor body runs before the members and the base are destroyed, so the scene goes down
// while the row its controller was set up with still exists.
struct Board : KanaCoreBoard {
    ~Board() { DestroyScene(); }
    // Places the controller and runs its setup to the end, so a caller can read the title and the
    // task straight after. The shipped row is made first because Attach is called on it, and it is
    // kept as a member so that it lives as long as the board rather than only for this call.
    void Open(const char* patternId, int taskId) {
        row = std::make_unique<TestSupport::ShippedWorkRow>(patternId);
        auto* work = Place<SentenceWrite::SentenceWriteController>("Work/SentenceWrite");
        ASSERT_NE(work, nullptr);
        Await(work->SetupAsync(row->Attach(SetupData(taskId))));
    }
    std::unique_ptr<TestSupport::ShippedWorkRow> row;
};

// A kana without a voice file gives an empty name here, so the expectations compare plain strings
// and not optionals.
std::string Voice(const std::string& kana) { return VoiceUtils::GetVoiceFileName(kana).value_or(""); }

// Each task gets a fresh board. The two characters are read back from the title text, the asked
// one from the task itself, and the voices are then checked against the order the text shows.
TEST(SentenceWriteWorks, TheTitleNamesTheRightAndTheWrongCharacterInEitherOrderAsItsVoicesDo) {
    for (const char* workRow : {"sentence_particle_9_1", "sentence_onomatopoeia_7_1", "sentence_time_10_1", "sentence_time_11_1"}) {
        SCOPED_TRACE(workRow);
        int rightFirst = 0;
        const int tasks = 40;
        for (int i = 0; i < tasks; ++i) {
            Board board;
            // With 40 tasks, i runs from 0 to 39 and the ids from 1 to 40; the modulo would wrap
            // back to 1 only from the 51st task on.
            board.Open(workRow, 1 + i % 50);
            const std::string asked = DrawCharacterWorks::AskedCharacter(board.task);
            const std::vector<std::string> choices = SentenceWriteWorks::TitleChoices(board.host->title.text);
            ASSERT_EQ(choices.size(), 2u) << board.host->title.text;
            ASSERT_NE(choices[0], choices[1]);
            ASSERT_TRUE(choices[0] == asked || choices[1] == asked) << asked << " is not offered";
            rightFirst += choices[0] == asked;
            // Of the five voices, index 1 speaks the first character and index 3 the second. The
            // other three are covered by the comparison with the whole title below.
            const std::vector<std::string>& voices = board.host->title.voiceFileNames;
            ASSERT_EQ(voices.size(), 5u);
            EXPECT_EQ(voices[1], Voice(choices[0]));
            EXPECT_EQ(voices[3], Voice(choices[1]));
            // Rebuilds the title from the row's "choose" form with the two characters put in as
            // first and second. Comparing the whole list also catches a wrong or misplaced voice
            // between the characters.
            EXPECT_EQ(board.row->Title({{"first", choices[0], Voice(choices[0])}, {"second", choices[1], Voice(choices[1])}}, "choose").voices, voices);
        }
        // 40 / 5 is 8, so 9 to 31 tasks with the right character first will pass. A fair draw
        // gives 20 with a deviation of about 3.2, which puts both limits nearly four deviations
        // away: chance seldom fails the test, but an order that is always the same does.
        EXPECT_GT(rightFirst, tasks / 5) << "the right character stands first about half of the time";
        EXPECT_LT(rightFirst, tasks - tasks / 5);
    }
}

// The expected title is built with no replacements, so a character slipped into the shown title
// makes it differ. TitleChoices has to come back empty as well, which is how a caller can tell
// this form from the choosing one.
TEST(SentenceWriteWorks, TheWriteFormTitleNamesNoCharacter) {
    for (const char* workRow : {"sentence_verb_7_1", "sentence_how_to_count_9_1", "sentence_how_to_count_10_1"}) {
        SCOPED_TRACE(workRow);
        Board board;
        board.Open(workRow, 1);
        EXPECT_EQ(board.host->title.text, board.row->Title({}, "write").text);
        EXPECT_EQ(board.host->title.voiceFileNames, board.row->Title({}, "write").voices);
        EXPECT_TRUE(SentenceWriteWorks::TitleChoices(board.host->title.text).empty());
    }
}

// The work player's writings hold for every task the shipped rows can draw: the asked kana's writing is
// taken as right against the canvas's candidates, and the finder's wrong writing for no writing of it.
TEST(SentenceWriteWorks, EveryTaskHasARightWritingAndAWrongOneTheRecogniserTellsFromEveryWritingOfTheAskedKana) {
    // Counts the tasks really judged. Rows of other kinds are skipped, so without the check at the
    // end the test would also pass if no row matched.
    int checked = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        if (row.Kind().name != "SentenceWrite") continue;
        const TestSupport::ShippedWorkRow shipped(row.Id());
        // The host is null because no scene is played: the data only carries the row's tables to
        // Build.
        WorkMixPatternSetupData data(nullptr, WorkId(row.Id()), MissionNumber(1), 1, 1, false, true);
        data = shipped.Attach(data);
        const SentenceWrite::Source& source = SentenceWrite::FindSource(row.String("source"));
        // Tasks may share pattern ids; the set makes sure that each pattern of a row is built and
        // judged once per order.
        std::set<int> ids;
        for (const WorkTaskPatternMaster& task : data.Tables().Get<WorkTaskPatternMaster>("tasks")) ids.insert(task.PatternIds().begin(), task.PatternIds().end());
        for (int id : ids) {
            // Layout Two is built with order 0 and again with order 1, so both arrangements are
            // judged. Another layout is built once, with order 0.
            for (int order = 0; order < (source.ShownLayout() == SentenceWrite::Layout::Two ? 2 : 1); ++order) {
                const SentenceWrite::WriteTask task = source.Build(data.Tables(), id, {order});
                SCOPED_TRACE(row.Id() + " pattern " + std::to_string(id) + " asks " + task.correctCharacter);
                // The candidates are what the canvas would choose between: the asked character
                // and, where the task has one, the wrong character.
                std::vector<std::string> candidates{task.correctCharacter}, others;
                if (!task.wrongCharacter.empty()) candidates.push_back(task.wrongCharacter);
                // The wrong character serves as a wrong writing only if its plain kana differs
                // from that of the asked one. Where the two are equal, others stays empty and
                // NoWritingOf has to find a writing without that help.
                if (!task.wrongCharacter.empty() && DrawCharacterWorks::PlainKana(task.wrongCharacter) != DrawCharacterWorks::PlainKana(task.correctCharacter))
                    others.push_back(task.wrongCharacter);
                EXPECT_EQ(DrawCharacterWorks::Judge(task.correctCharacter, candidates, task.correctCharacter), HandwritingRecognitionResultType::SUCCESS);
                EXPECT_FALSE(DrawCharacterWorks::NoWritingOf(task.correctCharacter, candidates, others).empty());
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

// A shipped row of the counter, sound-word and time-word works over two rows of its shipped table, the
// second spoilt: the work scene refuses it before the first task, naming the work row and the pattern row.
// (The board has no host scene, so only refusals are played here; the rows taken are the shipped ones.)
TEST(SentenceWriteWorks, ARowThatCannotBeWrittenIsRefusedAtLoadNamingTheWorkRowAndThePatternRow) {
    using SentenceRowFixtureTest::ShippedPatterns;
    // One spoilt row: spoil edits the second pattern row in place, and fault is the text the
    // refusal has to carry for it.
    struct Case {
        const char* name;
        const char* row;
        const char* table;
        std::function<void(nlohmann::json&)> spoil;
        const char* fault;
    };
    const char* kCounters = "work_sentence_how_to_count_1_pattern";
    const char* kSounds = "work_sentence_onomatopoeia_1_pattern";
    const char* kTimes = "work_sentence_time_1_pattern";
    const Case cases[] = {
        {"a counter without a verb", "sentence_how_to_count_9_1", kCounters, [](nlohmann::json& r) { r["g"] = 11; },
         "has no existence verb"},
        {"no counter", "sentence_how_to_count_10_1", kCounters, [](nlohmann::json& r) { r["g"] = 0; }, "has no existence verb"},
        {"a number without a reading", "sentence_how_to_count_10_1", kCounters, [](nlohmann::json& r) { r["f"] = 99; },
         "no reading of 99"},
        {"a wrong character that is the right one", "sentence_onomatopoeia_7_1", kSounds,
         [](nlohmann::json& r) { r["k"] = Sorvel::StringExtensionMethods::SplitByOneCharacter(r["f"].get<std::string>()).at(0); }, "is the right one"},
        {"a wrong row whose verb ends in the same character", "sentence_time_10_1", kTimes, [](nlohmann::json& r) { r["g"] = "かいた"; },
         "is the right one"},
        {"a wrong row whose time word begins with the same character", "sentence_time_11_1", kTimes,
         [](nlohmann::json& r) { r["d"] = "KINOU"; r["a2"] = 6; }, "is the right one"},
        {"no wrong row", "sentence_time_11_1", kTimes, [](nlohmann::json& r) { r["h"] = 99; }, "no row 99"},
        {"itself as its wrong row", "sentence_time_10_1", kTimes, [](nlohmann::json& r) { r["h"] = r["a"]; }, "itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows are read afresh for each case, so one case's spoiling cannot reach the next.
        nlohmann::json rows = ShippedPatterns(c.table);
        nlohmann::json good = rows[0], bad = rows[1], table = nlohmann::json::array();
        // The time works compare a row with its wrong row, so all three get known words that do
        // not clash. The spoilt row's のんだ and the good row's たべた end differently until a case sets
        // かいた, which ends in た as well; likewise SAKKI differs from KINOU until a case copies
        // KINOU and its type 6.
        if (std::string(c.table) == kTimes) {
            // The good row's wrong row is a third one off the task; the spoilt row's is the good one.
            nlohmann::json other = rows[2];
            // The tuples hold pointers, so the writes reach the three rows themselves and not
            // copies of them.
            for (auto [row, time, type, verb] : {std::tuple{&good, "KINOU", 6, "たべた"}, std::tuple{&other, "ASHITA", 1, "たべる"},
                                                 std::tuple{&bad, "SAKKI", 5, "のんだ"}}) {
                (*row)["d"] = time;
                (*row)["a2"] = type;
                (*row)["g"] = verb;
            }
            // Field h names the wrong row by its a. Both links have to lead to a row in the table,
            // or the good row would be refused too.
            good["h"] = other["a"];
            bad["h"] = good["a"];
            table.push_back(other);
        }
        // Spoiling comes after the links are set, since two cases overwrite h, and before
        // push_back, which copies the row into the table.
        c.spoil(bad);
        table.push_back(good);
        table.push_back(bad);
        // Only the good and the spoilt row are listed as the task's patterns. For the time works
        // the table also holds the third row, which is there just to be pointed at.
        SentenceRowFixtureTest::SentenceRowFixture fixture("moji_sentence_write.json", c.row, {good["a"].get<int>(), bad["a"].get<int>()}, table);
        SentenceRowFixtureTest::SentenceRowBoard<SentenceWrite::SentenceWriteController> board(fixture, "Work/SentenceWrite");
        Platform::Task<> setup = board.Setup();
        SentenceRowFixtureTest::ExpectRefused(setup, fixture, bad["a"].get<int>(), c.fault);
    }
}

// Gives null for a missing node, for one that is switched off itself or through a parent, and for
// one without a text. A null therefore means that no such text is on screen.
const Platform::TextMesh* Shown(Platform::Node* task, const char* path) {
    Platform::Node* node = task->Find(path);
    return node && node->ActiveInHierarchy() ? node->GetComponent<Platform::TextMesh>() : nullptr;
}

TEST(SentenceWriteWorks, AWrongWritingIsOneMoreTryAndTheRightOneFillsTheCircleBeforeTheTaskEnds) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"sentence_particle_9", "sentence_verb_7", "sentence_time_10"}) {
        SCOPED_TRACE(workId);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(1))) << player.Failure();
        // Kept for the whole round: the last wait compares it with the current root to see that
        // the task was really replaced.
        Platform::Node* task = player.TaskRoot();
        auto* canvas = task->GetComponentInChildren<DrawCharacterComponent>();
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(Shown(task, "OnePicture/Sentence/Hidden"), nullptr);
        EXPECT_EQ(Shown(task, "OnePicture/Sentence/Correct"), nullptr);
        const std::string hidden = Shown(task, "OnePicture/Sentence/Hidden")->text();

        // The other character of the title, or a shape far from the asked one where there is none.
        ASSERT_TRUE(SentenceWriteWorks::Finder().answer(player, task, false));
        // Both conditions are needed before writing again: the canvas has to be in its retry
        // state, and the tap blocker has to be released.
        ASSERT_TRUE(player.WaitUntil([&] { return canvas->IsRetry() && !TapBlocker::IsBlock(); }, 2000, "the wrong writing was taken")) << player.Failure();
        EXPECT_EQ(player.CurrentTaskNumber(), 1);
        ASSERT_NE(Shown(task, "OnePicture/Sentence/Hidden"), nullptr);
        EXPECT_EQ(Shown(task, "OnePicture/Sentence/Hidden")->text(), hidden);

        ASSERT_TRUE(DrawCharacterWorks::Write(player, task, DrawCharacterWorks::AskedCharacter(task)));
        // The wait also ends if the player jumps straight to task 2. That case then fails on the
        // task number below with its own message, not as a timeout.
        ASSERT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 || Shown(task, "OnePicture/Sentence/Correct"); }, 2000,
                                     "the writing was not taken"))
            << player.Failure();
        EXPECT_EQ(player.CurrentTaskNumber(), 1) << "the sentence is read before the task ends";
        EXPECT_EQ(Shown(task, "OnePicture/Sentence/Hidden"), nullptr);
        // The limit is a hundred times the earlier one because the sentence is read out before the
        // next task comes.
        EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2 && player.TaskRoot() != task; }, 200000, "task 2 did not come"))
            << player.Failure();
        EXPECT_EQ(player.MissCount(), 0);
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
