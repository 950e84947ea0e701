/*
 * Tests the counting sequences that bring up a number over each picture in turn, with a sound per
 * number and the total spoken at the end. A test makes a row of buttons, starts a sequence with an
 * owner component, and then runs frames by hand while it watches which numbers are visible. The
 * fixture's frame counter gives the timing, and its records of sounds and voices give what was
 * heard. The last tests cover clicks, drawing order by height, and the grid of a number button.
 */
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Work/Common/Component/Counting/CountingTestSupport.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Component/SpriteSortingOrderComponent/SpriteSortingOrderComponent.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;
using CountingTest::FramesOf;
namespace Seq = SpriteButtonWithNumberSimpleExtensionMethods;
using Buttons = std::vector<SpriteButtonWithNumberSimple*>;

// Has no behaviour of its own: it is the component whose life a running sequence is tied to.
class Owner final : public Platform::Component {};

class CountingSequenceTest : public CountingTest::CountingTest {
protected:
    // Makes n pictures, 2 units apart. They are set up without a click callback, so a test that
    // needs one sets them up again.
    Buttons MakeButtons(int n) {
        Buttons out;
        for (int i = 0; i < n; ++i) {
            Node* node = Instantiate("Common/Counting/CountedPicture", board);
            node->SetLocalPosition({static_cast<float>(i) * 2.0f, 0, 0});
            out.push_back(node->GetComponent<SpriteButtonWithNumberSimple>());
        }
        Seq::Setup(out, nullptr);
        return out;
    }
    // What each picture shows over it: its number, or "-" while hidden.
    static std::vector<std::string> Shown(const Buttons& buttons) {
        std::vector<std::string> out;
        for (auto* b : buttons) {
            // The text alone isn't enough to go by, since a hidden effect may still hold an
            // earlier number. The node's active state decides.
            CorrectNumberEffect* e = b->NumberEffect();
            out.push_back(e->GetNode()->ActiveSelf() ? e->Text()->text() : "-");
        }
        return out;
    }
    // The frames, from the start, at which the k-th number came up.
    std::vector<int> FramesOfNumbers(const Buttons& buttons, const Platform::Task<>& task) {
        std::vector<int> frames;
        // Frames are counted from this call, so it has to follow the start of the task with no
        // frames run in between.
        const int start = frame;
        // Adds one entry for each number that has newly come up. Two numbers in the same frame
        // give the same frame twice, and a number that is hidden later takes nothing away.
        auto count = [&] {
            int shown = 0;
            for (auto& s : Shown(buttons)) shown += s != "-";
            while (static_cast<int>(frames.size()) < shown) frames.push_back(frame - start);
        };
        // Counted once before any frame runs, because the first number is up as soon as the
        // sequence starts and must be recorded as 0.
        count();
        // The limit of 300 frames ends the loop if a sequence never completes, so the test fails
        // on its checks instead of hanging.
        for (int limit = 300; !task.IsCompleted() && limit > 0; --limit) {
            Frames(1);
            count();
        }
        return frames;
    }

    // Must stay above owner: members are initialised in the order of their declaration, and owner
    // is added to this node.
    Node* board = Node::Create("Board");
    Owner* owner = board->AddComponent<Owner>();
};

TEST_F(CountingSequenceTest, ActivePicturesAreCountedOneByOneWithTheSoundAndTheTotalIsSpoken) {
    auto buttons = MakeButtons(6);
    // Switched off before the start, so the count has to pass over it: five numbers come up and
    // the total spoken is 5, not 6.
    buttons[5]->GetNode()->SetActive(false);
    EXPECT_EQ(Shown(buttons), std::vector<std::string>(6, "-")) << "numbers start hidden";
    auto task = Seq::PlaySequenceAsync(Seq::AsItems(buttons), owner);
    auto frames = FramesOfNumbers(buttons, task);
    const int step = FramesOf(Seq::kStepSeconds);
    // The first number doesn't wait, so five numbers span four steps.
    EXPECT_EQ(frames, (std::vector<int>{0, step, 2 * step, 3 * step, 4 * step}));
    EXPECT_EQ(Shown(buttons), (std::vector<std::string>{"1", "2", "3", "4", "5", "-"})) << "the inactive sixth gets nothing";
    EXPECT_EQ(appearSoundFrames, (std::vector<int>{0, step, 2 * step, 3 * step, 4 * step}));
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(Spoken(5));
}

TEST_F(CountingSequenceTest, StepsAndStartNumbersShapeTheNumbersButNeverTheSpokenTotal) {
    struct Case { int addNumber; int startNumber; bool isSkipVoice; std::vector<std::string> shown; int spoken; };
    // Picture i shows startNumber + addNumber * (i + 1): 0 + 10 * 3 = 30 for the last of the first
    // case, and 3 + 1 * 3 = 6 for the last of the second. A spoken value of -1 marks a case with
    // no voice.
    for (const Case& c : {Case{10, 0, false, {"10", "20", "30"}, 30}, Case{1, 3, true, {"4", "5", "6"}, -1}}) {
        auto buttons = MakeButtons(3);
        Seq::SequenceOptions options;
        options.addNumber = c.addNumber;
        options.startNumber = c.startNumber;
        options.isSkipVoice = c.isSkipVoice;
        auto task = Seq::PlaySequenceAsync(Seq::AsItems(buttons), owner, options);
        Frames(40);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(Shown(buttons), c.shown) << "step " << c.addNumber;
        if (c.spoken >= 0) {
            EXPECT_TRUE(Spoken(c.spoken));
        } else {
            // Neither the number of pictures, 3, nor the last number shown, 6, may be heard.
            EXPECT_FALSE(Spoken(3)) << "a count from another number says nothing";
            EXPECT_FALSE(Spoken(6));
        }
        // Each case makes its own pictures, so the old ones are cleared off the board and a frame
        // is run before the next.
        for (auto* b : buttons) Platform::Destroy(b->GetNode());
        Frames(1);
    }
}

TEST_F(CountingSequenceTest, TheQuickerCountHidesFirstAndGoesFasterAboveTen) {
    struct Case { int fastNumber; NumberEffectSpeedType speed; double step; };
    // A fastNumber of 0 or more decides the pace and the speed type is ignored: 10 is still slow
    // despite FAST, 11 is quick despite DEFAULT. With -1 the speed type decides. The quick step is
    // three quarters of the slow one, 0.09375 * 0.75 = 0.0703125.
    for (const Case& c : {Case{10, NumberEffectSpeedType::FAST, 0.09375}, Case{11, NumberEffectSpeedType::DEFAULT, 0.0703125},
                          Case{-1, NumberEffectSpeedType::FAST, 0.0703125}, Case{-1, NumberEffectSpeedType::DEFAULT, 0.09375}}) {
        auto buttons = MakeButtons(3);
        // A number left over from earlier, on the middle picture, so that the hiding has something
        // to do.
        buttons[1]->SetActiveNumber(true, 99);
        Seq::FastOptions options;
        options.fastNumber = c.fastNumber;
        options.numberEffectSpeedType = c.speed;
        options.isSkipVoice = true;
        auto task = Seq::PlaySequenceFastAsync(Seq::AsItems(buttons), owner, options);
        // Checked before any frame runs: the hiding and the first number both belong to the start
        // of the sequence.
        EXPECT_EQ(Shown(buttons), (std::vector<std::string>{"1", "-", "-"})) << "the old 99 is hidden before the count";
        // This relies on the 99 being hidden already, as it would otherwise be counted as a number
        // shown at frame 0.
        auto frames = FramesOfNumbers(buttons, task);
        const int step = FramesOf(c.step);
        EXPECT_EQ(frames, (std::vector<int>{0, step, 2 * step})) << "fastNumber " << c.fastNumber;
        for (auto* b : buttons) Platform::Destroy(b->GetNode());
        Frames(1);
    }
}

TEST_F(CountingSequenceTest, KanjiCountsShowTheKanjiNumeralsAndSpeakTheTotal) {
    auto buttons = MakeButtons(3);
    auto task = Seq::PlayKanjiSequenceAsync(Seq::AsItems(buttons), owner);
    Frames(40);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Shown(buttons), (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_TRUE(Spoken(3));
    // The numeral for 11 is refused by an exception, not shown as digits instead.
    EXPECT_THROW(buttons[0]->PlayKanjiNumberWithoutVoice(11), Platform::ArgumentOutOfRangeException);
}

TEST_F(CountingSequenceTest, TwoListsCountTogetherAndOnlyTheFirstIsHeard) {
    auto first = MakeButtons(2);
    auto second = MakeButtons(3);
    // Both lists start together, each counting from 1 to its own length. The sounds and the spoken
    // total come from the first, so two sounds and a 2 are expected though the second list goes on
    // to 3.
    auto task = Seq::PlaySequenceFastAllAsync(Seq::AsItems(first), owner, Seq::AsItems(second));
    Frames(40);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Shown(first), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Shown(second), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(appearSoundFrames.size(), 2u);
    EXPECT_TRUE(Spoken(2));
    EXPECT_FALSE(Spoken(3));
}

TEST_F(CountingSequenceTest, ScaleInPopsEachPictureWithItsNumberAtOnce) {
    auto buttons = MakeButtons(3);
    // Scaled to nothing in x and y first, so the final scale of 1 can only come from the sequence.
    for (auto* b : buttons) b->GetNode()->SetLocalScale({0, 0, 1});
    // The 2 is the amount added per picture: the numbers are 2, 4 and 6, and 6 is the total
    // spoken.
    auto task = Seq::PlayScaleInSequenceAsync(buttons, owner, 2);
    EXPECT_EQ(Shown(buttons), (std::vector<std::string>{"2", "-", "-"}));
    EXPECT_EQ(buttons[0]->NumberEffect()->Text()->alpha(), 1.0f) << "shown at once, without a fade";
    // One step on, the second number is up and the third still isn't.
    Frames(FramesOf(Seq::kScaleInStepSeconds));
    EXPECT_EQ(Shown(buttons), (std::vector<std::string>{"2", "4", "-"}));
    Frames(60);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    for (auto* b : buttons) EXPECT_FLOAT_EQ(b->GetNode()->LocalScale().x, 1.0f);
    EXPECT_EQ(appearSoundFrames.size(), 3u);
    EXPECT_TRUE(Spoken(6));
}

TEST_F(CountingSequenceTest, ScaleOutShrinksTheLastPicturesFromTheEndBackwards) {
    auto buttons = MakeButtons(5);
    // The 2 is how many pictures to shrink, taken from the end: the fifth, then the fourth. The
    // first three keep their size.
    auto task = Seq::PlaySequenceScaleOutAsync(buttons, owner, 2);
    const int step = FramesOf(0.125);
    // One frame short of the step, so the fifth is already changing while the fourth hasn't begun.
    Frames(step - 1);
    EXPECT_NE(buttons[4]->GetNode()->LocalScale().x, 1.0f) << "the fifth starts at once";
    EXPECT_FLOAT_EQ(buttons[3]->GetNode()->LocalScale().x, 1.0f);
    Frames(60);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_FLOAT_EQ(buttons[4]->GetNode()->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(buttons[3]->GetNode()->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(buttons[2]->GetNode()->LocalScale().x, 1.0f);
    // One sound per shrunken picture, the first an eighth of a second in and not at the start.
    EXPECT_EQ(appearSoundFrames, (std::vector<int>{FramesOf(0.125), FramesOf(0.25)})) << "on the sequence's own clock";
    // Six of five pictures can't be shrunk. The call itself throws, so the error isn't left
    // waiting in the task.
    EXPECT_THROW(Seq::PlaySequenceScaleOutAsync(buttons, owner, 6), Platform::ArgumentOutOfRangeException);
}

TEST_F(CountingSequenceTest, AClickCallsBackWithTheIndexAndTheButton) {
    auto buttons = MakeButtons(3);
    std::vector<std::pair<int, SpriteButtonWithNumberSimple*>> clicks;
    // Replaces the empty callback from MakeButtons.
    Seq::Setup(buttons, nullptr, [&](int i, SpriteButtonWithNumberSimple* b) { clicks.emplace_back(i, b); });
    buttons[2]->GetNode()->GetComponent<ButtonEvent>()->Click();
    // An ASSERT, because the lines below read the first element.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, 2);
    EXPECT_EQ(clicks[0].second, buttons[2]);
}

TEST_F(CountingSequenceTest, DestroyingTheOwnerCancelsTheCountAndKeepsTheNumbersShown) {
    // The owner gets a node apart from the board, so destroying it ends the count but leaves the
    // pictures there to be looked at.
    Node* elsewhere = Node::Create("Elsewhere");
    auto* other = elsewhere->AddComponent<Owner>();
    auto buttons = MakeButtons(4);
    auto task = Seq::PlaySequenceAsync(Seq::AsItems(buttons), other);
    // One step is enough for the second number, so the count is cut off halfway through.
    Frames(FramesOf(Seq::kStepSeconds));
    Platform::Destroy(elsewhere);
    Frames(40);
    // Cancelled is told apart from finished: the numbers already up stay, and the other two never
    // come.
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_EQ(Shown(buttons), (std::vector<std::string>{"1", "2", "-", "-"}));
}

TEST(SpriteSortingOrder, LowerPicturesAreDrawnInFront) {
    struct Case { float y; int order; };
    // The values fit 15 * (5 - y) / 10, rounded, with y held within -5 to 5. For y = 0 that is
    // 7.5, rounded to 8; for -1 it is 9. Heights of -10 and 9 give the same as the nearer end.
    for (const Case& c : {Case{-10, 15}, Case{-5, 15}, Case{0, 8}, Case{5, 0}, Case{9, 0}, Case{-1, 9}}) {
        EXPECT_EQ(Number::SpriteSortingOrderComponent::SortingOrderAt(c.y), c.order) << "y " << c.y;
    }
}

TEST_F(CountingSequenceTest, ThePictureHolderFollowsItsHeightEveryFrame) {
    auto buttons = MakeButtons(1);
    // The group sits on the parent of the picture's node, not on the button that is moved.
    Node* holder = buttons[0]->SpriteRenderer()->GetNode()->Parent();
    buttons[0]->GetNode()->SetPosition({0, -5, 0});
    // The order is brought up to date as frames run, so a new height shows only after a step.
    Frames(1);
    ASSERT_NE(holder->GetComponent<Platform::SortingGroup>(), nullptr) << "a group is added when missing";
    EXPECT_EQ(holder->GetComponent<Platform::SortingGroup>()->sortingOrder(), 15);
    buttons[0]->GetNode()->SetPosition({0, 5, 0});
    Frames(1);
    EXPECT_EQ(holder->GetComponent<Platform::SortingGroup>()->sortingOrder(), 0);
}

TEST_F(CountingSequenceTest, ANumberButtonLaysItsPicturesInACentredGridOfItsColumns) {
    auto* button = Instantiate("Common/Counting/NumberSpriteButton", board)->GetComponent<NumberSpriteButton>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    // Seven in rows of three (the template's five columns are a designer's value; the row rule is the same).
    const auto positions = LayoutPositionCalculator::GetPositions(7, 3, glm::vec2(1.0f));
    // Three rows of 3, 3 and 1 at a spacing of 1 give y of 1, 0 and -1 and x from -1 to 1. The
    // short last row starts at the left column and isn't centred on its own.
    button->Setup(7, positions, nullptr, [&] { ++clicks; });
    const auto& pictures = button->SpriteButtons();
    ASSERT_EQ(pictures.size(), 7u);
    auto at = [&](size_t i) { return glm::vec2(pictures[i]->GetNode()->LocalPosition()); };
    EXPECT_EQ(at(0), glm::vec2(-1, 1));
    EXPECT_EQ(at(2), glm::vec2(1, 1));
    EXPECT_EQ(at(3), glm::vec2(-1, 0));
    EXPECT_EQ(at(6), glm::vec2(-1, -1)) << "the seventh under the first column";
    EXPECT_EQ(pictures[0]->GetNode()->Parent()->Name(), "Pictures");
    for (auto* p : pictures) EXPECT_FALSE(p->NumberEffect()->GetNode()->ActiveSelf());
    button->GetNode()->GetComponent<ButtonEvent>()->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->GetNode()->Find("Numeral")->GetComponent<Platform::TextMesh>()->text(), "7");

    // The last argument is how much one picture stands for: 30 / 10 = 3 pictures, while the
    // numeral still reads 30. The seven from before are gone from the list.
    button->Setup(30, nullptr, {}, 10);
    EXPECT_EQ(button->SpriteButtons().size(), 3u) << "thirty in tens is three pictures";
    EXPECT_EQ(button->GetNode()->Find("Numeral")->GetComponent<Platform::TextMesh>()->text(), "30");
    // With 0 per picture there is no number of pictures that could make up 3.
    EXPECT_THROW(button->Setup(3, nullptr, {}, 0), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject
