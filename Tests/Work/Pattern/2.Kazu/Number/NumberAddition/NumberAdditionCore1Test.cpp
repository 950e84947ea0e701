/*
 * Exercises the layout that shows two groups of pictures and asks for their sum, from the first
 * screen to the end of the counting effect. Core1Board builds the controller from its template and
 * awaits its setup with a given sum, choices and speed; the tests then tap buttons and read the
 * scene under root and the answers recorded by the host. Wrong taps must leave the groups alone,
 * while the right one gathers the pictures and counts them. The final test checks which choices
 * the pattern rows produce.
 */
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionKindRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore1/NumberAdditionCore1Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::NumberButton;
using MyProject::SpriteButtonWithNumberSimple;
using MyProject::WorkNumberAddition1PatternMaster;
using Core1 = MyProject::NumberAdditionCore::NumberAdditionCore1::NumberAdditionCore1Controller;

constexpr const char* kCore1 = "Work/Common/NumberAddition/NumberAdditionCore1";

// Keeps the order in which the buttons are found, unsorted, because the first test relies on it to
// check that button i shows choice i.
std::vector<int> ShownNumbers(Platform::Node* root) {
    std::vector<int> out;
    for (NumberButton* b : Shown<NumberButton>(root->Find("Buttons"))) out.push_back(std::stoi(TextOf(b->NumberText())));
    return out;
}

// A mark that exists but is inactive, itself or through a parent, counts as not shown, and so does
// a button without one.
bool CheckmarkShown(NumberButton* button) {
    auto* mark = button->GetNode()->GetComponentInChildren<MyProject::TweenCheckmark>(true);
    return mark && mark->GetNode()->ActiveInHierarchy();
}

// Holds the sum and the pattern row as members, so both outlive Build and are still there while a
// test taps. Build returns only after the setup has been awaited, so callers can read the screen
// at once.
struct Core1Board : Board {
    Core1* Build(int left, int right, std::vector<int> choices, MyProject::NumberEffectSpeedType speed = MyProject::NumberEffectSpeedType::DEFAULT) {
        Core1* core = Make<Core1>(kCore1);
        row = WorkNumberAddition1PatternMaster(left, right);
        const MyProject::WorkMixPatternSetupData data = work.Attach(Setup());
        auto setup = core->SetupAsync(data, row, std::move(choices), speed);
        Await(setup);
        return core;
    }
    // Build overwrites this 0 + 0 before the controller sees it.
    WorkNumberAddition1PatternMaster row{0, 0};
    const TestSupport::ShippedWorkRow work{"number_addition_and_1_1"};
};

TEST(NumberAdditionCore1, ShowsBothGroupsTheirCountsTheChoicesInOrderAndTheTitle) {
    Core1Board board;
    board.Build(3, 4, {8, 7, 6});
    Platform::Node* root = board.root;
    EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(root->Find("LeftGroup")).size(), 3u);
    EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(root->Find("RightGroup")).size(), 4u);
    EXPECT_EQ(TextOf(root->Find("LeftNumber")->GetComponent<Platform::TextBase>()), "3");
    EXPECT_EQ(TextOf(root->Find("RightNumber")->GetComponent<Platform::TextBase>()), "4");
    EXPECT_EQ(ShownNumbers(root), (std::vector<int>{8, 7, 6})) << "button i answers choiceNumbers[i]";
    for (SpriteButtonWithNumberSimple* p : Shown<SpriteButtonWithNumberSimple>(root))
        EXPECT_NE(p->SpriteRenderer()->sprite(), nullptr) << "every picture shows the chosen picture";

    // The full title starts with the name of whichever picture was chosen, so only its ending is
    // compared, with a row title made from an empty picture name.
    const std::string& title = board.host.title.text;
    const MyProject::WorkTitle rowTitle = board.work.Title({{"picture", "", "picture.ogg"}});
    // Guards the subtraction below: sizes are unsigned, so a shorter title would wrap to a huge
    // offset and make substr throw.
    ASSERT_GE(title.size(), rowTitle.text.size());
    EXPECT_EQ(title.substr(title.size() - rowTitle.text.size()), rowTitle.text) << "the row's title after the picture's name";
    ASSERT_EQ(board.host.title.voiceFileNames.size(), 2u);
    // rfind with position 0 can match only at the start, which makes this a prefix test. The rest
    // of the file name depends on the chosen picture.
    EXPECT_EQ(board.host.title.voiceFileNames[0].rfind("common_sprite/", 0), 0u) << "the picture's own name comes first";
    EXPECT_EQ(board.host.title.voiceFileNames[1], rowTitle.voices[1]);
}

TEST(NumberAdditionCore1, WrongTapsCountOneMissEachAndLeaveTheScreenAsItWas) {
    Core1Board board;
    board.Build(2, 3, {4, 5, 6});
    Platform::Node* root = board.root;
    NumberButton* wrong = ButtonShowing(root, 6);
    ASSERT_NE(wrong, nullptr);
    board.Tap(wrong->GetNode());
    // For 2 + 3 both 6 and 4 are wrong. This second tap can register only if the first miss has
    // released the tap block.
    board.Tap(ButtonShowing(root, 4)->GetNode());
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(MyProject::TapBlocker::IsBlock()) << "taps come back once the miss is counted";
    EXPECT_FALSE(CheckmarkShown(wrong));
    EXPECT_EQ(Shown<SpriteButtonWithNumberSimple>(root->Find("LeftGroup")).size(), 2u) << "nothing gathered";
    // Round parentheses build five zeros, one for each of the 2 + 3 pictures; braces would give
    // the two elements 5 and 0.
    EXPECT_EQ(CountShown(root), (std::vector<int>(5, 0))) << "nothing counted";
}

// The right answer: checkmark, the pictures gathered into the frame on the grid of the total, counted
// 1 to the total in gathered order (left group first), and the report with taps still blocked.
TEST(NumberAdditionCore1, RightTapGathersCountsAndReportsOnce) {
    struct Case { int left, right; };
    // 0 + 2 covers an empty left group, where the count has to begin with the right group's first
    // picture.
    for (const Case c : {Case{3, 4}, Case{0, 2}}) {
        Core1Board board;
        const int total = c.left + c.right;
        board.Build(c.left, c.right, {total, total + 1, total + 2});
        Platform::Node* root = board.root;
        NumberButton* right = ButtonShowing(root, total);
        board.Tap(right->GetNode());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true})) << c.left << "+" << c.right;
        EXPECT_TRUE(board.host.blockedAtRightAnswer) << "taps stay blocked across the report";
        EXPECT_TRUE(CheckmarkShown(right));
        Platform::Node* frame = root->Find("GatherFrame");
        // Looks under the frame only, so a picture left behind in its group makes the size check
        // fail.
        const auto gathered = Shown<SpriteButtonWithNumberSimple>(frame);
        ASSERT_EQ(gathered.size(), static_cast<size_t>(total)) << "every picture moved into the frame";
        std::vector<int> expected;
        for (int k = 1; k <= total; ++k) expected.push_back(k);
        EXPECT_EQ(CountShown(frame), expected);
        // Picture k must sit on grid cell k, in the frame's local space. The column count and
        // spacing are repeated here from the template, so a change there has to be made here too.
        const std::vector<glm::vec2> targets = MyProject::LayoutPositionCalculator::GetPositions(total, 10, glm::vec2(1.6f, 2.1f));  // the template's gather grid
        for (size_t k = 0; k < gathered.size(); ++k) {
            const glm::vec3 at = gathered[k]->GetNode()->LocalPosition();
            EXPECT_NEAR(at.x, targets[k].x, 1e-3) << k;
            EXPECT_NEAR(at.y, targets[k].y, 1e-3) << k;
        }
        EXPECT_EQ(TextOf(root->Find("LeftNumber")->GetComponent<Platform::TextBase>()), std::to_string(c.left)) << "an empty group still shows its 0";
    }
}

TEST(NumberAdditionCore1, TheCountUpStepFollowsTheSpeed) {
    struct Case { MyProject::NumberEffectSpeedType speed; double step; };
    // Nine pauses last 0.84375 s at the default step and 0.6328125 s at the fast one. With the
    // one-frame allowance that accepts 51 to 59 frames and 38 to 46 frames, ranges that do not
    // overlap, so mixing up the speeds fails.
    for (const Case c : {Case{MyProject::NumberEffectSpeedType::DEFAULT, 0.09375}, Case{MyProject::NumberEffectSpeedType::FAST, 0.0703125}}) {
        Core1Board board;
        board.Build(5, 5, {10, 9, 11}, c.speed);
        // Sends the raw tap and steps the engine by hand, because the other tests find the count
        // already finished once board.Tap returns, and here it has to be timed while it runs.
        Platform::UITestInput::Tap(ButtonShowing(board.root, 10)->GetNode());
        board.engine.Step(2);
        // Correct delay, then the gather; the count starts after them.
        board.Seconds(1.0f + 0.75f);
        // Timing starts when the first picture shows 1. The wait above must come first, since
        // index 0 needs a picture already in the frame.
        board.engine.RunUntil([&] { return CountShown(board.root->Find("GatherFrame"))[0] == 1; }, 600);
        int frames = 0;
        // The predicate counts its own calls as frames. From the first picture showing 1 to the
        // tenth showing 10 there are nine pauses, hence the factor 9 below.
        board.engine.RunUntil([&] { ++frames; return CountShown(board.root->Find("GatherFrame"))[9] == 10; }, 600);
        const double seconds = frames / 60.0;
        // Each pause ends on a frame: at least the step, at most a frame more.
        EXPECT_GE(seconds + 1e-9, 9 * c.step) << static_cast<int>(c.speed);
        EXPECT_LE(seconds, 9 * (c.step + 1.0 / 60.0)) << static_cast<int>(c.speed);
    }
}

// The one-digit rows offer the total and two neighbours up to 10, the two-digit ones up to 20.
TEST(NumberAdditionCore1, TheRowsChoicesAreTheTotalAndItsNeighboursWithinTheirBounds) {
    struct Case { const char* row; int left, right; std::vector<int> only; };
    // These totals lie so near a bound that one set is expected each time: 1 gives 1, 2, 3 and 20
    // gives 18, 19, 20. A total of 9 gives 7, 8, 9, without 10.
    for (const Case& c : {Case{"number_addition_and_1_1", 4, 5, {7, 8, 9}}, Case{"number_addition_zero_1_1", 5, 5, {8, 9, 10}},
                          Case{"number_addition_and_1_1", 0, 1, {1, 2, 3}}, Case{"number_addition_carry_up_1_1", 10, 10, {18, 19, 20}},
                          Case{"number_addition_up_to_twenty_1_1", 9, 10, {17, 18, 19}}}) {
        const std::vector<int> shown = AdditionCoreTest::RowChoices<Core1>(c.row, c.left, c.right);
        EXPECT_EQ(shown, c.only) << c.row << " " << c.left << "+" << c.right;
    }
    // Away from the bounds the two others are drawn from total - 2 to total + 2.
    const TestSupport::ShippedWorkRow work("number_addition_and_1_1");
    // The draw varies, so it is repeated and only what must hold each time is checked: three
    // numbers, the total 5 among them, all from 3 to 7. ChoiceNumbers is called directly, with no
    // board.
    for (int trial = 0; trial < 5; ++trial) {
        const std::vector<int> shown = Core1::ChoiceNumbers(work.Row(), WorkNumberAddition1PatternMaster(2, 3));
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_TRUE(std::count(shown.begin(), shown.end(), 5));
        for (int n : shown) EXPECT_TRUE(n >= 3 && n <= 7) << n;
    }
}

}  // namespace
