// The halves screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8 view with the
// built picture bundles, on the last task (the largest groups): every picture stands inside the view.
// The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf1/NumberHalf1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf3/NumberHalf3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf4/NumberHalf4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf5/NumberHalf5Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/NumberHalf6/NumberHalf6Controller.h"

namespace {

using namespace MyProject;

// Has to be a task id that all five shipped tables contain.
constexpr int kLastTask = 50;

// Shoot brings a screen up from its shipped row, writes the first frame and checks that the
// pictures are in view; a test then plays on with the board it returns.
class NumberHalfShot : public AdditionCoreTest::CoreShot {
protected:
    // Held by the fixture so that the row outlives Shoot, since the tests go on playing the screen
    // after it returns.
    std::unique_ptr<TestSupport::ShippedWorkRow> work;
    template <class Screen>
    AdditionCoreTest::Board& Shoot(const std::string& name, const std::string& workId) {
        AdditionCoreTest::Board& b = MakeBoard();
        Screen* screen = b.Make<Screen>("Work/Common/NumberHalf/" + name);
        // Thrown because a fatal gtest assertion can only be used in a function returning void,
        // and this one returns the board.
        if (!screen) throw std::runtime_error("no screen in " + name);
        work = std::make_unique<TestSupport::ShippedWorkRow>(workId);
        auto setup = screen->SetupAsync(work->Attach(WorkMixPatternSetupData(&b.host, WorkId(workId), MissionNumber(10), kLastTask, 5, false, false)));
        // Setup has to finish before the frame is written and the pictures are looked up.
        b.Await(setup);
        b.Seconds(1.5f);
        Write(name + ".png");
        for (Platform::SpriteRenderer* renderer : b.root->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
            const glm::vec3 at = renderer->GetNode()->Position();
            // The view is centred on the origin, so the limits are half of 19.2 and half of 10.8.
            // It is the node's position that is tested, not the outline of its picture.
            EXPECT_LT(std::abs(at.x), 9.6f) << name << ": " << renderer->GetNode()->Name();
            EXPECT_LT(std::abs(at.y), 5.4f) << name << ": " << renderer->GetNode()->Name();
        }
        return b;
    }
};

std::vector<DraggableSpriteCard*> CardsIn(Platform::Node* area) {
    std::vector<DraggableSpriteCard*> out;
    // Direct children only, so a card counts for the area it has been handed to. The card itself
    // is returned, and the tests drag its Sprite child.
    for (DraggableSpriteCard* card : area->GetComponentsInChildren<DraggableSpriteCard>(false))
        if (card->GetNode()->Parent() == area) out.push_back(card);
    return out;
}

// Cards go back and forth: one dropped beside every area flies home, one moved box to box leaves its
// box, and only the drop that evens both boxes at the half answers the task; the counts follow.
TEST_F(NumberHalfShot, TheTwoBoxesEndOnlyWhenBothHoldTheHalf) {
    AdditionCoreTest::Board& b = Shoot<NumberHalf::NumberHalf1::NumberHalf1Controller>("NumberHalf1", "number_half_1");
    Platform::Node* areas[3] = {b.root->Find("Area0"), b.root->Find("Area1"), b.root->Find("Area2")};
    std::vector<DraggableSpriteCard*> group = CardsIn(areas[0]);
    const int total = static_cast<int>(group.size()), half = total / 2;
    // The steps below need two cards for each box. With 4 cards, half is 2: cards 0 and 1 end in
    // the right box, card 2 goes to the left, and card 3 is the deciding drop.
    ASSERT_GE(total, 4);
    const auto drag = [&b](DraggableSpriteCard* card, Platform::Node* to) {
        Platform::UITestInput::DragTo(card->GetNode()->Find("Sprite"), to, 10);
        // Gives the card time to settle or fly home before the next drag or the next look at the
        // counts.
        b.Seconds(0.8f);
    };
    drag(group[0], areas[1]);
    // The same card again, now from box to box, so the left count must fall back to 0 while the
    // right one rises to 1.
    drag(group[0], areas[2]);
    EXPECT_EQ(WorkPlayerSupport::NumberShownAt(b.root, "Number1"), 0) << "the card left the left box";
    EXPECT_EQ(WorkPlayerSupport::NumberShownAt(b.root, "Number2"), 1);
    // This node is used as a drop target that is not one of the areas.
    drag(group[1], b.root->Find("DragTutorial"));
    EXPECT_EQ(group[1]->GetNode()->Parent(), areas[0]) << "a card dropped on no area stays in the group";
    EXPECT_EQ(WorkPlayerSupport::NumberShownAt(b.root, "Number0"), total - 1);
    // Card 0 is already in the right box, so this starts at 1. With 10 cards, 1 to 4 fill the
    // right box, 5 to 8 go left, and card 9 is kept for the last drop.
    for (int k = 1; k < half; ++k) drag(group[k], areas[2]);
    for (int k = half; k < 2 * half - 1; ++k) drag(group[k], areas[1]);
    EXPECT_TRUE(b.host.answers.empty()) << "one short in the left box";
    Write("NumberHalf1_before.png");
    drag(group[2 * half - 1], areas[1]);
    b.Seconds(3.0f);
    Write("NumberHalf1_answered.png");
    // Exactly one entry, so neither the stray drop nor the move between boxes was counted as a
    // miss.
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
    EXPECT_EQ(CardsIn(areas[1]).size(), static_cast<size_t>(half));
    EXPECT_EQ(CardsIn(areas[2]).size(), static_cast<size_t>(half));
    EXPECT_EQ(CardsIn(areas[0]).size(), static_cast<size_t>(total % 2)) << "an odd group leaves one over";
}

// A card in the box stays there and cannot be dragged again; the task ends when the box and the group
// hold the same number.
TEST_F(NumberHalfShot, TheOneBoxEndsWhenItHoldsAsManyAsAreLeft) {
    AdditionCoreTest::Board& b = Shoot<NumberHalf::NumberHalf6::NumberHalf6Controller>("NumberHalf6", "number_half_6");
    // Collected once before any drag, so an index keeps naming the same card after it has moved.
    std::vector<DraggableSpriteCard*> cards = b.root->Find("Group")->GetComponentsInChildren<DraggableSpriteCard>(false);
    const int total = static_cast<int>(cards.size());
    // An odd group could never be split into two equal numbers, and the loop below would not end
    // the task.
    ASSERT_EQ(total % 2, 0);
    for (int k = 0; k < total / 2; ++k) {
        // Looked at before each drop, so ending early fails the test. With 8 cards, the drop at k
        // = 3 makes it 4 and 4, and the answer is read after the loop.
        EXPECT_TRUE(b.host.answers.empty()) << k << " in the box";
        Platform::UITestInput::DragTo(cards[static_cast<size_t>(k)]->GetNode()->Find("Sprite"), b.root->Find("Box"), 10);
        b.Seconds(0.8f);
        EXPECT_EQ(WorkPlayerSupport::NumberShownAt(b.root, "BoxNumber"), k + 1);
        EXPECT_EQ(WorkPlayerSupport::NumberShownAt(b.root, "TotalNumber"), total - k - 1);
        if (k == 0) {
            const glm::vec3 inBox = cards[0]->GetNode()->Position();
            Platform::UITestInput::DragTo(cards[0]->GetNode()->Find("Sprite"), b.root->Find("GroupFrame"), 10);
            b.Seconds(0.8f);
            // Compared exactly, because a card that cannot be dragged should not have moved at
            // all.
            EXPECT_EQ(cards[0]->GetNode()->Position(), inBox) << "a card in the box cannot be taken out";
            EXPECT_EQ(WorkPlayerSupport::NumberShownAt(b.root, "BoxNumber"), 1);
        }
    }
    b.Seconds(3.0f);
    Write("NumberHalf6_answered.png");
    // The refused drag out of the box must not have been counted as a miss.
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

// A wrong row is one miss and leaves both rows usable; the right one lays its pictures on the sample.
TEST_F(NumberHalfShot, TheRowsAreJudgedByTheirNumber) {
    AdditionCoreTest::Board& b = Shoot<NumberHalf::NumberHalf3::NumberHalf3Controller>("NumberHalf3", "number_half_3");
    const int half = WorkPlayerSupport::NumberShownAt(b.root, "Sample") / 2;
    std::vector<NumberSpriteButton*> rows = b.root->GetComponentsInChildren<NumberSpriteButton>(false);
    ASSERT_EQ(rows.size(), 2u);
    std::sort(rows.begin(), rows.end(), [half](NumberSpriteButton* l, NumberSpriteButton*) { return static_cast<int>(l->SpriteButtons().size()) != half; });
    // Confirms the order the taps rely on: the wrong row at index 0 and the half at index 1. The
    // half is judged by the number of pictures in the row.
    EXPECT_EQ(static_cast<int>(rows[1]->SpriteButtons().size()), half);
    Platform::UITestInput::Tap(rows[0]->GetNode());
    b.Seconds(1.5f);
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    Platform::UITestInput::Tap(rows[1]->GetNode());
    b.Seconds(2.5f);
    Write("NumberHalf3_counting.png");
    // The frame above is taken partway through; the answer is read after these further seconds.
    b.Seconds(8.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
}

// A wrong number is one miss and shakes the answer's place; the right one shows the half there and
// moves the second half of the pictures into a row of its own.
TEST_F(NumberHalfShot, TheChoiceShowsTheHalfAndSplitsThePictures) {
    AdditionCoreTest::Board& b = Shoot<NumberHalf::NumberHalf4::NumberHalf4Controller>("NumberHalf4", "number_half_4");
    const int total = WorkPlayerSupport::NumberShownAt(b.root, "Sample"), half = total / 2;
    std::vector<NumberButton*> buttons = b.root->GetComponentsInChildren<NumberButton>(false);
    ASSERT_EQ(buttons.size(), 3u);
    // Reads the number off the button's own text, so the test goes by what is displayed.
    const auto shows = [](NumberButton* button) { return std::stoi(button->NumberText()->text()); };
    const auto right = std::find_if(buttons.begin(), buttons.end(), [&](NumberButton* n) { return shows(n) == half; });
    const auto wrong = std::find_if(buttons.begin(), buttons.end(), [&](NumberButton* n) { return shows(n) != half; });
    // Both searches must have found a button before the iterators are dereferenced.
    ASSERT_NE(right, buttons.end());
    ASSERT_NE(wrong, buttons.end());
    Platform::UITestInput::Tap((*wrong)->GetNode());
    b.Seconds(1.5f);
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    // Tapped after the miss, which also shows that a wrong choice leaves the buttons usable.
    Platform::UITestInput::Tap((*right)->GetNode());
    b.Seconds(2.5f);
    Write("NumberHalf4_counting.png");
    b.Seconds(8.0f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(WorkPlayerSupport::NumberShownAt(b.root, "Question"), half);
    // With a sample of 10, five pictures must have ended up under this node.
    EXPECT_EQ(b.root->Find("CorrectPictures")->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false).size(), static_cast<size_t>(half));
}

// Nothing is played here: the setup, the frame and the view check inside Shoot are the whole test.
TEST_F(NumberHalfShot, TheWritingBoardStandsInsideTheView) { Shoot<NumberHalf::NumberHalf5::NumberHalf5Controller>("NumberHalf5", "number_half_5"); }

}  // namespace
