// The listen-to-a-formula works: the four pickers and the checks that keep their draws finite and their
// buttons different, the listening screen (hidden answers, wrong and right taps, its sign's label and
// title) and every shipped row drawing every task.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/Common/NumberFormulaListenPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/NumberFormulaListen1/NumberFormulaListen1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/NumberFormulaListenCore1/NumberFormulaListenCore1Controller.h"

namespace MyProject {
namespace {

namespace Listen = NumberFormulaListen;
using KanaCoreTest::KanaCoreBoard;

// The pickers and table checks are tested on small hand-made tables, where each possible draw can
// be listed. The screen is tested by placing its core controller with chosen numbers, past the
// pickers. The last test joins the two: the outer controller draws from the shipped rows, and the
// formula is worked out again from the voices and compared with the right number. The draws run
// with an engine alive, while the candidate filter, the checks and the voice list are called
// without one.
const char* const TEMPLATE = "Work/Common/NumberFormulaListen/NumberFormulaListen1";

// Formula rows of a few subtractions, and the pointers the pickers read.
struct Subtractions {
    // Each pair becomes a row with its difference as the result, so {5, 2} is stored as 5, 2, 3.
    explicit Subtractions(std::vector<std::array<int, 2>> pairs) {
        for (auto [left, right] : pairs) rows.emplace_back(left, right, left - right);
        // The pointers are taken only once the rows are complete, because a growing vector moves
        // its elements and would leave earlier pointers dangling.
        for (const auto& row : rows) all.push_back(&row);
    }
    std::vector<WorkNumberSubtract1PatternMaster> rows;
    // Points into rows, so a copy of this struct would still refer to the rows of the one it was
    // copied from.
    Listen::Formulas all;
};

// The same for additions: {2, 1} is stored as 2, 1, 3. Here too the pointers in all depend on rows
// staying as they are.
struct Additions {
    explicit Additions(std::vector<std::array<int, 2>> pairs) {
        for (auto [left, right] : pairs) rows.emplace_back(left, right, left + right);
        for (const auto& row : rows) all.push_back(&row);
    }
    std::vector<WorkNumberAddition1PatternMaster> rows;
    Listen::Formulas all;
};

TEST(NumberFormulaListenPickers, ByResultGivesEveryListedResultOnceBeforeOneRepeats) {
    Platform::Engine engine;
    // The results are 2, 3, 4, 5, 6 and 4 again. Two formulas share the 4, so the draw has to go
    // by result and not by formula for five tasks to bring five different results.
    const Additions formulas({{1, 1}, {2, 1}, {1, 3}, {4, 1}, {3, 3}, {2, 2}});
    // For this picker the pattern ids are results.
    const WorkTaskPatternMaster task(1, {2, 3, 4, 5, 6});
    std::set<int> seen;
    for (int i = 0; i < 5; ++i) {
        const Listen::Pick pick = Listen::PickByResult(task, formulas.all);
        EXPECT_TRUE(seen.insert(pick.correct).second) << pick.correct << " came twice within five tasks";
        EXPECT_EQ(pick.formula->ResultNumber(), pick.correct);
        EXPECT_NE(pick.wrong, pick.correct);
        // The wrong number also has to come from the task's own list.
        EXPECT_NE(std::find(task.PatternIds().begin(), task.PatternIds().end(), pick.wrong), task.PatternIds().end()) << pick.wrong;
    }
}

TEST(NumberFormulaListenPickers, ByResultListTakesOnlyListedLeftNumbers) {
    Platform::Engine engine;
    // 2 + 11 and 3 + 11 also give 13 and 14, so a picker that looked at the results alone could
    // draw them.
    const Additions formulas({{10, 3}, {2, 11}, {10, 4}, {3, 11}, {10, 5}});
    // The fields are the task's id, the left numbers, the right numbers, the results and the flag
    // for the tasks with ten.
    const Listen::ListTask task{1, {10}, {}, {13, 14, 15}, false};
    std::set<int> seen;
    for (int i = 0; i < 3; ++i) {
        const Listen::Pick pick = Listen::PickByResultList(task, formulas.all);
        seen.insert(pick.correct);
        EXPECT_EQ(pick.formula->FirstNumber(), 10) << pick.formula->ResultNumber();
        EXPECT_EQ(pick.formula->ResultNumber(), pick.correct);
        EXPECT_TRUE(pick.wrong != pick.correct && pick.wrong >= 13 && pick.wrong <= 15) << pick.wrong;
    }
    // Three draws gave three different results, so none came twice before the others.
    EXPECT_EQ(seen, (std::set<int>{13, 14, 15}));
}

// The wrong number of the left-number picker: a number from 1 below the left number other than the
// result, 2 when there is none.
TEST(NumberFormulaListenPickers, ByFirstNumberWrongIsBelowTheLeftNumberOrTwo) {
    const struct {
        std::array<int, 2> formula;
        // The full set of wrong numbers the draws must bring. For 5 - 2 = 3 the numbers below 5
        // are 1 to 4, and without the 3 that leaves 1, 2 and 4.
        std::set<int> wrongs;
    } cases[] = {
        {{2, 1}, {2}},     // 2 - 1 = 1: nothing in 1..1 but the result
        {{3, 2}, {2}},     // 3 - 2 = 1
        {{1, 1}, {2}},     // 1 - 1 = 0: nothing below 1
        {{5, 2}, {1, 2, 4}},
        {{6, 0}, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        Platform::Engine engine;
        const Subtractions formulas({c.formula});
        // For this picker the pattern id is the left number, not the result.
        const WorkTaskPatternMaster task(1, {c.formula[0]});
        std::set<int> wrongs;
        // Enough draws to see each possible wrong number: with five of them and an even draw, a
        // given one is missed with a chance of 0.8 to the power of 60, about 1.5 in a million.
        for (int i = 0; i < 60; ++i) {
            const Listen::Pick pick = Listen::PickByFirstNumber(task, formulas.all);
            EXPECT_EQ(pick.correct, c.formula[0] - c.formula[1]);
            wrongs.insert(pick.wrong);
        }
        // Comparing whole sets catches a number that must not come as well as one that never
        // comes.
        EXPECT_EQ(wrongs, c.wrongs) << c.formula[0] << " - " << c.formula[1];
    }
}

TEST(NumberFormulaListenPickers, FilteredWrongIsOneAwayAndNeverBelowZero) {
    Platform::Engine engine;
    // The results are 0 and 1, the two at the lower edge. One away from 0 leaves only 1, as -1 is
    // out, while one away from 1 gives 0 or 2.
    const Subtractions formulas({{5, 5}, {6, 5}});
    const Listen::ListTask zero{1, {5}, {}, {0}, false};
    const Listen::ListTask one{2, {6}, {}, {1}, false};
    std::set<int> wrongOfOne;
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(Listen::PickFiltered(zero, formulas.all).wrong, 1) << "0 has no number below it to say";
        const Listen::Pick pick = Listen::PickFiltered(one, formulas.all);
        EXPECT_EQ(pick.correct, 1);
        wrongOfOne.insert(pick.wrong);
    }
    // A wrong 0 is allowed from this picker, and both neighbours have to turn up within the forty
    // draws.
    EXPECT_EQ(wrongOfOne, (std::set<int>{0, 2}));
}

TEST(NumberFormulaListenPickers, FilteredHandsOutEveryCandidateBeforeOneAgain) {
    Platform::Engine engine;
    // Three rows pass the task below: 13 - 10, 14 - 10 and 15 - 10. 15 - 5 fails on its right
    // number and 16 - 10 on its left one.
    const Subtractions formulas({{13, 10}, {14, 10}, {15, 10}, {15, 5}, {16, 10}});
    const Listen::ListTask task{1, {13, 14, 15}, {10}, {}, true};
    // Holds the addresses of the table's rows, so three draws make three entries only if no row
    // was drawn twice.
    std::set<const Listen::Formula*> seen;
    for (int i = 0; i < 3; ++i) seen.insert(Listen::PickFiltered(task, formulas.all).formula);
    EXPECT_EQ(seen.size(), 3u);
    for (const Listen::Formula* f : seen) EXPECT_EQ(f->SecondNumber(), 10);
}

// Which rows each task row lets through: with ten, an empty list of right numbers or results filters
// nothing; the other list rows need both the left number and the result listed.
TEST(NumberFormulaListenPickers, CandidatesFollowTheTaskRowsLists) {
    const Subtractions formulas({{13, 10}, {13, 3}, {15, 5}, {15, 10}, {17, 4}, {12, 2}});
    // Writes the rows let through as text, such as "13-10", in the order Candidates returns them,
    // so the comparison below covers the order too.
    const auto lefts = [&](const Listen::ListTask& task) {
        std::vector<std::string> out;
        for (const Listen::Formula* f : Listen::Candidates(task, formulas.all))
            out.push_back(std::to_string(f->FirstNumber()) + "-" + std::to_string(f->SecondNumber()));
        return out;
    };
    // In the fourth case the left numbers 13 and 15, the right number 10 and the result 5 leave
    // only 15 - 10, since 13 - 10 gives 3 and both other rows have a different right number. The
    // last case has no results listed and no ten, so nothing passes.
    const struct {
        Listen::ListTask task;
        std::vector<std::string> passed;
    } cases[] = {
        {{1, {13, 15}, {}, {}, true}, {"13-10", "13-3", "15-5", "15-10"}},
        {{1, {13, 15, 17}, {10}, {}, true}, {"13-10", "15-10"}},
        {{1, {13, 15, 12}, {}, {10}, true}, {"13-3", "15-5", "12-2"}},
        {{1, {13, 15}, {10}, {5}, true}, {"15-10"}},
        {{1, {13, 17}, {}, {10, 13}, false}, {"13-3", "17-4"}},
        {{1, {13, 17}, {}, {}, false}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(lefts(c.task), c.passed);
}

// Tables that would leave a draw nothing, or show a wrong 0 or two equal buttons, are refused at load
// with the task named.
TEST(NumberFormulaListenPickers, TablesThatCannotBeAskedAreRefusedNamingTheTask) {
    // The sums here are 3, 4 and 13, and the differences in the next table are 2 and 3. The broken
    // tasks below are measured against these.
    const Additions additions({{1, 2}, {2, 2}, {10, 3}});
    const Subtractions subtractions({{3, 1}, {5, 2}});
    // {3, 3} lists two ids but only one result, no sum is 9, and 4 is not a left number in the
    // subtractions.
    const WorkTaskPatternMaster oneResult(7, {3, 3}), noFormula(7, {3, 9}), noId(7, {}), fromZero(7, {0, 3}), noLeft(7, {3, 4});
    // In CheckPatternTasks the flag says how ids are read: as results when true, as left numbers
    // when false. In the list tasks, 4 comes only from 2 + 2, whose left number is not listed, and
    // 3 - 1 gives 2 where the list asks for 1.
    const struct {
        const char* why;
        std::function<void()> check;
    } bad[] = {
        {"one different result", [&] { Listen::CheckPatternTasks({&oneResult}, true, additions.all, "W"); }},
        {"a result no formula has", [&] { Listen::CheckPatternTasks({&noFormula}, true, additions.all, "W"); }},
        {"no pattern id", [&] { Listen::CheckPatternTasks({&noId}, false, subtractions.all, "W"); }},
        {"a left number 0", [&] { Listen::CheckPatternTasks({&fromZero}, false, subtractions.all, "W"); }},
        {"a left number no formula has", [&] { Listen::CheckPatternTasks({&noLeft}, false, subtractions.all, "W"); }},
        {"one result in the list", [&] { Listen::CheckListTasks({{7, {10}, {}, {13, 13}, false}}, false, additions.all, "W"); }},
        {"a result without a listed left number", [&] { Listen::CheckListTasks({{7, {10}, {}, {13, 4}, false}}, false, additions.all, "W"); }},
        {"nothing let through", [&] { Listen::CheckListTasks({{7, {3}, {}, {1}, false}}, true, subtractions.all, "W"); }},
    };
    for (const auto& b : bad) {
        try {
            b.check();
            // Reached only when the check did not throw. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << b.why << " was accepted";
        } catch (const Platform::InvalidOperationException& e) {
            // The message has to carry both the name passed in, "W", and the id 7 that the bad
            // tasks share.
            EXPECT_NE(std::string(e.what()).find("W: task 7"), std::string::npos) << b.why << ": " << e.what();
        }
    }
    // The counterparts that must pass: 3 and 4 are both sums, 3 and 5 are both left numbers, and
    // the list task below finds 3 - 1 = 2 and 5 - 2 = 3.
    const WorkTaskPatternMaster good(7, {3, 4}), goodLeft(7, {3, 5});
    EXPECT_NO_THROW(Listen::CheckPatternTasks({&good}, true, additions.all, "W"));
    EXPECT_NO_THROW(Listen::CheckPatternTasks({&goodLeft}, false, subtractions.all, "W"));
    EXPECT_NO_THROW(Listen::CheckListTasks({{7, {3, 5}, {}, {2, 3}, false}}, true, subtractions.all, "W"));
}

// The formula is spoken number by number, the sign's word after each but the last, "equals" after it.
TEST(NumberFormulaListenScreen, TheFormulaIsSpokenWithItsSignWords) {
    const std::string plus = WorkTexts::Shipped("formula.plus").voice, minus = WorkTexts::Shipped("formula.minus").voice,
                      equal = WorkTexts::Shipped("formula.equal").voice;
    const auto n = [](int number) { return VoiceUtils::GetVoiceFileName(number); };
    const struct {
        bool isSubtract;
        std::vector<int> numbers;
        // Each number brings one more voice after it, so two numbers make four voices and three
        // make six.
        std::vector<std::string> voices;
    } cases[] = {
        {true, {12, 5}, {n(12), minus, n(5), equal}},
        {false, {3, 4}, {n(3), plus, n(4), equal}},
        {false, {2, 3, 4}, {n(2), plus, n(3), plus, n(4), equal}},
        {true, {9, 3, 2}, {n(9), minus, n(3), minus, n(2), equal}},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormulaListenCore1Controller::FormulaVoices(c.isSubtract, c.numbers), c.voices);
    // Pins the file name itself, with the number padded to three digits, as the cases above build
    // both sides from the same function.
    EXPECT_EQ(n(12), "number_basic/012_number_basic.ogg");
}

// Puts the core screen up with numbers the test chooses, so the right and the wrong answer are
// known beforehand. The rows are members of the fixture and so outlive the boards, which are local
// to the tests.
struct ListenScreen : ::testing::Test {
    NumberFormulaListenCore1Controller* Show(KanaCoreBoard& board, const TestSupport::ShippedWorkRow& row, int correct, int wrong, bool isSubtract,
                                             std::vector<int> numbers) {
        // The listen button turns the music down while it speaks.
        Platform::Node* global = Platform::Node::Create("Bgm");
        // Has to be in place before the listen button is tapped.
        BgmPlayer::SetInstance(global, global->AddComponent<BgmPlayer>());
        auto* core = board.Place<NumberFormulaListenCore1Controller>(TEMPLATE);
        board.Await(core->SetupAsync(row.Attach(board.SetupData()), correct, wrong, isSubtract, numbers));
        return core;
    }
    // Stands for how far a button has come in: 0 is hidden and 1 is full size.
    static float Scale(const Platform::Component* c) { return c->GetNode()->LocalScale().x; }
    // Taps the listen button and steps the engine until the last answer has its full size, for at
    // most 1200 steps; false means it never got there. Once the answers are in it returns without
    // waiting, so it serves the first listening only.
    static bool Listen(KanaCoreBoard& board, NumberFormulaListenCore1Controller* core) {
        board.TapNode(core->m_listenButton->GetNode());
        for (int i = 0; i < 1200 && Scale(core->Buttons().back()) < 1.0f; ++i) board.engine.Step();
        return Scale(core->Buttons().back()) >= 1.0f;
    }
    // The index also fits Buttons(), which runs in the same order. For a number that is not shown
    // it is the size of the list, which is not a valid index.
    static int IndexOf(NumberFormulaListenCore1Controller* core, int number) {
        const auto& numbers = core->Numbers();
        return static_cast<int>(std::find(numbers.begin(), numbers.end(), number) - numbers.begin());
    }
    static std::string Label(NumberFormulaListenCore1Controller* core) {
        return core->m_listenButton->GetNode()->Find("Label")->GetComponent<Platform::TextMesh>()->text();
    }
    TestSupport::ShippedWorkRow subtraction{"number_subtract_listen_1_1"};
    TestSupport::ShippedWorkRow addition{"number_addition_listen_1_1"};
};

TEST_F(ListenScreen, AnswersComeInOnlyAfterTheFormulaWasHeardAndEveryWrongTapCounts) {
    KanaCoreBoard board;
    NumberFormulaListenCore1Controller* core = Show(board, subtraction, 7, 6, true, {12, 5});
    ASSERT_EQ(core->Buttons().size(), 2u);
    // Compared without order, as the right number may stand on either side.
    EXPECT_EQ(std::multiset<int>(core->Numbers().begin(), core->Numbers().end()), (std::multiset<int>{6, 7}));
    EXPECT_EQ(board.host->title.text, subtraction.Title({}, "minus").text);
    EXPECT_EQ(Label(core), subtraction.Row().String("minus_label"));
    for (const Platform::Component* button : core->Buttons()) EXPECT_EQ(Scale(button), 0.0f);

    const int wrong = IndexOf(core, 6), right = IndexOf(core, 7);
    // The right button is tapped on purpose: if hidden buttons took taps, this would solve the
    // task.
    board.TapNode(core->Buttons()[static_cast<size_t>(right)]->GetNode());
    board.engine.Step(30);
    EXPECT_TRUE(board.host->answers.empty()) << "a hidden button takes no tap";

    ASSERT_TRUE(Listen(board, core));
    for (int tap = 1; tap <= 2; ++tap) {
        board.TapNode(core->Buttons()[static_cast<size_t>(wrong)]->GetNode());
        ASSERT_TRUE(board.UntilAnswers(static_cast<size_t>(tap)));
        // The screen has to be free again before the next tap, or the second wrong one might not
        // be counted.
        ASSERT_TRUE(board.UntilFree());
    }
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false})) << "the same wrong button counts each time";
    EXPECT_GT(Scale(core->Buttons()[static_cast<size_t>(right)]), 0.5f) << "both buttons stay";

    // A replay does not hide them again.
    board.TapNode(core->m_listenButton->GetNode());
    // Some steps into the replay, where a button being hidden again would have begun to shrink.
    board.engine.Step(20);
    EXPECT_GT(Scale(core->Buttons()[0]), 0.5f);

    board.TapNode(core->Buttons()[static_cast<size_t>(right)]->GetNode());
    // Too short for the pause after a right answer, so the count is still 2 here and the third
    // answer arrives in the wait below.
    board.engine.Step(20);
    EXPECT_EQ(board.host->answers.size(), 2u) << "the host hears of the right answer after the pause";
    ASSERT_TRUE(board.UntilAnswers(3));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, true}));
}

TEST_F(ListenScreen, AnAdditionHasItsOwnLabelAndTitleAndTheRightNumberStandsOnEitherSide) {
    std::set<int> rightAt;
    // The side is drawn anew for each board, and the loop ends once both have been seen. With even
    // chances, 24 boards all on one side would happen about once in eight million runs.
    for (int i = 0; i < 24 && rightAt.size() < 2; ++i) {
        KanaCoreBoard board;
        NumberFormulaListenCore1Controller* core = Show(board, addition, 7, 8, false, {3, 4});
        rightAt.insert(IndexOf(core, 7));
        // Label and title do not depend on the side, so the first board is enough for them.
        if (i == 0) {
            EXPECT_EQ(board.host->title.text, addition.Title({}, "plus").text);
            EXPECT_EQ(Label(core), addition.Row().String("plus_label"));
            // If the two labels were alike, the check above could not tell which sign the screen
            // had used.
            EXPECT_NE(addition.Row().String("plus_label"), addition.Row().String("minus_label"));
        }
    }
    EXPECT_EQ(rightAt, (std::set<int>{0, 1}));
}

// The formula a screen speaks, worked out from its voices: each number's voice, then the sign's word
// (or "equals" after the last). -1 when the voices say no such formula.
int SpokenResult(const std::vector<std::string>& voices, bool isSubtract) {
    const std::string& sign = WorkTexts::Shipped(isSubtract ? "formula.minus" : "formula.plus").voice;
    const std::string& equal = WorkTexts::Shipped("formula.equal").voice;
    // A formula of n numbers has 2n voices, so the count is even and at least 4, and the last
    // voice is "equals".
    if (voices.size() < 4 || voices.size() % 2 != 0 || voices.back() != equal) return -1;
    int result = 0;
    for (size_t i = 0; i < voices.size(); i += 2) {
        int number = -1;
        // Finds the number by trying the voice file names of 0 to 100; a voice outside that range
        // leaves -1.
        for (int n = 0; n <= 100 && number < 0; ++n)
            if (VoiceUtils::GetVoiceFileName(n) == voices[i]) number = n;
        // The sign is checked only between numbers, since the voice after the last one was already
        // found to be "equals".
        if (number < 0 || (i + 2 < voices.size() && voices[i + 1] != sign)) return -1;
        // Works from left to right: 9, 3 and 2 with minus go 9, then 6, then 4.
        result = i == 0 ? number : isSubtract ? result - number : result + number;
    }
    return result;
}

// Every shipped row draws every one of its fifty tasks: the screen speaks a formula of the row's sign and
// number count whose result is the right number, the wrong number differs and has a voice, and the
// two-choice pickers never offer a wrong 0.
TEST(NumberFormulaListenWorks, EveryRowDrawsEachOfItsTasks) {
    int rows = 0;
    for (const WorkRow& each : WorkRows::Shipped().Rows()) {
        if (each.Kind().name != "NumberFormulaListen1") continue;
        const WorkRow* row = &each;
        ++rows;
        const TestSupport::ShippedWorkRow shipped(row->Id());
        // A row that names neither subtraction table counts as an addition.
        const bool isSubtract = row->Is("formulas", "subtract") || row->Is("formulas", "subtract_three");
        const bool three = row->Is("formulas", "addition_three") || row->Is("formulas", "subtract_three");
        // One board serves the fifty tasks of a row, and the next row gets a new one.
        KanaCoreBoard board;
        Platform::Node* global = Platform::Node::Create("Bgm");
        BgmPlayer::SetInstance(global, global->AddComponent<BgmPlayer>());
        for (int taskId = 1; taskId <= 50; ++taskId) {
            SCOPED_TRACE(row->Id() + " task " + std::to_string(taskId));
            auto* kind = board.Place<NumberFormulaListen1Controller>(row->Kind().templatePath);
            ASSERT_NE(kind, nullptr);
            board.Await(kind->SetupAsync(shipped.Attach(board.SetupData(taskId))));
            // Fetched after the set-up, when the outer controller has drawn the numbers and passed
            // them to the core on the task's node.
            auto* core = board.task->GetComponent<NumberFormulaListenCore1Controller>();
            ASSERT_EQ(core->Numbers().size(), 2u);
            const int right = core->CorrectNumber();
            const int wrong = core->Numbers()[0] == right ? core->Numbers()[1] : core->Numbers()[0];
            // A spoken formula that cannot be read gives -1, which cannot pass unseen because the
            // right number is also checked to lie within 0 to 100.
            EXPECT_EQ(SpokenResult(core->Voices(), isSubtract), right);
            EXPECT_EQ(core->Voices().size(), three ? 6u : 4u);
            EXPECT_NE(wrong, right);
            EXPECT_TRUE(wrong >= 0 && wrong <= 100 && right >= 0 && right <= 100) << wrong << " or " << right << " has no voice";
            // The filtered picker is left out because it may offer 0, as it does beside a right
            // answer of 1.
            if (!row->Is("picker", "filtered")) { EXPECT_NE(wrong, 0); }
            EXPECT_EQ(board.host->title.text, shipped.Title({}, isSubtract ? "minus" : "plus").text);
        }
    }
    // Guards against a loop that matched no rows. The number has to change along with the shipped
    // rows of this kind.
    EXPECT_EQ(rows, 13);
}

}  // namespace
}  // namespace MyProject
