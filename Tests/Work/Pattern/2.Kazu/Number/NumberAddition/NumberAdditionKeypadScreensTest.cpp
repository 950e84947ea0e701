// The two-digit screens of their own: the three keypad screens and the one-problem number line,
// each from a row (or none) through taps on the screen to what the host heard.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/NumberKeypad.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/IPlayableNumberSequenceEffect.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit28/NumberAddition2Digit28Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit41/NumberAddition2Digit41Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit42/NumberAddition2Digit42Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition2Digit/NumberAddition2Digit43/NumberAddition2Digit43Controller.h"

namespace MyProject {
namespace {

using NumberAdditionTest::CoreBoard;
using Row = WorkNumberAddition1PatternMaster;
using Screen41 = NumberAddition2Digit::NumberAddition2Digit41::NumberAddition2Digit41Controller;
using Screen42 = NumberAddition2Digit::NumberAddition2Digit42::NumberAddition2Digit42Controller;
using Screen43 = NumberAddition2Digit::NumberAddition2Digit43::NumberAddition2Digit43Controller;
using Work28 = NumberAddition2Digit::NumberAddition2Digit28::NumberAddition2Digit28Controller;

// Loads a screen's template by its short name and types on its keypad. The tests use the inherited
// board for set-up, stepping and the answers the host heard.
struct KeypadBoard : CoreBoard {
    explicit KeypadBoard(const char* screen) : CoreBoard(TemplatePath{std::string("Work/Common/NumberAddition/") + screen}) {}
    // Taps the keys of the number's digits, as a child types it.
    void Type(NumberKeypad* keypad, int number) {
        // Key 1 is index 0, so a digit's index is its value less one: 13 taps index 0, then index
        // 2. Zero is taken from its own button because that rule would give -1.
        for (char c : std::to_string(number)) Tap(c == '0' ? keypad->ZeroButton()->GetNode() : keypad->NumberButton(c - '1')->GetNode());
        // Runs once after the last digit, not between keys, so the judging of the full entry is
        // over before a test looks at the result.
        Settle();
    }
};

// Reads the texts in the order of the result's units, tens before ones for a two-digit total; a
// cleared box reads as an empty string.
std::vector<std::string> Boxes(const ResultNumber* result) {
    std::vector<std::string> out;
    for (const auto& unit : result->Units()) out.push_back(unit.Get()->NumberText()->text());
    return out;
}

// Looks for strong red with little green, leaving room for shades. White fails because its green
// is full; blue is not looked at.
bool IsRed(const Platform::TextBase* text) { return text->color().r > 0.8f && text->color().g < 0.5f; }

// One screen takes a miss and then the right total, so the test also proves that a miss leaves the
// keypad usable.
TEST(NumberAddition2Digit41, AWrongTotalIsAMissThatEmptiesTheEntryAndTheRightOneMarksTheBoxesRed) {
    KeypadBoard board("NumberAddition2Digit41");
    auto* screen = board.Core<Screen41>();
    board.Finish(screen->SetupAsync(board.SetupData(), Row(8, 7)));
    // The expected title is built from the same row the screen uses, so a change of wording in the
    // data does not break the test.
    const WorkTitle title = board.kindRow->Title({});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voices, title.voices);
    EXPECT_EQ(board.TextOf("Formula/Left"), "8");
    EXPECT_EQ(board.TextOf("Formula/Right"), "7");
    NumberKeypad* keypad = screen->Keypad();
    EXPECT_EQ(keypad->Digits(), 2);
    // Two boxes match the keypad's two digits, and the later comparisons count on both being
    // there.
    ASSERT_EQ(screen->Result()->Units().size(), 2u);

    // 14 is one short of 8 + 7 and fills both digits. It is judged on the second key, with no
    // separate key to confirm.
    board.Type(keypad, 14);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    EXPECT_EQ(keypad->MissCount(), 1) << "the next entry shows the tens digit as a hint";
    // Turns the wait into steps at 60 a second and adds two, so the clearing has surely run.
    // Without this the checks would still see 14, and the next digits could meet a full entry.
    board.engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
    EXPECT_EQ(keypad->CurrentNumber(), 0);
    EXPECT_EQ(Boxes(screen->Result()), (std::vector<std::string>{"", ""})) << "the formula's boxes empty with the keypad";

    board.Type(keypad, 15);
    // The list grows over the whole test, so the earlier miss stays in front of the right answer.
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(Boxes(screen->Result()), (std::vector<std::string>{"1", "5"})) << "the keypad fills the formula's boxes";
    for (const auto& unit : screen->Result()->Units()) EXPECT_TRUE(IsRed(unit.Get()->NumberText()));
}

// Checks the layout first, then a miss, then the right total, since gathering moves the buttons
// out of their groups and the starting places could not be compared afterwards.
TEST(NumberAddition2Digit42, BothGroupsShareOneGridAndTheRightTotalGathersAndCountsThem) {
    KeypadBoard board("NumberAddition2Digit42");
    auto* screen = board.Core<Screen42>();
    board.Finish(screen->SetupAsync(board.SetupData(), Row(9, 4)));
    const auto& left = screen->LeftSpriteButtons();
    const auto& right = screen->RightSpriteButtons();
    // The exact counts are asserted because the loop below indexes the left group with the right
    // group's positions, and later checks reach right[3].
    ASSERT_EQ(left.size(), 9u);
    ASSERT_EQ(right.size(), 4u);
    // The grid of nine in rows of five: the four stand in the top row, not centred on their own.
    for (size_t i = 0; i < right.size(); ++i) EXPECT_EQ(right[i]->GetNode()->LocalPosition(), left[i]->GetNode()->LocalPosition()) << i;
    const std::string& title = board.host.title.text;
    const WorkTitle rowTitle = board.kindRow->Title({{"picture", "", "picture.ogg"}});
    // Guards the subtraction on the next line: with a shorter title the unsigned difference would
    // wrap and substr would throw.
    ASSERT_GT(title.size(), rowTitle.text.size());
    EXPECT_EQ(title.substr(title.size() - rowTitle.text.size()), rowTitle.text) << "the row's title after the picture's name";
    // The first voice belongs to the picture, for which the expected title was given only a
    // placeholder, so just the second is compared.
    ASSERT_EQ(board.host.title.voices.size(), 2u);
    EXPECT_EQ(board.host.title.voices[1], rowTitle.voices[1]);

    board.Type(screen->Keypad(), 12);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    // The parent tells whether gathering has begun, as the right total moves the buttons under the
    // gather frame.
    EXPECT_EQ(right[0]->GetNode()->Parent(), board.task->Find("RightGroup")) << "a wrong total moves nothing";

    // Waits out the clearing of 12 so that 13 starts from an empty entry.
    board.engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
    board.Type(screen->Keypad(), 13);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    Platform::Node* frame = board.task->Find("GatherFrame");
    EXPECT_EQ(left[0]->GetNode()->Parent(), frame);
    EXPECT_EQ(right[3]->GetNode()->Parent(), frame);
    auto shown = [](SpriteButtonWithNumberSimple* p) { return p->NumberEffect()->GetNode()->GetComponent<Platform::TextBase>()->text(); };
    EXPECT_EQ(shown(left[0]), "1");
    // Nine on the left take 1 to 9, so the four on the right take 10 to 13 and the last number
    // equals the total.
    EXPECT_EQ(shown(right[3]), "13") << "counted left group first, on to the last of the right";
}

// With the line starting at 10, a number's label index is the number less 10: 12 is at index 2 and
// 17 at index 7. The checks below rest on this.
TEST(NumberAddition2Digit43, TheLineStartsWhereAskedAndTheRightNumberHopsFromTheLeftNumber) {
    KeypadBoard board("NumberAddition2Digit43");
    auto* screen = board.Core<Screen43>();
    board.Finish(screen->SetupAsync(board.SetupData(), Row(12, 5), 10));
    // Each slot carries its name, the text to show and the voice to play, so both the wording and
    // the sound order are compared.
    const WorkTitle title = board.kindRow->Title({{"left", "12", "number_basic/012_number_basic.ogg"}, {"right", "5", "number_basic/005_number_basic.ogg"}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voices, title.voices);
    EXPECT_NE(title.text.find("<style=em>12</style>"), std::string::npos) << "the left number is emphasised";
    const std::vector<Platform::TextBase*> labels = screen->NumberLine()->NumberTexts();
    // Labels 0 to 10 are read below, so a shorter line must stop the test here.
    ASSERT_GE(labels.size(), 11u);
    EXPECT_EQ(labels[0]->text(), "10");
    EXPECT_EQ(labels[10]->text(), "20");

    board.Type(screen->Keypad(), 16);
    EXPECT_EQ(board.host.answers, std::vector<bool>{false});
    // A wrong 16 must not give away the right place by marking 17.
    EXPECT_FALSE(IsRed(labels[7]));
    board.engine.Step(static_cast<int>(NumberKeypad::CLEAR_WAIT_SECONDS * 60) + 2);
    board.Type(screen->Keypad(), 17);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(IsRed(labels[7])) << "17 is marked";
    // The hops from 12: the arrows after the label of 12 say 1 to 5, none before or after them.
    int shownArrows = 0;
    // Arrows that are not part of the hops stay in the tree with low alpha, so they are counted by
    // visibility and not by existence.
    for (const NumberArrow* hop : board.task->Find("NumberLine/Arrows")->GetComponentsInChildren<NumberArrow>())
        if (hop->ArrowSpriteRenderer()->color().a > 0.5f) ++shownArrows;
    EXPECT_EQ(shownArrows, 5);
    // Arrow2 leaves label index 2, the 12, and is numbered 1; Arrow6 leaves the 16 and lands on 17
    // as hop 5.
    EXPECT_EQ(board.task->Find("NumberLine/Arrows/Arrow2")->GetComponent<NumberArrow>()->NumberText()->text(), "1");
    EXPECT_EQ(board.task->Find("NumberLine/Arrows/Arrow6")->GetComponent<NumberArrow>()->NumberText()->text(), "5");
}

// The line would start at 9 while the left number is 8, so there would be no label to hop from.
TEST(NumberAddition2Digit43, ALineStartingPastTheLeftNumberIsRefused) {
    KeypadBoard board("NumberAddition2Digit43");
    auto setup = board.Core<Screen43>()->SetupAsync(board.SetupData(), Row(8, 5), 9);
    // Waits for the set-up to complete, within a limit, since the refusal is carried by the task
    // and comes out when its result is asked for.
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 60));
    EXPECT_THROW(setup.GetResult(), Platform::ArgumentOutOfRangeException);
}

// The shipped row's one problem: the line runs from its left number to the total.
TEST(NumberAddition2Digit28, TheRedStartIsAMissAndTheTotalWalksTheHops) {
    KeypadBoard board("NumberAddition2Digit28");
    // The row is read through this pointer on the next lines, so a missing row must end the test
    // first.
    ASSERT_TRUE(board.kindRow);
    const int left = board.kindRow->Row().Int("left_number");
    const int right = board.kindRow->Row().Int("right_number");
    // With a single hop the button before the last would be the red start itself, and the second
    // miss below would only repeat the first.
    ASSERT_GE(right, 2) << "a miss short of the total needs two hops";
    auto* work = board.Core<Work28>();
    board.Finish(work->SetupAsync(board.SetupData()));
    const WorkTitle title = board.kindRow->Title({{"left", std::to_string(left), ""}, {"right", std::to_string(right), ""}});
    EXPECT_EQ(board.host.title.text, title.text);
    EXPECT_EQ(board.host.title.voices, title.voices);
    const auto& buttons = work->NumberButtons();
    // Both ends of the line have a button, so there is one more than there are hops: 11 + 8 would
    // give nine buttons, 11 to 19, and eight arrows.
    ASSERT_EQ(buttons.size(), static_cast<size_t>(right + 1));
    EXPECT_EQ(buttons.front()->Text()->text(), std::to_string(left));
    EXPECT_EQ(buttons.back()->Text()->text(), std::to_string(left + right));
    EXPECT_TRUE(IsRed(buttons.front()->Text())) << "the start is marked";
    const auto& arrows = work->NumberArrows();
    ASSERT_EQ(arrows.size(), static_cast<size_t>(right));
    // Arrow k stands half-way between numbers k and k + 1.
    for (size_t k : {size_t{0}, arrows.size() - 1})
        EXPECT_NEAR(arrows[k]->GetNode()->Position().x, (buttons[k]->GetNode()->Position().x + buttons[k + 1]->GetNode()->Position().x) / 2, 1e-4f) << k;

    // The first miss is the start, the second the number just before the total. Each is settled
    // before the next tap, so both are heard as answers of their own.
    board.Tap(buttons.front());
    board.Settle();
    board.Tap(buttons[buttons.size() - 2]);
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false}));
    // Alpha is checked on every arrow, as they all exist from set-up and are only hidden until the
    // total is tapped.
    for (const NumberArrow* arrow : arrows) EXPECT_LT(arrow->ArrowSpriteRenderer()->color().a, 0.5f) << "no hop before the right number";

    // The same line still takes a tap after two misses, and the right answer is added behind them.
    board.Tap(buttons.back());
    board.Settle();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(IsRed(buttons.back()->Text()));
    // Every arrow is now visible and numbered from 1, so the last number equals the right number
    // of the problem.
    for (size_t k = 0; k < arrows.size(); ++k) {
        EXPECT_GT(arrows[k]->ArrowSpriteRenderer()->color().a, 0.5f) << k;
        EXPECT_EQ(arrows[k]->NumberText()->text(), std::to_string(k + 1));
    }
}

}  // namespace
}  // namespace MyProject
