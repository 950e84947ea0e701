// The round-ten screens on their shipped templates and rows: the line kinds stepping by ten (counter,
// buttons, how much smaller) and the two keypad screens, from the set-up through taps to what the host
// heard and what the line shows.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/HopCount.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineRunTime.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractFew/NumberSubtractFew4/NumberSubtractFew4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan1/NumberSubtractLessThan1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan2/NumberSubtractLessThan2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan3/NumberSubtractLessThan3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRoundNumber/NumberSubtractRoundNumber5/NumberSubtractRoundNumber5Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore10/NumberSubtractTwoDigitCore10Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore6/NumberSubtractTwoDigitCore6Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore11/NumberSubtractTwoDigitCore11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore7/NumberSubtractTwoDigitCore7Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTwoDigitCore/NumberSubtractTwoDigitCore9/NumberSubtractTwoDigitCore9Controller.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberButton;
using MyProject::WorkNumberSubtract1PatternMaster;
using Counter = MyProject::NumberSubtractLessThan::NumberSubtractLessThan1::NumberSubtractLessThan1Controller;
using Buttons = MyProject::NumberSubtractLessThan::NumberSubtractLessThan2::NumberSubtractLessThan2Controller;
using Arrow = MyProject::NumberSubtractLessThan::NumberSubtractLessThan3::NumberSubtractLessThan3Controller;
using HowMuchSmaller = MyProject::NumberSubtractFew::NumberSubtractFew4::NumberSubtractFew4Controller;
using LineKeypad = MyProject::NumberSubtractRoundNumber::NumberSubtractRoundNumber5::NumberSubtractRoundNumber5Controller;
using TakeAwayKeypad = MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore9::NumberSubtractTwoDigitCore9Controller;
using TakeAwayButtons = MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore6::NumberSubtractTwoDigitCore6Controller;
using FormulaPictures = MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore7::NumberSubtractTwoDigitCore7Controller;
using Fewer = MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore11::NumberSubtractTwoDigitCore11Controller;
using FormulaKeypad = MyProject::NumberSubtractTwoDigitCore::NumberSubtractTwoDigitCore10::NumberSubtractTwoDigitCore10Controller;

MyProject::WorkMixPatternSetupData Task(Board& board, const TestSupport::ShippedWorkRow& row, const std::string& workId, int taskId) {
    // Integer division puts five tasks into a mission, the first holding ids up to 4: task 1 gives
    // mission 1, task 26 gives 6 and task 46 gives 10. The data points at the board's own host,
    // which is where the tests later read the answers and the title.
    return row.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId(workId), MyProject::MissionNumber(taskId / 5 + 1), taskId, 1, false,
                                                         false));
}

// The core of the work's template set up with the problem (and the further arguments) as for task 1 of
// its row, and played in.
template <class Core, class... Args>
void SetUpCore(Board& board, const TestSupport::ShippedWorkRow& row, const std::string& workId, const char* templatePath, Args... args) {
    // Sent before the template is made, in the same order as the tests that set their controller
    // up by hand.
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    // The further arguments fix the problem, so a test built on this helper can name exact numbers
    // instead of reading them off the screen.
    auto setup = board.Make<Core>(templatePath)->SetupAsync(Task(board, row, workId, 1), args...);
    board.Await(setup);
}

// The path must lead to a node that carries a text.
std::string Text(const Board& board, const char* path) { return TextOf(board.root->Find(path)->GetComponent<Platform::TextBase>()); }

// The hop arrows of the line that are shown: arrow i joins the numerals i and i + 1 (10 + 10 i and 20 + 10 i).
std::vector<int> HopsShown(const Board& board) {
    std::vector<int> out;
    const auto& arrows = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberArrows();
    // Half opacity is the border between a hidden and a shown arrow. The indices come out
    // ascending, so the result can be compared directly with HopsBetween.
    for (size_t i = 0; i < arrows.size(); ++i)
        if (arrows[i]->ArrowSpriteRenderer()->color().a > 0.5f) out.push_back(static_cast<int>(i));
    return out;
}

// The hops from the numeral of `to` up to that of `from`, on the line of tens from 10.
std::vector<int> HopsBetween(int to, int from) {
    std::vector<int> out;
    // From 50 down to 30 this gives 2 and 3, the arrows 30 to 40 and 40 to 50; from 90 down to 10
    // it gives 0 to 7. Equal ends give an empty list.
    for (int i = (to - 10) / 10; i < (from - 10) / 10; ++i) out.push_back(i);
    return out;
}

std::vector<std::string> Numerals(const Board& board) {
    std::vector<std::string> out;
    for (Platform::TextBase* t : board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberTexts()) out.push_back(TextOf(t));
    return out;
}

// Index i holds 10 + 10 i, the same mapping that the numeral and hop helpers use. The line ends at
// 90, so there is no numeral for 100.
const std::vector<std::string> kTens{"10", "20", "30", "40", "50", "60", "70", "80", "90"};

void ExpectNumbersTitle(const Board& board, const TestSupport::ShippedWorkRow& row, int left, int right) {
    // The expected title is built from the row's own wording with both numbers filled in as text
    // and as voice file, so what is written and what is spoken are both held to the same row.
    const MyProject::WorkTitle title = row.Title({{"left", std::to_string(left), MyProject::VoiceUtils::GetVoiceFileName(left)},
                                                  {"right", std::to_string(right), MyProject::VoiceUtils::GetVoiceFileName(right)}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
}

// The counter starts at L and steps by ten: a plus first is no miss, minus down to the answer ends the
// task, and the line hops back from L to it.
TEST(NumberSubtractRoundNumberLines, TheCounterStepsByTensAndOnlyTheAnswerEndsTheTask) {
    // These ids land in missions 1, 6 and 10 by the division in Task. No problem is passed in
    // here, so the numbers are read off the formula after the set-up.
    for (int taskId : {1, 26, 46}) {
        SCOPED_TRACE(taskId);
        Board board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        auto* controller = board.Make<Counter>("Work/Common/NumberSubtract/NumberSubtractLessThan1");
        const TestSupport::ShippedWorkRow row("number_subtract_round_number_1_1");
        auto setup = controller->SetupAsync(Task(board, row, "number_subtract_round_number_1", taskId));
        board.Await(setup);
        const int left = std::stoi(Text(board, "Formula/Left"));
        const int right = std::stoi(Text(board, "Formula/Right"));
        const int answer = left - right;
        // Stops the test before the values are used as numeral indices and loop bounds. The lowest
        // answer with a numeral is 10, and 90 - 10 makes 80 the highest.
        ASSERT_TRUE(left % 10 == 0 && right % 10 == 0 && 10 <= answer && answer <= 80) << left << " - " << right;
        ExpectNumbersTitle(board, row, left, right);
        EXPECT_EQ(Numerals(board), kTens);
        const auto numerals = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberTexts();
        // The value must be a ten from 10 to 90, since it becomes an index: 30 gives 2.
        auto numeralX = [&](int value) { return numerals[static_cast<size_t>((value - 10) / 10)]->AsComponent()->GetNode()->LocalPosition().x; };
        Platform::Node* arrow = board.root->Find("Pointer/Arrow");
        EXPECT_NEAR(arrow->LocalPosition().x, numeralX(left), 1e-3) << "the arrow starts under the left number";

        // When the left number is 90 the plus has no further ten to go to, so the counter and its
        // arrow are expected to stay at 90.
        const int up = std::min(left + 10, 90);
        board.Tap(board.root->Find("Controls/PlusButton"));
        // The arrow's place is compared next, so it gets a second to arrive under the new numeral.
        board.Seconds(1);
        EXPECT_EQ(Text(board, "Controls/Current"), std::to_string(up));
        EXPECT_NEAR(arrow->LocalPosition().x, numeralX(up), 1e-3);
        Platform::Node* minus = board.root->Find("Controls/MinusButton");
        // Stops one ten above the answer, leaving the last tap to be watched on its own. For 50 -
        // 20 the counter goes from 60 to 50 and 40, and the final tap makes 30. For 90 - 10 the
        // loop does not run at all, because the first minus already reaches 80.
        for (int value = up - 10; value > answer; value -= 10) {
            board.Tap(minus);
            EXPECT_EQ(Text(board, "Controls/Current"), std::to_string(value));
        }
        EXPECT_TRUE(board.host.answers.empty()) << "a value short of the answer is no miss";
        Platform::UITestInput::Tap(minus);
        // The limit turns a verdict that never comes into a failed assertion instead of an endless
        // wait.
        ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 8'000));
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        EXPECT_EQ(Text(board, "Formula/Question"), std::to_string(answer));
        // For 50 - 20 the shown arrows must be 2 and 3, from 30 up to 50; an arrow left over from
        // the earlier plus would fail here.
        EXPECT_EQ(HopsShown(board), HopsBetween(answer, left));
    }
}

// The number buttons offer the answer and two tens at most twenty from it; a wrong one is a miss, and
// the right one hops back from L to the answer (smaller number) or to R (how much smaller). The answer
// slot hops as it fills and again after the line; the formula itself stays still.
TEST(NumberSubtractRoundNumberLines, TheButtonsOfferTensNearTheAnswerAndTheRightOneHopsBack) {
    struct Case {
        const char* workId;
        const char* templatePath;
        // Says where the hops from the left number end. For 50 - 20 the smaller-number screen
        // takes two hops to 30, so the hops count what is taken away; the how-much-smaller screen
        // takes three hops to 20, so they count the answer.
        bool hopsToRight;
    };
    for (const Case& c : {Case{"number_subtract_round_number_2", "Work/Common/NumberSubtract/NumberSubtractLessThan2", false},
                          Case{"number_subtract_round_number_8", "Work/Common/NumberSubtract/NumberSubtractFew4", true}}) {
        for (int taskId : {1, 46}) {
            SCOPED_TRACE(std::string(c.workId) + " task " + std::to_string(taskId));
            Board board;
            Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
            const TestSupport::ShippedWorkRow row(std::string(c.workId) + "_1");
            // The two screens have different controller types, but both set-ups give the same task
            // type. Just the chosen branch runs, so a single controller is made on the board.
            Platform::Task<> setup = c.hopsToRight ? board.Make<HowMuchSmaller>(c.templatePath)->SetupAsync(Task(board, row, c.workId, taskId))
                                                   : board.Make<Buttons>(c.templatePath)->SetupAsync(Task(board, row, c.workId, taskId));
            board.Await(setup);
            const int left = std::stoi(Text(board, "Formula/Left"));
            const int right = std::stoi(Text(board, "Formula/Right"));
            const int answer = left - right;
            ExpectNumbersTitle(board, row, left, right);
            EXPECT_EQ(Numerals(board), kTens);
            const auto buttons = Shown<NumberButton>(board.root);
            ASSERT_EQ(buttons.size(), 3u);
            for (NumberButton* b : buttons) {
                const int n = std::stoi(TextOf(b->NumberText()));
                // With the answer 10 this leaves 10, 20 and 30; with 80 it leaves 60 to 90, since
                // 100 is off the line.
                EXPECT_TRUE(n % 10 == 0 && 10 <= n && n <= 90 && std::abs(n - answer) <= 20) << n << " for " << answer;
            }
            NumberButton* rightButton = ButtonShowing(board.root, answer);
            // The right button is used below for its node, so a screen that does not offer the
            // answer must stop here.
            ASSERT_NE(rightButton, nullptr);
            // Takes the first button that is not the right one. Three buttons were asserted above,
            // so the search cannot run off the end.
            board.Tap((*std::find_if(buttons.begin(), buttons.end(), [&](NumberButton* b) { return b != rightButton; }))->GetNode());
            EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
            // The resting height and the hop count are taken from here on, so movement caused by
            // the wrong tap gets a second to die down first.
            board.Seconds(1);
            TestSupport::HopCount slot(board.root->Find("Formula/Question")->GetComponent<Platform::TextBase>()->AsComponent());
            Platform::Node* formula = board.root->Find("Formula");
            const float formulaRest = formula->LocalPosition().y;
            bool formulaMoved = false;
            Platform::UITestInput::Tap(rightButton->GetNode());
            ASSERT_TRUE(board.engine.RunUntil(
                [&] {
                    // Sampled inside the wait because a hop that starts and ends before the
                    // verdict leaves no trace to check afterwards.
                    slot.Sample();
                    // Stays true once set, so a formula that moves and returns to its place before
                    // the verdict is still noticed.
                    formulaMoved = formulaMoved || std::abs(formula->LocalPosition().y - formulaRest) > 1e-3f;
                    return board.host.Rights() > 0;
                },
                8'000));
            EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
            // The hops are read as soon as the right answer is reported, so they must still be
            // visible at that moment.
            EXPECT_EQ(HopsShown(board), HopsBetween(c.hopsToRight ? right : answer, left));
            EXPECT_EQ(slot.hops, 2) << "as it fills and after the line";
            EXPECT_FALSE(formulaMoved);
        }
    }
}

// The arrow on the line of nine tens starts under L; letting go there is a miss, on the answer it hops
// back from L, each hop labelled with the tens taken so far.
TEST(NumberSubtractRoundNumberLines, TheArrowSnapsToTensAndOnlyTheAnswerEndsTheTask) {
    for (int taskId : {1, 46}) {
        SCOPED_TRACE(taskId);
        Board board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        const TestSupport::ShippedWorkRow row("number_subtract_round_number_3_1");
        // The controller is the same class as for the ordinary less-than arrow, set up here on the
        // round-number template.
        auto setup =
            board.Make<Arrow>("Work/Common/NumberSubtract/NumberSubtractRoundNumber3")->SetupAsync(Task(board, row, "number_subtract_round_number_3", taskId));
        board.Await(setup);
        board.Seconds(1);
        std::vector<std::string> labels;
        // Number0 to Number8 must read 10 to 90; the finder for this screen and the numeral helper
        // below both rest on that order.
        for (int i = 0; i < 9; ++i) labels.push_back(Text(board, ("NumberLine/Numbers/Number" + std::to_string(i)).c_str()));
        EXPECT_EQ(labels, kTens);
        EXPECT_EQ(board.root->Find("NumberLine/Numbers/Number9"), nullptr) << "nine numerals";
        const std::string& t = board.host.title.text;
        // The numbers are read from the title, where each follows an opening emphasis tag. If
        // there is no tag at all, first + 1 wraps round to 0 and the second search fails as well,
        // so the one assertion covers both cases.
        const size_t first = t.find("<style=em>"), second = t.find("<style=em>", first + 1);
        ASSERT_NE(second, std::string::npos) << t;
        // The opening tag is ten characters long, and stoi stops at the first character that is
        // not a digit, so the closing tag does no harm.
        const int left = std::stoi(t.substr(first + 10)), right = std::stoi(t.substr(second + 10));
        const int answer = left - right;
        ExpectNumbersTitle(board, row, left, right);
        // 10 is Number0 and 90 is Number8.
        auto numeral = [&](int value) { return board.root->Find("NumberLine/Numbers/Number" + std::to_string(value / 10 - 1)); };
        Platform::Node* arrow = board.root->Find("NumberLine/Arrow");
        EXPECT_NEAR(arrow->LocalPosition().x, numeral(left)->LocalPosition().x, 1e-3) << "the arrow starts under the left number";

        // The arrow already stands under this numeral, so the case checks that letting go is
        // judged even when the arrow ends where it began.
        Platform::UITestInput::DragTo(arrow, numeral(left), 10);
        board.Seconds(2);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false})) << "letting go on the left number is a wrong drop";
        Platform::UITestInput::DragTo(arrow, numeral(answer), 10);
        ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 8'000));
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        for (int i = 0; i < 8; ++i) {
            const std::string label = Text(board, ("NumberLine/Arrows/Arrow" + std::to_string(i) + "/Label").c_str());
            const int hop = (left - 10) / 10 - 1 - i;  // the hops run back from L
            // For 50 - 30 the arrow 40 to 50 (i = 3) is hop 0 and reads 10, then 30 to 40 reads 20
            // and 20 to 30 reads 30. Arrow 0 lies below the answer and arrows from 4 up lie above
            // the left number, so their labels must be empty.
            EXPECT_EQ(label, answer <= 10 * i + 10 && 10 * i + 20 <= left ? std::to_string(10 * (hop + 1)) : "") << i;
        }
    }
}

// Taps the keys of the number's digits, as a child types it.
void Type(Board& board, MyProject::NumberKeypad* keypad, int number) {
    // NumberButton counts from 0 for the key 1, so the digit 8 is index 7. Zero would give -1 and
    // has a button of its own. The digits go in from the left, tens first.
    for (char c : std::to_string(number)) board.Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
    // No confirming key is pressed: the callers expect the entry to be judged once its last digit
    // is in, and this half second gives it time.
    board.Seconds(0.5f);
}

std::vector<std::string> Boxes(const MyProject::ResultNumber* result) {
    std::vector<std::string> out;
    // The boxes are listed in the order of the units, which the test compares with the answer's
    // digits from the left.
    for (const auto& unit : result->Units()) out.push_back(unit.Get()->NumberText()->text());
    return out;
}

// Bounds instead of an exact colour, so a change of shade passes. The green limit is what tells
// red from white or yellow, whose red part is just as high.
bool IsRed(const Platform::TextBase* text) { return text->color().r > 0.8f && text->color().g < 0.5f; }

// The two keypad screens with 90 - 80 and 50 - 20: a wrong entry is a miss that empties the keypad, and
// the right one reports once, its boxes red (on the line: its numeral red and all eight hops from 90).
TEST(NumberSubtractRoundNumberKeypads, AWrongEntryIsAMissThatEmptiesTheKeypadAndTheRightOneReportsOnce) {
    struct Case {
        const char* workId;
        WorkNumberSubtract1PatternMaster problem;
        // It has two digits like the answer, so it fills both boxes and gets judged.
        int wrong;
        bool onLine;
    };
    for (const Case& c : {Case{"number_subtract_round_number_5", WorkNumberSubtract1PatternMaster(90, 80, 10), 20, true},
                          Case{"number_subtract_round_number_10", WorkNumberSubtract1PatternMaster(50, 20, 30), 70, false}}) {
        SCOPED_TRACE(c.workId);
        Board board;
        Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
        const TestSupport::ShippedWorkRow row(std::string(c.workId) + "_1");
        const MyProject::WorkMixPatternSetupData data = Task(board, row, c.workId, 1);
        MyProject::NumberKeypad* keypad = nullptr;
        MyProject::ResultNumber* result = nullptr;
        // Declared outside the branches because the two controllers have different types; after
        // the set-up the checks work on nodes that both templates name alike.
        Platform::Task<> setup;
        if (c.onLine) {
            auto* screen = board.Make<LineKeypad>("Work/Common/NumberSubtract/NumberSubtractRoundNumber5");
            setup = screen->SetupAsync(data, c.problem);
        } else {
            auto* screen = board.Make<FormulaKeypad>("Work/Common/NumberSubtract/NumberSubtractTwoDigitCore10");
            setup = screen->SetupAsync(data, c.problem);
        }
        board.Await(setup);
        keypad = board.root->Find("Keypad/Canvas/Keypad")->GetComponent<MyProject::NumberKeypad>();
        result = board.root->Find("Formula/Answer/Canvas/Result")->GetComponent<MyProject::ResultNumber>();
        EXPECT_EQ(Text(board, "Formula/Left"), std::to_string(c.problem.LeftNumber()));
        EXPECT_EQ(Text(board, "Formula/Right"), std::to_string(c.problem.RightNumber()));
        // Only the screen with the line puts the two numbers into its title; the other one must
        // show the row's title with nothing filled in.
        if (c.onLine) {
            ExpectNumbersTitle(board, row, c.problem.LeftNumber(), c.problem.RightNumber());
            EXPECT_EQ(Numerals(board), kTens);
        } else {
            EXPECT_EQ(board.host.title.text, row.Title({}).text);
            EXPECT_EQ(board.host.title.voiceFileNames, row.Title({}).voices);
        }
        // Both boxes are needed even for the smallest answer used, 10, whose digits are compared
        // one by one below.
        ASSERT_EQ(result->Units().size(), 2u);

        Type(board, keypad, c.wrong);
        EXPECT_EQ(board.host.answers, std::vector<bool>{false});
        // Waits for the keypad's own clearing delay with a tenth of a second to spare, so the
        // right digits are typed into an empty keypad.
        board.Seconds(static_cast<float>(MyProject::NumberKeypad::CLEAR_WAIT_SECONDS) + 0.1f);
        EXPECT_EQ(keypad->CurrentNumber(), 0);

        Type(board, keypad, c.problem.ResultNumber());
        ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 8'000));
        EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
        const std::string answer = std::to_string(c.problem.ResultNumber());
        EXPECT_EQ(Boxes(result), (std::vector<std::string>{answer.substr(0, 1), answer.substr(1)}));
        for (const auto& unit : result->Units()) EXPECT_TRUE(IsRed(unit.Get()->NumberText()));
        if (c.onLine) {
            // 90 - 80 leaves 10, so the hops run the whole line: arrows 0 to 7.
            EXPECT_EQ(HopsShown(board), HopsBetween(10, 90));
            const auto numerals = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberTexts();
            // Index 0 is the numeral 10, here the answer, and index 8 is 90, where the hops begin.
            EXPECT_TRUE(IsRed(numerals[0])) << "the answer's numeral";
            EXPECT_TRUE(IsRed(numerals[8])) << "the left number's numeral";
        }
    }
}

// The take-away on the keypad with a picture of ten each: 90 - 80 shows nine tens; a wrong entry takes
// nothing, the right one shrinks the last eight away and counts the one left as 10; after the count the
// answer digits jump (a quarter unit up, lower than the correct hop they play with the verdict).
TEST(NumberSubtractRoundNumberKeypads, TheTakeAwayShowsOnePictureATenAndCountsTheRestByTens) {
    Board board;
    const TestSupport::ShippedWorkRow row("number_subtract_round_number_9_1");
    // The last argument makes each picture worth ten, so 90 shows nine pictures and not ninety.
    SetUpCore<TakeAwayKeypad>(board, row, "number_subtract_round_number_9", "Work/Common/NumberSubtract/NumberSubtractTwoDigitCore9",
                     WorkNumberSubtract1PatternMaster(90, 80, 10), 10);
    ExpectNumbersTitle(board, row, 90, 80);
    const auto pictures = Shown<MyProject::SpriteButtonWithNumberSimple>(board.root->Find("LeftGroup"));
    ASSERT_EQ(pictures.size(), 9u);
    auto hidden = [&] {
        std::vector<bool> out;
        // Pictures that are taken away shrink, so they are recognised by a scale near zero. The
        // list was collected before the taps and keeps its order, which lets each entry be matched
        // to its place.
        for (auto* p : pictures) out.push_back(p->GetNode()->LocalScale().x < 1e-3f);
        return out;
    };
    MyProject::NumberKeypad* keypad = board.root->Find("Keypad/Canvas/Keypad")->GetComponent<MyProject::NumberKeypad>();
    Type(board, keypad, 20);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    EXPECT_EQ(hidden(), std::vector<bool>(9, false)) << "nothing is taken on a wrong entry";
    board.Seconds(static_cast<float>(MyProject::NumberKeypad::CLEAR_WAIT_SECONDS) + 0.1f);
    Platform::Node* digits = board.root->Find("Sentence/Answer/Canvas/Result");
    const float rest = digits->LocalPosition().y;
    std::vector<float> rises;  // the highest point of each time the digits left their place
    bool away = false;
    // This is the key 1. The digits are not typed through Type, because its closing half second
    // would pass without samples and the verdict's hop could be missed.
    board.Tap(keypad->NumberButton(0)->GetNode());
    Platform::UITestInput::Tap(keypad->ZeroButton()->GetNode());
    ASSERT_TRUE(board.engine.RunUntil(
        [&] {
            // Records one peak for each time the digits leave their place. Heights of 0, 0.2, 0.5,
            // 0, 0.1, 0.25 and 0 would give the peaks 0.5 and 0.25. The small threshold keeps
            // rounding noise from counting as a rise.
            const float rise = digits->LocalPosition().y - rest;
            if (rise > 1e-3f) {
                if (!away) rises.push_back(0.0f);
                rises.back() = std::max(rises.back(), rise);
            }
            away = rise > 1e-3f;
            return board.host.Rights() > 0;
        },
        8'000));
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    // Must come before front and back are read, which need entries. It asks for at least two, so a
    // further hop in between is allowed.
    ASSERT_GE(rises.size(), 2u) << "the verdict's hop and the closing jump";
    // The expected height is taken from the jump's default setting, so this check follows a change
    // of that default.
    EXPECT_NEAR(rises.back(), MyProject::UITweenJumpOneShotSetting{}.MoveEndValue(), 0.02f) << "the digits jump after the count";
    EXPECT_GT(rises.front(), rises.back() + 0.1f) << "the verdict's hop is the higher correct hop";
    // Eight tens are taken from the end of the group, so only the first picture keeps its size.
    std::vector<bool> lastEight(9, true);
    lastEight[0] = false;
    EXPECT_EQ(hidden(), lastEight);
    EXPECT_EQ(NumbersShown({pictures[0]}), std::vector<int>{10}) << "the ten left is counted as 10";
}

// The take-away with buttons and a picture of ten each: 90 - 10 shows nine and one ten; the choices are
// tens near 80; the right one shrinks L's last ten and R's one away and counts the eight left 10 to 80.
TEST(NumberSubtractRoundNumberLines, TheTakeAwayButtonsShowTensAndCountTheRestByTens) {
    Board board;
    const TestSupport::ShippedWorkRow row("number_subtract_round_number_6_1");
    SetUpCore<TakeAwayButtons>(board, row, "number_subtract_round_number_6", "Work/Common/NumberSubtract/NumberSubtractTwoDigitCore6",
                     WorkNumberSubtract1PatternMaster(90, 10, 80), 10);
    ExpectNumbersTitle(board, row, 90, 10);
    // Both lists are collected before the answer, while every picture still has its full size; the
    // checks after it look at these same pictures.
    const auto left = Shown<MyProject::SpriteButtonWithNumberSimple>(board.root->Find("LeftGroup"));
    const auto right = Shown<MyProject::SpriteButtonWithNumberSimple>(board.root->Find("RightGroup"));
    ASSERT_EQ(left.size(), 9u);
    ASSERT_EQ(right.size(), 1u);
    const auto buttons = Shown<NumberButton>(board.root);
    ASSERT_EQ(buttons.size(), 3u);
    for (NumberButton* b : buttons) {
        const int n = std::stoi(TextOf(b->NumberText()));
        // Tens at most twenty from 80, with 100 left out because it lies beyond 90. The screen
        // picks three of these four.
        EXPECT_TRUE(n == 60 || n == 70 || n == 80 || n == 90) << n;
    }
    NumberButton* rightButton = ButtonShowing(board.root, 80);
    ASSERT_NE(rightButton, nullptr);
    board.Tap((*std::find_if(buttons.begin(), buttons.end(), [&](NumberButton* b) { return b != rightButton; }))->GetNode());
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
    Platform::UITestInput::Tap(rightButton->GetNode());
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 10'000));
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    auto hidden = [](MyProject::SpriteButtonWithNumberSimple* p) { return p->GetNode()->LocalScale().x < 1e-3f; };
    // One ten is taken from the left number, so the ninth picture, index 8, is the one that must
    // be gone.
    for (size_t k = 0; k < left.size(); ++k) EXPECT_EQ(hidden(left[k]), k == 8) << k;
    EXPECT_TRUE(hidden(right[0]));
    // Checked as soon as the right answer is reported, so the counting has to be finished by then.
    // The ninth picture is left out because it has shrunk away.
    EXPECT_EQ(NumbersShown({left.begin(), left.begin() + 8}), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}));
}

// The formula over tens with buttons: 90 - 80 offers 10, 20 and 30; the right one moves the nine tens to
// the answer's layout, shrinks eight away and counts the one left as 10.
TEST(NumberSubtractRoundNumberLines, TheFormulaOverTensOffersTheLowestTensAndCountsTheOneLeft) {
    Board board;
    const TestSupport::ShippedWorkRow row("number_subtract_round_number_7_1");
    SetUpCore<FormulaPictures>(board, row, "number_subtract_round_number_7", "Work/Common/NumberSubtract/NumberSubtractTwoDigitCore7",
                     WorkNumberSubtract1PatternMaster(90, 80, 10), 90, 10);
    EXPECT_EQ(board.host.title.text, row.Title({}).text);
    const auto pictures = Shown<MyProject::SpriteButtonWithNumberSimple>(board.root->Find("LeftGroup"));
    ASSERT_EQ(pictures.size(), 9u);
    std::vector<int> offered;
    for (NumberButton* b : Shown<NumberButton>(board.root)) offered.push_back(std::stoi(TextOf(b->NumberText())));
    // Sorted so that the test fixes which numbers are offered and not where they stand.
    std::sort(offered.begin(), offered.end());
    // The answer 10 is the lowest ten, so both wrong choices can only lie above it.
    EXPECT_EQ(offered, (std::vector<int>{10, 20, 30}));
    Platform::UITestInput::Tap(ButtonShowing(board.root, 10)->GetNode());
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 10'000));
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    // The pictures move under another parent once the answer is right, which is why they were
    // collected from LeftGroup before the tap.
    EXPECT_EQ(pictures[0]->GetNode()->Parent(), board.root->Find("CorrectGroup"));
    // 90 - 80 takes eight of the nine tens, and the first is the one that stays.
    for (size_t k = 0; k < pictures.size(); ++k) EXPECT_EQ(pictures[k]->GetNode()->LocalScale().x < 1e-3f, k > 0) << k;
    EXPECT_EQ(NumbersShown({pictures[0]}), std::vector<int>{10});
}

// How many fewer in tens: 90 - 10 lines one ten of one kind up with the first of nine of another; the
// eight extra tens are counted 10 to 80.
TEST(NumberSubtractRoundNumberLines, TheComparisonLinesTensUpAndCountsTheExtraOnesByTens) {
    Board board;
    const TestSupport::ShippedWorkRow row("number_subtract_round_number_11_1");
    SetUpCore<Fewer>(board, row, "number_subtract_round_number_11", "Work/Common/NumberSubtract/NumberSubtractTwoDigitCore11",
                     WorkNumberSubtract1PatternMaster(90, 10, 80), 10);
    const auto fewer = Shown<MyProject::SpriteButtonWithNumberSimple>(board.root->Find("FewerGroup"));
    const auto more = Shown<MyProject::SpriteButtonWithNumberSimple>(board.root->Find("MoreGroup"));
    ASSERT_EQ(fewer.size(), 1u);
    ASSERT_EQ(more.size(), 9u);
    // Only x is compared, since the two groups are separate rows; a shared start is what makes the
    // extra tens stand out to the right.
    EXPECT_NEAR(fewer[0]->GetNode()->LocalPosition().x, more[0]->GetNode()->LocalPosition().x, 1e-4) << "the rows start at the same place";
    EXPECT_NE(fewer[0]->SpriteRenderer()->sprite(), more[0]->SpriteRenderer()->sprite()) << "two kinds of tens";
    Platform::UITestInput::Tap(ButtonShowing(board.root, 80)->GetNode());
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 10'000));
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
    // The first picture of the larger row is skipped because it is matched by the one ten of the
    // smaller row. The other eight are the difference, so the last count, 80, is the answer
    // itself.
    EXPECT_EQ(NumbersShown({more.begin() + 1, more.end()}), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}));
}

}  // namespace
