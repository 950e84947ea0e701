// The clock sentence work: the problems its creators build, the rows it refuses, the shipped rows, and
// its screen on the shipped template with a wrong and a right tap.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSentenceMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Clock/ClockBasicFinders.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockSentence/ClockSentence1Controller.h"

namespace MyProject {
namespace {

using Ints = std::vector<int>;
using Pattern = WorkClockSentence1SentencePatternMaster;
using Row = WorkClockSentence1Master;

// The hour (or minute) and minute of every choice.
std::vector<std::pair<int, int>> Shown(const ClockSentenceData& data) {
    std::vector<std::pair<int, int>> shown;
    // The pairs keep the order of the choices, right clock included.
    for (const ClockTime& time : data.ClockMasters) shown.emplace_back(time->Hour(), time->Minute());
    return shown;
}

void ExpectOneRightChoice(const ClockSentenceData& data) {
    // The first check counts the right clock itself among the choices. The loop below then
    // compares texts, which also catches a separate choice that happens to read the same.
    EXPECT_EQ(std::count(data.ClockMasters.begin(), data.ClockMasters.end(), data.CorrectClockMaster), 1);
    for (const ClockTime& time : data.ClockMasters)
        if (time != data.CorrectClockMaster) {
            EXPECT_NE(time->Text(), data.CorrectClockMaster->Text()) << "a wrong clock shows the right time";
        }
}

TEST(ClockSentenceWindow, WrongValuesFoldOntoTheDialAndNeverShowTheRightOne) {
    struct Case { bool isHours; int right, low, high; Ints wrong; };
    // The numbers are the right value, then how far the window reaches below and above it. Hours
    // past 12 fold: 11 with 2 above gives 12 and 13, shown as 1. Hours below 1 are dropped, so 1
    // with 2 below gives nothing. Minutes go in fives and leave out the full hour: 55 with 10
    // above reaches 60, which is dropped, and 65, which folds to 5.
    for (const Case& c : {Case{true, 11, 0, 2, {12, 1}}, Case{true, 5, 2, 2, {3, 4, 6, 7}}, Case{true, 1, 2, 0, {}},
                          Case{false, 55, 0, 10, {5}}, Case{false, 30, 10, 10, {20, 25, 35, 40}}}) {
        Ints wrong = c.isHours ? ClockSentenceCreator::WrongHours(c.right, c.low, c.high) : ClockSentenceCreator::WrongMinutes(c.right, c.low, c.high);
        // Only the set of wrong values matters, not the order they come in, so both sides are
        // sorted.
        std::sort(wrong.begin(), wrong.end());
        Ints expected = c.wrong;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(wrong, expected) << c.right << " " << c.low << " " << c.high;
    }
    // A window past a whole turn reaches the right value again; it stays out.
    const Ints hours = ClockSentenceCreator::WrongHours(5, 0, 12);
    // 5 plus 12 is 17, which folds back to 5, and in the same way 20 plus 60 folds to 20 below.
    EXPECT_EQ(std::count(hours.begin(), hours.end(), 5), 0);
    const Ints minutes = ClockSentenceCreator::WrongMinutes(20, 0, 60);
    EXPECT_EQ(std::count(minutes.begin(), minutes.end(), 20), 0);
}

// The pickers keep their memory in the running engine.
struct ClockSentenceCreators : ::testing::Test {
    // GoogleTest builds the fixture anew for every test, so each one starts with its own engine.
    Platform::Engine engine;
};

TEST_F(ClockSentenceCreators, HoursLaterAndEarlierStayOnTheDial) {
    // The first number is the sentence's id, which rows refer to, and the second picks the creator
    // that builds the problem.
    const Pattern later(1, 1, "{0}から{1}じかん");
    const Pattern earlier(2, 2, "{0}まで{1}じかん");
    // The row gives its task id, its pattern ids, the differences to use and how far the wrong
    // clocks may lie below and above the right one. Here the difference is 3 hours and the window
    // 2 each way.
    const Row row(1, {1}, {3}, 2, 2);
    // The hour is drawn anew each time, so many rounds are needed to put the limits to the test.
    for (int i = 0; i < 40; ++i) {
        const ClockSentenceData up = ClockSentenceCreator::Create(row, later);
        // The earliest start is 1, and 1 plus 3 gives 4. The sentence is checked by going back
        // from the answer: a right clock at 4 must read "1じから3じかん".
        EXPECT_GE(up.CorrectClockMaster->Hour(), 4);
        EXPECT_EQ(up.Sentence, std::to_string(up.CorrectClockMaster->Hour() - 3) + "じから3じかん");
        EXPECT_EQ(up.ClockMasters.size(), 3u);
        ExpectOneRightChoice(up);
        const ClockSentenceData down = ClockSentenceCreator::Create(row, earlier);
        // Going back, the latest named hour is 12, and 12 minus 3 gives 9, so the right clock
        // never has to pass below 1.
        EXPECT_LE(down.CorrectClockMaster->Hour(), 9);
        EXPECT_EQ(down.Sentence, std::to_string(down.CorrectClockMaster->Hour() + 3) + "じまで3じかん");
        ExpectOneRightChoice(down);
    }
}

TEST_F(ClockSentenceCreators, MinutesStayWithinTheHourAndTakeTheirReading) {
    // Fifty minutes later can only reach :55; its one wrong minute is :05 of the same hour.
    const ClockSentenceData late = ClockSentenceCreator::Create(Row(1, {1}, {50}, 0, 10), Pattern(3, 3, "{0}の{1}{2}ご"));
    EXPECT_EQ(late.CorrectClockMaster->Minute(), 55);
    ASSERT_EQ(late.ClockMasters.size(), 2u);
    const int hour = late.CorrectClockMaster->Hour();
    // The counter has a slot of its own in the pattern because its reading depends on the number:
    // 5 takes ふん, 50 takes ぷん.
    EXPECT_EQ(late.Sentence, std::to_string(hour) + "じ5ふんの50ぷんご");
    for (auto [h, m] : Shown(late)) {
        EXPECT_EQ(h, hour);
        EXPECT_TRUE(m == 55 || m == 5) << m;
    }
    for (int i = 0; i < 40; ++i) {
        const ClockSentenceData early = ClockSentenceCreator::Create(Row(1, {1}, {15}, 10, 10), Pattern(4, 4, "{0}の{1}{2}まえ"));
        // The latest start is 55, and 55 minus 15 gives 40.
        EXPECT_LE(early.CorrectClockMaster->Minute(), 40);
        EXPECT_NE(early.Sentence.find("15ふんまえ"), std::string::npos) << early.Sentence;
        ExpectOneRightChoice(early);
    }
}

TEST_F(ClockSentenceCreators, FiveBeforeTheHourShowsFiftyFivePastTheHourBefore) {
    for (int i = 0; i < 40; ++i) {
        // This creator needs neither a difference nor a window, since the five minutes are written
        // in the sentence itself. The row names pattern 1 while pattern 9 is handed over: Create
        // works with the pattern it is given.
        const ClockSentenceData data = ClockSentenceCreator::Create(Row(1, {1}, {}, 0, 0), Pattern(9, 5, "{0}の5ふんまえ"));
        // Adding one without folding holds only while the sentence does not name 1 o'clock, since
        // a right clock of 12:55 would give 13 here.
        const int hour = data.CorrectClockMaster->Hour() + 1;
        EXPECT_EQ(data.CorrectClockMaster->Minute(), 55);
        EXPECT_EQ(data.Sentence, std::to_string(hour) + "じの5ふんまえ");
        ASSERT_EQ(data.ClockMasters.size(), 3u);
        for (const ClockTime& time : data.ClockMasters) {
            if (time == data.CorrectClockMaster) continue;
            EXPECT_EQ(time->Hour(), hour);
            // The wrong clocks lie just after the named hour. For "4じの5ふんまえ" the right clock is
            // 3:55 and the wrong ones are between 4:05 and 4:20.
            EXPECT_TRUE(time->Minute() >= 5 && time->Minute() <= 20) << time->Minute();
        }
    }
    // There is no creator 6, and Create refuses it with an exception of its own kind, while
    // Validate reports the same mistake as an invalid operation.
    EXPECT_THROW(ClockSentenceCreator::Create(Row(1, {1}, {1}, 0, 0), Pattern(1, 6, "{0}")), Platform::ArgumentOutOfRangeException);
}

TEST(ClockSentenceRows, RowsThatLeaveATaskWithoutARightOrAWrongClockAreRefused) {
    // Id 2 is left out so that a row can name an unknown pattern, and id 6 exists but asks for a
    // creator that does not.
    const std::vector<Pattern> patterns{Pattern(1, 1, "h"), Pattern(3, 3, "m"), Pattern(5, 5, "f"), Pattern(6, 6, "x")};
    struct Case { const char* why; Row row; };
    // Each row breaks one rule. Twelve hours later than 1 is already past the dial, 7 minutes is
    // not a step of five, 5 plus 55 leaves the hour, and a window of 0 and 0 leaves no wrong
    // clock.
    for (const Case& c : {Case{"no pattern", Row(7, {}, {1}, 1, 1)}, Case{"unknown pattern", Row(7, {2}, {1}, 1, 1)},
                          Case{"no creator", Row(7, {6}, {1}, 1, 1)}, Case{"no difference", Row(7, {1}, {}, 1, 1)},
                          Case{"twelve hours", Row(7, {1}, {12}, 1, 1)}, Case{"seven minutes", Row(7, {3}, {7}, 5, 5)},
                          Case{"fifty-five minutes", Row(7, {3}, {55}, 5, 5)}, Case{"an empty window", Row(7, {1}, {2}, 0, 0)}}) {
        try {
            // A good row stands before the bad one, so the check has to go past the first row, and
            // the message must name task 7 and not task 1.
            ClockSentenceCreator::Validate({Row(1, {1, 5}, {2}, 2, 2), c.row}, patterns, "Master/test_sentences");
            ADD_FAILURE() << c.why << " was taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/test_sentences, task 7"), std::string::npos) << c.why << ": " << e.what();
        }
    }
    // These are the outermost values still taken: 11 hours, which leads from 1 to 12, and 5 and 50
    // minutes.
    EXPECT_NO_THROW(ClockSentenceCreator::Validate({Row(1, {1, 5}, {2, 11}, 2, 2), Row(2, {3}, {5, 50}, 0, 10)}, patterns, "Master/test_sentences"));
}

TEST(ClockSentenceRows, EveryShippedTaskBuildsProblemsWithOneRightClock) {
    // Nothing is placed on the board here. It is needed for its engine, in which the pickers keep
    // their memory.
    KanaCoreTest::KanaCoreBoard board;
    const auto rows = Row::LoadTableObject("Master/work_clock_sentence_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_clock_sentence_1_sentence_pattern");
    ASSERT_EQ(rows->All().size(), 50u);
    ClockSentenceCreator::Validate(rows->All(), patterns->All(), "Master/work_clock_sentence_1");
    for (const Row& row : rows->All())
        for (int id : row.PatternIds()) {
            const auto pattern = std::find_if(patterns->All().begin(), patterns->All().end(), [id](const Pattern& p) { return p.SentenceId() == id; });
            // The pattern is dereferenced in the loop below, so a missing one has to stop the
            // test.
            ASSERT_NE(pattern, patterns->All().end());
            for (int i = 0; i < 5; ++i) {
                const ClockSentenceData data = ClockSentenceCreator::Create(row, *pattern);
                EXPECT_GE(data.ClockMasters.size(), 2u) << row.TaskId();
                // A brace left in the sentence would mean that a slot of the pattern was not
                // filled.
                EXPECT_EQ(data.Sentence.find('{'), std::string::npos) << data.Sentence;
                ExpectOneRightChoice(data);
            }
        }
}

struct SentenceScreen : ::testing::Test {
    ClockSentence1Controller* Open(KanaCoreTest::KanaCoreBoard& board, int taskId) {
        auto* work = board.Place<ClockSentence1Controller>(row.Row().Kind().templatePath);
        // Five tasks make a mission. Task 31 becomes mission 30 / 5 + 1 = 7 and place 30 % 5 + 1 =
        // 1 within it, and task 26 becomes mission 6, place 1.
        board.Await(work->SetupAsync(row.Attach(WorkMixPatternSetupData(board.host.get(), WorkId("W_CLOCK_SENTENCE_TEST"), MissionNumber((taskId - 1) / 5 + 1),
                                                             taskId, (taskId - 1) % 5 + 1, false, true))));
        return work;
    }
    const TestSupport::ShippedWorkRow row{"clock_sentence_1_1"};
};

TEST_F(SentenceScreen, AWrongClockIsOneMissAndTheClockOfTheSentenceAnswers) {
    KanaCoreTest::KanaCoreBoard board;
    ClockSentence1Controller* work = Open(board, 31);
    EXPECT_EQ(board.host->title.voiceFileNames, row.Title({}).voices);
    EXPECT_EQ(work->m_sentenceText->text(), work->Problem().Sentence);
    ASSERT_EQ(work->Buttons().size(), work->Problem().ClockMasters.size());
    // The finder works out the answer from the screen, apart from the problem's own data, so the
    // two can be checked against each other.
    const auto finder = ClockBasicFinders::TimeOfTheSentence();
    Platform::Node* right = finder.right(board.task);
    ASSERT_NE(right, nullptr);
    const auto at = std::find(work->Problem().ClockMasters.begin(), work->Problem().ClockMasters.end(), work->Problem().CorrectClockMaster);
    // The buttons stand in the order of the problem's clocks, so the right clock's index is also
    // its button's index.
    EXPECT_EQ(right, work->Buttons()[static_cast<size_t>(at - work->Problem().ClockMasters.begin())]->GetNode()) << "the finder reads the sentence right";

    board.TapNode(finder.wrong(board.task));
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    EXPECT_EQ(work->m_sentenceText->text(), work->Problem().Sentence) << "the sentence stays";
    // The miss has to be over and the taps free before the right clock can be tapped.
    ASSERT_TRUE(board.UntilFree());
    board.TapNode(right);
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(right->Find("Checkmark")->ActiveSelf());
}

TEST_F(SentenceScreen, APatternIsNotUsedAgainUntilTheTasksOthersHaveBeen) {
    KanaCoreTest::KanaCoreBoard board;
    std::set<std::string> sentences;
    // Task 1 draws from two sentences of hours later.
    for (int i = 0; i < 2; ++i) {
        // Both rounds share one board, and so one engine and its memory of used patterns. The hour
        // in the sentence may change from draw to draw, so a word tells the two patterns apart and
        // the whole text is not compared.
        const std::string sentence = Open(board, 1)->Problem().Sentence;
        sentences.insert(sentence.find("こうえん") != std::string::npos ? "park" : "plain");
    }
    // Two entries after two rounds mean that the second draw did not repeat the first pattern.
    EXPECT_EQ(sentences.size(), 2u);
}

TEST_F(SentenceScreen, Shot) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreTest::KanaCoreBoard board;
    Open(board, 26);
    // The screen gets some steps to settle before the picture is taken. The picture is only
    // written out, not compared with anything.
    board.engine.Step(30);
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "clock_sentence_1.png").string());
}

}  // namespace
}  // namespace MyProject
