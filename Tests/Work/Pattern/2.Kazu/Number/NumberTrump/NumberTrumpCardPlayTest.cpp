// The card works as a child plays them in the host: what a wrong or a missed drop does, which card a task
// hides across a mission, the end labels of a row from the large end, slots filled in any order, and a
// sliding row that is let go out of order.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberTrump/NumberTrumpCardFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {
namespace {

using WorkPlayerSupport::WorkPlayer;

// The node is the card's root, whose parent tells whether it lies in Cards or in a slot. The
// handle is its Sprite child, which is grabbed and carries the picture the number is read from.
struct Card {
    Platform::Node* node;
    Platform::Node* handle;
    int number;
};

int NumberOf(Platform::Node* node) { return NumberSubtractWorkFinders::TrumpNumberShownBy(node); }

// The cards come in the order of the child search, not sorted by number or place. The slot test
// takes this as their starting order.
std::vector<Card> LooseCards(Platform::Node* task) {
    std::vector<Card> cards;
    for (DraggableSpriteCard* card : task->Find("Cards")->GetComponentsInChildren<DraggableSpriteCard>(false))
        if (card->GetNode()->ActiveInHierarchy()) cards.push_back({card->GetNode(), card->GetNode()->Find("Sprite"), NumberOf(card->GetNode()->Find("Sprite"))});
    return cards;
}

// The shown cards of the row, left to right (the hidden one and the source are inactive).
std::vector<int> RowNumbers(Platform::Node* task) {
    // Pairs compare by x first, so a plain sort gives the order on screen.
    std::vector<std::pair<float, int>> row;
    Platform::Node* parent = task->Find("Row");
    for (SetSpriteComponent* c : parent->GetComponentsInChildren<SetSpriteComponent>(false))
        if (c->GetNode()->Parent() == parent && c->GetNode()->ActiveInHierarchy()) row.emplace_back(c->GetNode()->LocalPosition().x, NumberOf(c->GetNode()));
    std::sort(row.begin(), row.end());
    std::vector<int> numbers;
    for (const auto& [x, n] : row) numbers.push_back(n);
    return numbers;
}

// Lets a gesture play out before anything is checked. A few steps come first so the input can take
// effect, then the wait runs while taps are blocked. It gives up after 600 steps, so a block that
// never lifts shows up in the checks that follow instead of hanging the run.
void Settle(WorkPlayer& player) {
    player.Step(3);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
    // The card's way onto the slot or back home.
    player.Step(60);
}

void Drag(WorkPlayer& player, Platform::Node* from, Platform::Node* to) {
    Platform::UITestInput::DragTo(from, to, 10);
    Settle(player);
}

// Members are built in declaration order, so the window exists before the player, and it is
// destroyed after it. Swapping the two lines would break that.
struct Session {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayer player{TestWork::AllContents()};
};

// Plays one task through its outcomes in turn: two wrong drops, a drop off the slot, then the
// right one. The miss count carries over from step to step, so the order of the blocks matters.
TEST(NumberTrumpCardPlay, TheGapTakesOnlyItsCardAndADropBesideItCostsNothing) {
    Platform::Log::SetEcho(false);
    Session s;
    ASSERT_TRUE(s.player.Open(WorkId("number_trump_5"), MissionNumber(1))) << s.player.Failure();
    s.player.Step(90);
    Platform::Node* task = s.player.TaskRoot();
    const WorkPlayerSupport::AnswerFinder finder = NumberTrumpCardFinders::FillGap();
    const std::vector<Card> cards = LooseCards(task);
    ASSERT_EQ(cards.size(), 2u);
    // Mission 1 plays the run 1 2 3: the wrong card never shows a number of the row.
    for (const Card& c : cards) EXPECT_TRUE(c.number >= 1 && c.number <= 5) << c.number;
    const std::vector<int> shown = RowNumbers(task);
    ASSERT_EQ(shown.size(), 2u);
    // 1, 2 and 3 add up to 6, so the hidden number is what the two shown ones leave: with 1 and 3
    // on screen it is 2.
    const int missing = 6 - shown[0] - shown[1];
    // Both iterators point into cards, which is not changed afterwards, so they stay valid for the
    // whole test.
    const auto right = std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return c.number == missing; });
    const auto wrong = std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return c.number != missing; });
    ASSERT_NE(right, cards.end());
    ASSERT_NE(wrong, cards.end());
    EXPECT_TRUE(std::find(shown.begin(), shown.end(), wrong->number) == shown.end() && wrong->number != missing);

    Platform::Node* slot = task->Find("Row/Drop");
    // The wrong card is dropped twice on purpose: the second drop shows that it can be grabbed
    // again after going home and that a repeat counts as well.
    Drag(s.player, wrong->handle, slot);
    Drag(s.player, wrong->handle, slot);
    EXPECT_EQ(s.player.MissCount(), 2) << "each wrong drop is one miss";
    EXPECT_EQ(wrong->node->Parent(), task->Find("Cards")) << "the wrong card went home";
    EXPECT_EQ(RowNumbers(task), shown) << "the row is as it was";

    // This uses the right card, so an unchanged miss count speaks for the place of the drop and
    // not for the choice of card. The task number shows that the drop did not solve the task
    // either.
    Platform::UITestInput::Drag(right->handle, {0, 0}, {500, 0}, 10);
    Settle(s.player);
    EXPECT_EQ(s.player.MissCount(), 2) << "a drop beside the slot is no miss";
    EXPECT_EQ(s.player.CurrentTaskNumber(), 1);

    Drag(s.player, right->handle, slot);
    EXPECT_TRUE(s.player.WaitUntil([&] { return s.player.CurrentTaskNumber() == 2; }, 900, "the right card ends the task")) << s.player.Failure();
    Platform::Log::SetEcho(true);
}

// Records which number is hidden in each of the mission's five tasks, then checks the sequence as
// a whole.
TEST(NumberTrumpCardPlay, AMissionOfOneRowHidesEachOfItsNumbersBeforeOneComesAgain) {
    Platform::Log::SetEcho(false);
    Session s;
    ASSERT_TRUE(s.player.Open(WorkId("number_trump_5"), MissionNumber(1))) << s.player.Failure();
    const WorkPlayerSupport::AnswerFinder finder = NumberTrumpCardFinders::FillGap();
    std::vector<int> hidden;
    for (int task = 1; task <= 5; ++task) {
        s.player.Step(30);
        // The row has to be read before PlayTask, which fills the gap and moves on to the next
        // task.
        const std::vector<int> shown = RowNumbers(s.player.TaskRoot());
        ASSERT_EQ(shown.size(), 2u);
        hidden.push_back(6 - shown[0] - shown[1]);
        ASSERT_TRUE(s.player.PlayTask(finder, 0)) << s.player.Failure();
    }
    // The row is 1 2 3: three tasks hide all three, and the picker never hides the same card twice running.
    EXPECT_EQ(std::set<int>(hidden.begin(), hidden.begin() + 3).size(), 3u);
    // Only neighbours are compared, since three numbers over five tasks have to repeat. Hiding 2 1
    // 3 1 2 passes, while 2 1 3 3 1 fails and is reported at task 4.
    for (size_t i = 1; i < hidden.size(); ++i) EXPECT_NE(hidden[i], hidden[i - 1]) << "task " << i + 1;
    Platform::Log::SetEcho(true);
}

// Both directions are checked in one session: playing the first task to its end brings up the
// second, so the order of the two values in the loop has to follow the tasks.
TEST(NumberTrumpCardPlay, ARowFromTheLargeEndRunsDownAndSwapsItsEndLabels) {
    Platform::Log::SetEcho(false);
    Session s;
    // Task 1 of the order work asks from the large end; task 2 from the small end.
    ASSERT_TRUE(s.player.Open(WorkId("number_trump_order_1"), MissionNumber(1))) << s.player.Failure();
    for (bool fromLarge : {true, false}) {
        SCOPED_TRACE(fromLarge ? "task 1" : "task 2");
        s.player.Step(30);
        Platform::Node* task = s.player.TaskRoot();
        const std::vector<int> shown = RowNumbers(task);
        ASSERT_EQ(shown.size(), 2u);
        // Two shown cards are enough to tell the direction, since the gap does not change the
        // order of the others. Comparing the two booleans covers both cases: 3 then 1 is expected
        // for the large end, 1 then 3 for the small end.
        EXPECT_EQ(shown[0] > shown[1], fromLarge) << shown[0] << " " << shown[1];
        const float small = task->Find("Row/SmallHeader")->LocalPosition().x;
        const float large = task->Find("Row/LargeHeader")->LocalPosition().x;
        // The labels have to agree with the cards: in a descending row the small label stands on
        // the right.
        EXPECT_EQ(small > large, fromLarge) << small << " " << large;
        ASSERT_TRUE(s.player.PlayTask(NumberTrumpCardFinders::FillGap(), 0)) << s.player.Failure();
    }
    Platform::Log::SetEcho(true);
}

// Uses a wrong drop first and then fills the slots out of order, so that a slot is shown to judge
// its own card without regard to the cards around it.
TEST(NumberTrumpCardPlay, SlotsFillInAnyOrderAndTheLastRightCardEndsTheTask) {
    Platform::Log::SetEcho(false);
    Session s;
    // Mission 3, task 11: four cards from the large end.
    ASSERT_TRUE(s.player.Open(WorkId("number_trump_order_2"), MissionNumber(3))) << s.player.Failure();
    s.player.Step(90);
    Platform::Node* task = s.player.TaskRoot();
    std::vector<Platform::Node*> slots;
    for (DropComponent* slot : task->Find("Slots")->GetComponentsInChildren<DropComponent>(false)) slots.push_back(slot->GetNode());
    // From here an index means a place: slots run left to right and the cards are sorted from the
    // large end below, so cards[j] belongs in slots[j].
    std::sort(slots.begin(), slots.end(), [](Platform::Node* a, Platform::Node* b) { return a->LocalPosition().x < b->LocalPosition().x; });
    std::vector<Card> cards = LooseCards(task);
    ASSERT_EQ(cards.size(), 4u);
    ASSERT_EQ(slots.size(), 4u);
    // The starting order is taken before the sort, which would otherwise destroy it.
    std::vector<int> start;
    for (const Card& c : cards) start.push_back(c.number);
    std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.number > b.number; });
    std::vector<int> order;
    for (const Card& c : cards) order.push_back(c.number);
    EXPECT_NE(start, order) << "the loose cards never start in order";

    // The third largest card goes onto the slot of the second largest.
    Drag(s.player, cards[2].handle, slots[1]);
    EXPECT_EQ(s.player.MissCount(), 1) << "a card on another card's slot is a miss";
    EXPECT_EQ(cards[2].node->Parent(), task->Find("Cards")) << "and goes home";
    // Slots in any order: the third first, then the others; the task ends only with the last.
    for (size_t j : {size_t{2}, size_t{0}, size_t{3}}) {
        // The first card of the loop is the one just refused, so it also shows that a card sent
        // home can still be placed.
        Drag(s.player, cards[j].handle, slots[j]);
        EXPECT_EQ(cards[j].node->Parent(), slots[j]) << "card " << cards[j].number << " stays in its slot";
        EXPECT_EQ(s.player.CurrentTaskNumber(), 1);
    }
    // The slot that refused a card earlier is left for last: it still takes its own card, and the
    // miss count stays at the single miss from before.
    Drag(s.player, cards[1].handle, slots[1]);
    EXPECT_EQ(s.player.MissCount(), 1);
    EXPECT_TRUE(s.player.WaitUntil([&] { return s.player.CurrentTaskNumber() == 2; }, 900, "the last card ends the task")) << s.player.Failure();
    Platform::Log::SetEcho(true);
}

// Checks the opening order of five tasks in a row, since a single shuffled row could be luck, and
// solves each one to reach the next.
TEST(NumberTrumpCardPlay, TheSlidingRowNeverStartsInOrderAndAnUnsolvedReleaseCostsNothing) {
    Platform::Log::SetEcho(false);
    Session s;
    ASSERT_TRUE(s.player.Open(WorkId("number_trump_order_3"), MissionNumber(1))) << s.player.Failure();
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) {
        SCOPED_TRACE(taskNumber);
        s.player.Step(60);
        Platform::Node* task = s.player.TaskRoot();
        std::vector<SortPuzzle::NumberCard*> cards = task->GetComponentsInChildren<SortPuzzle::NumberCard>(false);
        // Sorted by x because the child search need not return the cards in the order they are
        // shown.
        std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x; });
        std::vector<int> shown;
        for (auto* c : cards) shown.push_back(NumberOf(c->GetNode()->Find("Plate")));
        ASSERT_GE(shown.size(), 2u);
        // The sign of x decides the direction: a small label on the positive side means that the
        // row runs down from the large end.
        const bool fromLarge = task->Find("Row/SmallHeader")->LocalPosition().x > 0;
        std::vector<int> solved = shown;
        // The solved order is derived from the cards themselves: 2 3 1 becomes 3 2 1 from the
        // large end and 1 2 3 from the small end. Only an exact match with the shown order fails.
        std::sort(solved.begin(), solved.end(), [&](int a, int b) { return fromLarge ? a > b : a < b; });
        EXPECT_NE(shown, solved);
        if (taskNumber == 1) {
            // A tap is a release: it reads the order and, out of order, does nothing.
            Platform::UITestInput::Tap(cards.front()->GetNode()->Find("Plate"));
            Settle(s.player);
            EXPECT_EQ(s.player.MissCount(), 0);
            EXPECT_EQ(s.player.CurrentTaskNumber(), 1);
        }
        ASSERT_TRUE(s.player.PlayTask(NumberTrumpCardFinders::SlideIntoOrder(), 0)) << s.player.Failure();
    }
    // Still zero after all five rows have been slid into order, so the slides on the way to a
    // solution cost nothing either.
    EXPECT_EQ(s.player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

// The suit a card's picture shows ("club_3": club).
std::string SuitOf(Platform::Node* node) {
    // Cuts at the last underscore, so only the number is dropped. A name without an underscore
    // comes back whole.
    const std::string name = node->GetComponent<Platform::SpriteRenderer>()->sprite()->Name();
    return name.substr(0, name.rfind('_'));
}

// Runs the same checks on the two works that show a sample card. Each gets its own session, so the
// miss count starts afresh.
TEST(NumberTrumpCardPlay, TheSampleAndTheChoicesAreOfTwoSuitsAndAWrongTapLeavesTheTaskOpen) {
    Platform::Log::SetEcho(false);
    for (const char* workId : {"number_trump_2", "number_trump_4"}) {
        SCOPED_TRACE(workId);
        Session s;
        ASSERT_TRUE(s.player.Open(WorkId(workId), MissionNumber(1))) << s.player.Failure();
        const WorkPlayerSupport::AnswerFinder finder =
            std::string(workId) == "number_trump_2" ? NumberTrumpCardFinders::SameAsSample() : NumberTrumpCardFinders::BeyondSample();
        for (int task = 1; task <= 5; ++task) {
            s.player.Step(30);
            Platform::Node* root = s.player.TaskRoot();
            const std::string sample = SuitOf(root->Find("Sample/Card"));
            // The finder is asked directly for its two nodes, so their pictures can be compared
            // before anything is tapped.
            Platform::Node* right = finder.right(root);
            Platform::Node* wrong = finder.wrong(root);
            // Either node may be null when no choice card qualifies, and SuitOf dereferences what
            // it gets.
            ASSERT_TRUE(right && wrong);
            EXPECT_NE(SuitOf(right), sample);
            EXPECT_EQ(SuitOf(wrong), SuitOf(right)) << "the choices share one suit";
            // One wrong tap per work is enough, and keeping it to the first task lets the miss
            // count be checked as exactly 1.
            if (task == 1) {
                Platform::UITestInput::Tap(wrong);
                Settle(s.player);
                EXPECT_EQ(s.player.MissCount(), 1);
                EXPECT_EQ(s.player.CurrentTaskNumber(), 1) << "a wrong card leaves the task open";
            }
            ASSERT_TRUE(s.player.PlayTask(finder, 0)) << s.player.Failure();
        }
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
