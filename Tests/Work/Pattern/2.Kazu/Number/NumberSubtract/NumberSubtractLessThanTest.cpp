// The less-than works on the line from 1 to 9: their problems, rows a line from 1 could not answer
// refused naming the row, and a task of each played on its shipped template.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineRunTime.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan1/NumberSubtractLessThan1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan2/NumberSubtractLessThan2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/NumberSubtractLessThan3/NumberSubtractLessThan3Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberButton;
using MyProject::WorkNumberSubtractLessThan1Master;
namespace LessThan = MyProject::NumberSubtractLessThan;

// Each task id is drawn in turn and its left number goes into a set. Comparing that set with
// exactly 3, 4 and 5 checks two things at once: a left number drawn twice would leave only two
// entries, and a number from outside the mission would show up as a stranger.
TEST(NumberSubtractLessThan, LeftNumbersDoNotRepeatAndEveryResultIsOnTheLine) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    std::set<int> lefts;
    for (int id = 1; id <= 3; ++id) {  // mission 1 asks 3, 4 and 5
        const auto p = LessThan::PickProblem("Master/work_number_subtract_less_than_1", "Master/work_number_subtract_1_pattern", id);
        // Three bounds are enough. The right number and the result add up to the left one, so with
        // both at least 1 and the left at most 9, all three lie on the line. For 5 - 2 = 3, the 2
        // and the 3 are below 9 because the 5 is.
        EXPECT_TRUE(p.RightNumber() >= 1 && p.ResultNumber() >= 1 && p.LeftNumber() <= 9) << p.FormulaTextWithResultNumber();
        lefts.insert(p.LeftNumber());
    }
    EXPECT_EQ(lefts, (std::set<int>{3, 4, 5}));
}

// Each case pairs a good row, task 1 with 4 - 1 = 3, with a bad task 6, so the check has to get
// past a row it accepts and name the later one. In the first case 5 - 1 = 4 would do, yet the 1
// beside it is enough to refuse the row. The last case has no left number to draw at all.
TEST(NumberSubtractLessThan, ARowWhoseAnswerHasNoNumeralOnTheLineIsRefusedNamingTheRow) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = MyProject::WorkNumberSubtract1PatternMasterTableObject::Load("Master/work_number_subtract_1_pattern");
    // A left number of 1 leaves only 1 - 1 = 0, which a line from 1 cannot show; 12 is past its end.
    for (const std::vector<int>& lefts : {std::vector<int>{5, 1}, std::vector<int>{12}, std::vector<int>{}}) {
        const std::vector<WorkNumberSubtractLessThan1Master> tasks{WorkNumberSubtractLessThan1Master(1, {4}, {1}),
                                                                   WorkNumberSubtractLessThan1Master(6, lefts, {1})};
        // ADD_FAILURE records the failure without leaving the test, so the remaining cases still
        // run when one row is wrongly accepted. An exception of an unrelated type is not caught
        // here and fails the test through gtest.
        try {
            LessThan::CheckTasks(tasks, "Master/work_number_subtract_less_than_1", *problems);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("work_number_subtract_less_than_1: task 6"), std::string::npos) << e.what();
        }
    }
}

// The row's title with the problem's two numbers, shown and spoken.
void ExpectNumbersTitle(const Board& board, const TestSupport::ShippedWorkRow& row, int left, int right) {
    // The expected title is built from the shipped row itself, so rewording the row needs no
    // change here. Each entry gives the placeholder's name, the text shown for it and the voice
    // file spoken for it. Call this only after the setup has been awaited, as the tests below do,
    // because it compares with the title the host holds by then.
    const MyProject::WorkTitle title = row.Title({{"left", std::to_string(left), MyProject::VoiceUtils::GetVoiceFileName(left)},
                                                  {"right", std::to_string(right), MyProject::VoiceUtils::GetVoiceFileName(right)}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
}

// The test reads the drawn problem off the screen and works out the right button from it, so it
// does not depend on which numbers the task draws. The miss comes first: the same task must still
// accept the right button afterwards.
TEST(NumberSubtractLessThan2, AWrongButtonIsAMissAndTheRightOneHopsBackFromTheLeftNumber) {
    Board board;
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    auto* controller =
        board.Make<LessThan::NumberSubtractLessThan2::NumberSubtractLessThan2Controller>("Work/Common/NumberSubtract/NumberSubtractLessThan2");
    const TestSupport::ShippedWorkRow row("number_subtract_less_than_2_1");
    const MyProject::WorkMixPatternSetupData data = row.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId("number_subtract_less_than_2"), MyProject::MissionNumber(1), 46, 1, false, false));
    auto setup = controller->SetupAsync(data);
    board.Await(setup);
    // std::stoi throws on a text that does not begin with a number, so a formula left unfilled by
    // the setup ends the test here.
    const int left = std::stoi(TextOf(board.root->Find("Formula/Left")->GetComponent<Platform::TextBase>()));
    const int right = std::stoi(TextOf(board.root->Find("Formula/Right")->GetComponent<Platform::TextBase>()));
    ExpectNumbersTitle(board, row, left, right);
    const auto buttons = Shown<NumberButton>(board.root);
    // The exact count also protects the search for a wrong button below: with three shown, one
    // other than the right button exists and the iterator can be dereferenced.
    ASSERT_EQ(buttons.size(), 3u);
    NumberButton* rightButton = ButtonShowing(board.root, left - right);
    ASSERT_NE(rightButton, nullptr);
    board.Tap((*std::find_if(buttons.begin(), buttons.end(), [&](NumberButton* b) { return b != rightButton; }))->GetNode());
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false}));
    // The check on the Question node follows this tap directly, because its 0.9 window has to
    // begin at the tap: later on the node does move, when the answer hops.
    Platform::UITestInput::Tap(rightButton->GetNode());
    EXPECT_FALSE(MovesWithin(board, board.root->Find("Formula/Question"), 0.9)) << "the answer only pops in, red; it hops after the line";
    // The limit turns a task that never reports a right answer into a failure instead of an
    // endless wait. It is an ASSERT because the checks after it read the finished screen.
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(TextOf(board.root->Find("Formula/Question")->GetComponent<Platform::TextBase>()), std::to_string(left - right));
    const auto& arrows = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberArrows();
    // Arrow i joins the numerals i + 1 and i + 2, so the lit ones run from left - right - 1 to
    // left - 2, as many as the right number. For 5 - 2 = 3 these are arrow 2 (3 to 4) and arrow 3
    // (4 to 5). Comparing the two conditions for equality also demands that the other arrows stay
    // faint.
    for (int i = 0; i < static_cast<int>(arrows.size()); ++i)
        EXPECT_EQ(arrows[static_cast<size_t>(i)]->ArrowSpriteRenderer()->color().a > 0.5f, left - right - 1 <= i && i < left - 1) << i;
}

// The counter starts at L: a plus first is spoken and moves the arrow up, no miss; minus down to the answer ends it.
TEST(NumberSubtractLessThan1, TheCounterFromTheLeftNumberMovesTheArrowAndTheAnswerHopsBack) {
    Board board;
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    auto* controller =
        board.Make<LessThan::NumberSubtractLessThan1::NumberSubtractLessThan1Controller>("Work/Common/NumberSubtract/NumberSubtractLessThan1");
    const TestSupport::ShippedWorkRow row("number_subtract_less_than_1_1");
    const MyProject::WorkMixPatternSetupData data = row.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId("number_subtract_less_than_1"), MyProject::MissionNumber(1), 36, 1, false, false));
    auto setup = controller->SetupAsync(data);
    board.Await(setup);
    // The path is looked up again on each call, so the same call gives the new text after a tap.
    auto text = [&](const char* path) { return TextOf(board.root->Find(path)->GetComponent<Platform::TextBase>()); };
    const int left = std::stoi(text("Formula/Left"));
    const int right = std::stoi(text("Formula/Right"));
    // The later steps lean on this range. With right below left the answer is at least 1 and has a
    // numeral; an answer of 0 would index the numerals at -1.
    ASSERT_TRUE(1 <= right && right < left && left <= 9) << left << " " << right;
    ExpectNumbersTitle(board, row, left, right);
    EXPECT_EQ(text("Controls/Current"), std::to_string(left));
    Platform::Node* arrow = board.root->Find("Pointer/Arrow");
    const auto numerals = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberTexts();
    // The first numeral shows 1, so value 3 sits at index 2. The x is local to the numeral's
    // parent while the arrow's is local to Pointer, so the comparisons hold only as long as the
    // two parents line up horizontally.
    auto numeralX = [&](int value) { return numerals[static_cast<size_t>(value - 1)]->AsComponent()->GetNode()->LocalPosition().x; };
    EXPECT_NEAR(arrow->LocalPosition().x, numeralX(left), 1e-3) << "the arrow starts under the left number";

    // Plus at 9 does nothing.
    const int up = std::min(left + 1, 9);
    board.Tap(board.root->Find("Controls/PlusButton"));
    // The arrow gets a second to arrive before its position is read.
    board.Seconds(1);
    EXPECT_EQ(text("Controls/Current"), std::to_string(up));
    EXPECT_NEAR(arrow->LocalPosition().x, numeralX(up), 1e-3);
    EXPECT_TRUE(board.host.answers.empty()) << "a value above the left number is no miss";
    Platform::Node* minus = board.root->Find("Controls/MinusButton");
    // Getting from up to the answer takes up - (left - right) taps, and the loop makes all but the
    // last. For 5 - 2, up is 6 and two taps lead to 4, passing the left number without a miss; the
    // separate tap below reaches 3. For 9 - 1, up stays 9, the loop makes no tap and the single
    // one below is enough.
    for (int k = 0; k < up - (left - right) - 1; ++k) board.Tap(minus);
    EXPECT_TRUE(board.host.answers.empty());
    Platform::UITestInput::Tap(minus);
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
    EXPECT_EQ(text("Formula/Question"), std::to_string(left - right));
    EXPECT_NEAR(arrow->LocalPosition().x, numeralX(left - right), 1e-3);
    EXPECT_LT(arrow->GetComponent<Platform::SpriteRenderer>()->color().a, 0.1f) << "the arrow fades before the hops";
    const auto& arrows = board.root->Find("NumberLine")->GetComponent<MyProject::NumberLineRunTime>()->NumberArrows();
    // The same bounds as in the button test: for 4 - 1 = 3 only arrow 2, between 3 and 4, may be
    // lit.
    for (int i = 0; i < static_cast<int>(arrows.size()); ++i)
        EXPECT_EQ(arrows[static_cast<size_t>(i)]->ArrowSpriteRenderer()->color().a > 0.5f, left - right - 1 <= i && i < left - 1) << i;
}

// The numbers are taken from the title here, and the arrow itself is the answer: where it is let
// go decides between a miss and the right answer.
TEST(NumberSubtractLessThan3, LettingGoOnTheLeftNumberIsAMissAndOnTheAnswerHopsBack) {
    Board board;
    Sorvel::MessageBroker::Send(MyProject::InitializeWorkSceneSignal{});
    auto* controller =
        board.Make<LessThan::NumberSubtractLessThan3::NumberSubtractLessThan3Controller>("Work/Common/NumberSubtract/NumberSubtractLessThan3");
    const TestSupport::ShippedWorkRow row("number_subtract_less_than_3_1");
    const MyProject::WorkMixPatternSetupData data = row.Attach(MyProject::WorkMixPatternSetupData(&board.host, MyProject::WorkId("number_subtract_less_than_3"), MyProject::MissionNumber(1), 46, 1, false, false));
    auto setup = controller->SetupAsync(data);
    board.Await(setup);
    board.Seconds(1);
    // The nodes are counted from 0 while their labels start at 1, so value 9 is the node Number8.
    auto numeral = [&](int value) { return board.root->Find("NumberLine/Numbers/Number" + std::to_string(value - 1)); };
    EXPECT_EQ(TextOf(numeral(1)->GetComponent<Platform::TextBase>()), "1") << "labelled from 1";
    // The numbers stand in the title right after an opening emphasis tag, which is 10 characters
    // long, hence the offset. std::stoi stops at the first character that is not a digit, so the
    // closing tag does no harm. The next search starts one character further on, or it would find
    // the same tag again.
    const std::vector<int> title = [&] {
        std::vector<int> out;
        const std::string& t = board.host.title.text;
        for (size_t at = t.find("<style=em>"); at != std::string::npos; at = t.find("<style=em>", at + 1)) out.push_back(std::stoi(t.substr(at + 10)));
        return out;
    }();
    // The size is asserted before the two entries are read. The first is taken as the left number,
    // and the range check below would stop a title that names them the other way round.
    ASSERT_EQ(title.size(), 2u) << board.host.title.text;
    const int left = title[0], right = title[1];
    ASSERT_TRUE(1 <= right && right < left && left <= 9) << left << " " << right;
    // Both numbers were read from this very title, so what the call adds is the wording around
    // them and the voice files.
    ExpectNumbersTitle(board, row, left, right);
    Platform::Node* arrow = board.root->Find("NumberLine/Arrow");
    EXPECT_NEAR(arrow->LocalPosition().x, numeral(left)->LocalPosition().x, 1e-3) << "the arrow starts under the left number";

    // The arrow already stands at this numeral, so the drag ends at the value it began with.
    // Letting go still counts as an answer.
    Platform::UITestInput::DragTo(arrow, numeral(left), 10);
    board.Seconds(2);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false})) << "letting go on the left number is a wrong drop";
    Platform::UITestInput::DragTo(arrow, numeral(left - right), 10);
    ASSERT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() > 0; }, 6'000));
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    // Arrow i joins the numerals i + 1 and i + 2: the hops run back from left to the answer.
    for (int i = 0; i < 10; ++i) {
        // This line shows a hop by its label, not by the arrow's opacity: a label with text means
        // hopped. Left is at most 9, so the last possible hop is arrow 7, and arrows 8 and 9 must
        // exist with empty labels.
        Platform::Node* hop = board.root->Find("NumberLine/Arrows/Arrow" + std::to_string(i) + "/Label");
        ASSERT_NE(hop, nullptr);
        const bool hopped = left - right - 1 <= i && i < left - 1;
        EXPECT_EQ(TextOf(hop->GetComponent<Platform::TextBase>()).empty(), !hopped) << i;
    }
}

}  // namespace
