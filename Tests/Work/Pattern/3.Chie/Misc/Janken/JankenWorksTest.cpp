// The rock-paper-scissors works: the hand table's rule, the shipped rows, and the screens on their
// shipped templates (a touch, a wrong and a right choice through the event system). The shot test
// renders works 4 and 5 headless at 960 x 540 over the full 19.2 x 10.8 view; the frames go to
// $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <gtest/gtest.h>
#include "Base/Master/ChieMaster/Master/Generated/Scripts/Runtime/JankenTypeMaster.h"
#include "Base/Master/ThinkingJankenMaster/Master/Generated/Scripts/Runtime/WorkJanken1Master.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Janken/JankenFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Janken/JankenControllers.h"

namespace {

using namespace MyProject;
using Rows = std::vector<JankenTypeMaster>;

// Builds a valid three-row table, each row giving the hand, its name, the hand it beats, the hand
// it loses to and its voice. The parameter replaces what GU beats, so a test can spoil that one
// relation.
Rows Hands(JankenType guBeats = JankenType::CHOKI) {
    return {JankenTypeMaster(JankenType::GU, "ぐー", guBeats, JankenType::PA, "janken/001_janken.ogg"),
            JankenTypeMaster(JankenType::CHOKI, "ちょき", JankenType::PA, JankenType::GU, "janken/002_janken.ogg"),
            JankenTypeMaster(JankenType::PA, "ぱー", JankenType::GU, JankenType::CHOKI, "janken/003_janken.ogg")};
}

TEST(JankenRules, TheHandTableMustHoldEachHandOnceWithTheRuleOfTheGame) {
    EXPECT_NO_THROW(Janken::CheckHands("t", Hands()));
    Rows twoRows = Hands();
    twoRows.pop_back();
    Rows twice = Hands();
    // Copying CHOKI over PA keeps the count at three, so the check has to look at which hands are
    // present and not just at how many.
    twice[2] = twice[1];
    Rows selfBeating = Hands(JankenType::GU);
    Rows disagreeing = Hands();
    // This row alone looks possible: CHOKI beats GU and loses to PA. It clashes with the other
    // two, where GU beats CHOKI and PA loses to CHOKI, so it can only be caught by comparing rows.
    disagreeing[1] = JankenTypeMaster(JankenType::CHOKI, "ちょき", JankenType::GU, JankenType::PA, "v");
    const std::pair<const char*, Rows> bad[] = {{"a hand missing", twoRows}, {"a hand twice", twice}, {"a hand beating itself", selfBeating},
                                                {"relations that disagree", disagreeing}};
    for (const auto& [label, rows] : bad) EXPECT_THROW(Janken::CheckHands("t", rows), Platform::InvalidOperationException) << label;
}

TEST(JankenRules, OpponentsAndResults) {
    const Rows rows = Hands();
    // These point into `rows`, which must stay alive and unchanged in size while they are used.
    const std::vector<const JankenTypeMaster*> hands{&rows[0], &rows[1], &rows[2]};
    // `hand` and `opponent` are indexes into the table, and `result` is the outcome for `hand`. So
    // {0, LOSE, 2} reads: for GU to lose, the opponent must be PA.
    struct Case {
        int hand;
        JankenResultType result;
        int opponent;
    };
    // GU beats CHOKI, CHOKI beats PA, PA beats GU.
    const Case cases[] = {{0, JankenResultType::WIN, 1}, {0, JankenResultType::LOSE, 2}, {0, JankenResultType::DRAW, 0},
                          {1, JankenResultType::WIN, 2}, {1, JankenResultType::LOSE, 0}, {2, JankenResultType::WIN, 0},
                          {2, JankenResultType::LOSE, 1}};
    // Addresses are compared, so Opponent must return the very row of the table and not an equal
    // copy.
    for (const Case& c : cases)
        EXPECT_EQ(&Janken::Opponent(hands, rows[static_cast<size_t>(c.hand)], c.result), &rows[static_cast<size_t>(c.opponent)])
            << rows[static_cast<size_t>(c.hand)].Name() << " " << static_cast<int>(c.result);
    // NONE is no outcome of a game, so no opponent fits it. CheckResults likewise refuses an empty
    // list, and a list with NONE in it even when a valid result stands beside it.
    EXPECT_THROW(Janken::Opponent(hands, rows[0], JankenResultType::NONE), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(Janken::CheckResults("w", {}), Platform::InvalidOperationException);
    EXPECT_THROW(Janken::CheckResults("w", {JankenResultType::WIN, JankenResultType::NONE}), Platform::InvalidOperationException);
}

// Every task a mission can play finds its row, and the rows hold what each work reads.
TEST(JankenContent, EveryShippedRowServesItsWork) {
    AdditionCoreTest::Board b;
    EXPECT_EQ(Janken::LoadHands("Master/janken_type").rows.size(), 3u);
    for (int work : {3, 4, 5}) {
        const std::string table = "Master/work_janken_" + std::to_string(work);
        for (int task = 1; task <= 50; ++task) {
            std::vector<JankenResultType> results;
            // The assignment sits inside the assertion so that a failing load is reported with its
            // table and task. The variable is declared outside because the checks below still need
            // it.
            ASSERT_NO_THROW(results = Janken::LoadTask(table, task, true).JankenResultTypes()) << table << " " << task;
            // Work 3 reads a draw as a loss: its rows ask only for the winner or the loser.
            if (work == 3) {
                EXPECT_TRUE(std::all_of(results.begin(), results.end(), [](auto r) { return r != JankenResultType::DRAW; })) << task;
            }
            // Work 5 offers its words as buttons: each once.
            if (work == 5) {
                // A set drops repeats, so equal sizes mean that no result is listed twice.
                EXPECT_EQ(std::set<JankenResultType>(results.begin(), results.end()).size(), results.size()) << task;
            }
        }
    }
}

// --- the screens ------------------------------------------------------------------------------------------

WorkMixPatternSetupData Setup(AdditionCoreTest::Board& b, const char* work, int taskId, bool isLeftHanded = false) {
    // Tasks are numbered through all missions, five to each. Integer division gives the mission:
    // task 5 is in mission 1 (4 / 5 + 1), task 6 in mission 2 (5 / 5 + 1) and task 50 in mission
    // 10 (49 / 5 + 1).
    return WorkMixPatternSetupData(&b.host, WorkId(work), MissionNumber((taskId - 1) / 5 + 1), taskId, 2, isLeftHanded, false);
}

// Places the shipped template of the given work, sets it up for one task and waits for the setup
// to end, so the caller gets a screen ready to be read and tapped. `work` must be 1 to 5 and fit
// `Controller`, which is not derived from it.
template <class Controller>
Controller* SetUpTask(AdditionCoreTest::Board& b, int work, int taskId) {
    // Static, so the shipped rows are looked up once for each controller type and reused by later
    // calls. Their order matters, since the work number is the index plus one.
    static const TestSupport::ShippedWorkRow rows[] = {TestSupport::ShippedWorkRow("janken_1_1"), TestSupport::ShippedWorkRow("janken_2_1"),
                                                       TestSupport::ShippedWorkRow("janken_3_1"), TestSupport::ShippedWorkRow("janken_4_1"),
                                                       TestSupport::ShippedWorkRow("janken_5_1")};
    const TestSupport::ShippedWorkRow& row = rows[work - 1];
    auto* screen = b.Make<Controller>(row.Row().Kind().templatePath);
    // The fatal assertions of the test library need a function returning void, so a screen that
    // could not be made is reported by throwing.
    if (!screen) throw std::runtime_error("no janken screen");
    auto setup = screen->SetupAsync(row.Attach(Setup(b, ("janken_" + std::to_string(work)).c_str(), taskId)));
    b.Await(setup);
    return screen;
}

std::vector<std::string> Labels(Platform::Node* under) {
    std::vector<std::string> out;
    for (const auto& [node, label] : JankenFinders::Labelled(under)) out.push_back(label);
    return out;
}

TEST(JankenScreens, TouchingEveryHandClosesTheTaskOnlyWithTheLastUntouchedOne) {
    AdditionCoreTest::Board b;
    SetUpTask<Janken1Controller>(b, 1, 1);
    // The buttons are collected once, before the first tap, so the indexes below keep meaning the
    // same hands whatever the taps change on the screen.
    const auto hands = JankenFinders::Labelled(b.root->Find("Hands"));
    ASSERT_EQ(Labels(b.root->Find("Hands")), (std::vector<std::string>{"ぐー", "ちょき", "ぱー"})) << "table order on task 1";
    b.Tap(hands[0].first);
    b.Tap(hands[0].first);
    b.Tap(hands[1].first);
    // After three taps on only two different hands, two seconds pass so that an answer given late
    // would be seen as well. Counting taps instead of hands would close the task here.
    b.Seconds(2.0f);
    EXPECT_TRUE(b.host.answers.empty()) << "a hand touched again closes nothing";
    b.Tap(hands[2].first);
    b.engine.RunUntil([&] { return !b.host.answers.empty(); }, 60 * 10);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{true}));
}

TEST(JankenScreens, TaskTwoOfTheFirstWorkNeverShowsTheTableOrder) {
    // An even shuffle of three hands lands on the table order one time in six, so a single run
    // would say little. Six fresh boards would catch such a shuffle about two times in three, as 1
    // - (5/6)^6 is about 0.67.
    for (int run = 0; run < 6; ++run) {
        AdditionCoreTest::Board b;
        SetUpTask<Janken1Controller>(b, 1, 2);
        EXPECT_NE(Labels(b.root->Find("Hands")), (std::vector<std::string>{"ぐー", "ちょき", "ぱー"}));
    }
}

// Works 2 to 4 through the player's finders: a wrong hand is one miss, the right one closes the task.
TEST(JankenScreens, AWrongHandIsOneMissAndTheRightOneClosesTheTask) {
    // Each work has its own controller type, so the setup is wrapped in a function that returns
    // just the task's node. One loop can then drive all three works.
    struct Case {
        int work;
        std::function<Platform::Node*(AdditionCoreTest::Board&)> setUp;
        std::function<WorkPlayerSupport::AnswerFinder(JankenFinders::Title)> finder;
    };
    const Case cases[] = {
        {2, [](auto& b) { return SetUpTask<Janken2Controller>(b, 2, 3)->GetNode(); }, [](auto t) { return JankenFinders::NamedHand(t); }},
        {3, [](auto& b) { return SetUpTask<Janken3Controller>(b, 3, 40)->GetNode(); }, [](auto t) { return JankenFinders::WinnerOrLoser(t); }},
        {4, [](auto& b) { return SetUpTask<Janken4Controller>(b, 4, 50)->GetNode(); }, [](auto t) { return JankenFinders::AgainstOpponent(t); }},
    };
    for (const Case& c : cases) {
        AdditionCoreTest::Board b;
        Platform::Node* task = c.setUp(b);
        // The title comes from the test host in place of a header. The lambda reads it when the
        // finder runs, after the setup has filled it in.
        const auto finder = c.finder([&b] { return b.host.title.text; });
        // Both buttons are chosen before any tap, so the feedback to the wrong one cannot
        // influence which is taken as right.
        Platform::Node* right = finder.right(task);
        Platform::Node* wrong = finder.wrong(task);
        ASSERT_NE(right, nullptr) << "work " << c.work << ": " << b.host.title.text;
        ASSERT_NE(wrong, nullptr) << "work " << c.work;
        b.Tap(wrong);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false})) << "work " << c.work;
        Platform::UITestInput::Tap(right);
        // The wait is for the second answer, as the miss is already in the list. The limit lets a
        // task that never closes fail at the next check instead of running on.
        b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 60 * 10);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true})) << "work " << c.work;
        EXPECT_TRUE(b.host.blockedAtRightAnswer) << "work " << c.work;
    }
}

TEST(JankenScreens, ADrawShowsTheOpponentWithTheRightHand) {
    // Mission 5 of work 4 asks only for a draw.
    AdditionCoreTest::Board b;
    // Task 21 is the first of mission 5: (21 - 1) / 5 + 1 = 5.
    SetUpTask<Janken4Controller>(b, 4, 21);
    EXPECT_NE(b.host.title.text.find("あいこ"), std::string::npos) << b.host.title.text;
    const auto opponent = Labels(b.root->Find("Opponent"));
    ASSERT_EQ(opponent.size(), 1u);
    // Position 0 means that the title starts with the tagged name; the tag also makes sure the
    // whole name is matched.
    EXPECT_EQ(b.host.title.text.find("<style=em>" + opponent[0] + "</style>"), 0u) << "the title names the opponent first";
    // The last clip must be the one that ends the row's "draw" title, so that the spoken question
    // agrees with the written one.
    EXPECT_EQ(b.host.title.voiceFileNames.back(), TestSupport::ShippedWorkRow("janken_4_1").Row().Title("draw").voices.back());
}

TEST(JankenScreens, TheResultWordsAreTheRowsAndTheRightOneReplacesTheQuestion) {
    AdditionCoreTest::Board b;
    SetUpTask<Janken5Controller>(b, 5, 46);
    EXPECT_EQ(Labels(b.root->Find("Words")), (std::vector<std::string>{"かつ", "まける", "あいこ"})) << "the row's words in stored order";
    const auto finder = JankenFinders::ResultWord();
    Platform::Node* question = b.root->Find("Sentence/Question");
    Platform::Node* result = b.root->Find("Sentence/Result");
    EXPECT_TRUE(question->ActiveInHierarchy());
    EXPECT_FALSE(result->ActiveInHierarchy());
    b.Tap(finder.wrong(b.root));
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false}));
    Platform::Node* right = finder.right(b.root);
    // The word is read before the tap, while the button is still as the finder saw it, and is then
    // compared with the text that takes the question's place. Labelled includes the node it starts
    // from, so the button yields its own label.
    const std::string word = Labels(right).at(0);
    Platform::UITestInput::Tap(right);
    b.engine.RunUntil([&] { return b.host.answers.size() == 2; }, 60 * 10);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(question->ActiveInHierarchy());
    EXPECT_TRUE(result->ActiveInHierarchy());
    EXPECT_EQ(AdditionCoreTest::TextOf(result->GetComponent<Platform::TextBase>()), word);
    // "みぎに" for a win or a loss, "みぎと" for a draw.
    EXPECT_EQ(b.root->Find("Sentence/Against")->GetComponent<Platform::TextMesh>()->Enabled(), word != "あいこ");
    EXPECT_EQ(b.root->Find("Sentence/With")->GetComponent<Platform::TextMesh>()->Enabled(), word == "あいこ");
}

// Adds a layout check to the shot fixture. A test first makes the board and sets up its task on
// it, then calls the check, which writes the frame and measures the buttons.
class JankenShot : public AdditionCoreTest::CoreShot {
protected:
    void ExpectInsideTheView(int work) {
        // Gives the screen a second to come to rest, so that the frame and the positions are not
        // taken in the middle of a movement.
        b().Seconds(1.0f);
        Write("Janken" + std::to_string(work) + ".png");
        for (auto* button : AdditionCoreTest::Shown<SpriteButtonWithCheckmark>(b().root)) {
            // The view spans 9.6 to each side and 5.4 up and down from the centre. With 1.5
            // allowed around a button's centre, x must stay within 8.1 either way and y below 2.1,
            // which keeps it under a header edge at 3.6. The 2.3 allowed downwards makes room for
            // the name, so y must be above -3.1.
            const glm::vec3 at = button->GetNode()->Position();
            EXPECT_LT(std::abs(at.x) + 1.5f, 9.6f) << "work " << work << ": a hand reaches past the side";
            EXPECT_LT(at.y + 1.5f, 3.6f) << "work " << work << ": a hand reaches under the header";
            EXPECT_GT(at.y - 2.3f, -5.4f) << "work " << work << ": a hand's name falls off the bottom";
        }
    }
    // Needs a board to exist: both tests call MakeBoard before anything here uses it.
    AdditionCoreTest::Board& b() { return *board; }
};

TEST_F(JankenShot, TheOpponentAndTheThreeHandsStandInsideTheView) {
    SetUpTask<Janken4Controller>(MakeBoard(), 4, 46);
    ExpectInsideTheView(4);
}

TEST_F(JankenShot, TheTwoHandsTheSentenceAndTheWordsStandInsideTheView) {
    SetUpTask<Janken5Controller>(MakeBoard(), 5, 46);
    ExpectInsideTheView(5);
}

}  // namespace
