// The two-slot card addition as a child plays it: a placed card stays in its slot, a slot that holds a
// card takes no other (the card goes home, no miss), the third card counts a miss on every try, and the
// second right card ends the task whichever slot took the first.
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"

namespace MyProject {
namespace {

// node is the card itself, whose parent tells where it lies; handle is the sprite that a drag
// takes hold of.
struct Card {
    Platform::Node* node;
    Platform::Node* handle;
    int number;
};

// Call it before the first drag, since a placed card leaves "Cards" and would be missing from the
// list. The pointers taken here are then used to follow each card as its parent changes.
std::vector<Card> RowCards(Platform::Node* task) {
    std::vector<Card> cards;
    for (DraggableSpriteCard* card : task->Find("Cards")->GetComponentsInChildren<DraggableSpriteCard>(false))
        if (card->GetNode()->ActiveInHierarchy()) {
            Platform::Node* sprite = card->GetNode()->Find("Sprite");
            cards.push_back({card->GetNode(), sprite, NumberSubtractWorkFinders::TrumpNumberShownBy(sprite)});
        }
    return cards;
}

void Drag(WorkPlayerSupport::WorkPlayer& player, Platform::Node* from, Platform::Node* to) {
    Platform::UITestInput::DragTo(from, to, 10);
    player.Step(3);
    // The limit of 600 steps keeps a block that never lifts from hanging the test. Running out of
    // steps is not reported here; the checks after the drag have to show it.
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
    // The card's way onto the slot or back home.
    player.Step(60);
}

TEST(NumberAdditionTrumpSlots, AFilledSlotRefusesSilentlyAndTheSecondRightCardEndsTheTask) {
    Platform::Log::SetEcho(false);
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_addition_trump_5"), MissionNumber(1))) << player.Failure();
    player.Step(90);
    Platform::Node* task = player.TaskRoot();
    ASSERT_NE(task, nullptr);
    const int total = NumberAdditionWorkFinders::EmphasisedNumberInTitle();
    const std::vector<Card> cards = RowCards(task);
    ASSERT_EQ(cards.size(), 3u);
    // 3 is one past the last index and means not found. The three indexes add up to 3, so 3 - i -
    // j is the one left over: a pair at 0 and 2 leaves 1.
    size_t first = 3, second = 3, other = 3;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = i + 1; j < 3; ++j)
            if (cards[i].number + cards[j].number == total) first = i, second = j, other = 3 - i - j;
    ASSERT_LT(other, 3u) << "no two cards make " << total;
    Platform::Node* slot0 = task->Find("Formula/Drop0");
    Platform::Node* slot1 = task->Find("Formula/Drop1");

    Drag(player, cards[first].handle, slot0);
    EXPECT_EQ(cards[first].node->Parent(), task->Find("Formula/Parent0")) << "the first right card stays in its slot";
    EXPECT_EQ(player.MissCount(), 0);

    // This card is right for the total, so only the card already in the slot can be the reason for
    // its refusal.
    Drag(player, cards[second].handle, slot0);
    EXPECT_EQ(player.MissCount(), 0) << "a filled slot refuses without a miss";
    EXPECT_EQ(cards[second].node->Parent(), task->Find("Cards")) << "the refused card went home";
    EXPECT_EQ(player.CurrentTaskNumber(), 1);

    // The slot is still empty here, so the card is judged by its number. Drag waits for the card
    // to get home, which lets the second try start from the row again.
    Drag(player, cards[other].handle, slot1);
    Drag(player, cards[other].handle, slot1);
    EXPECT_EQ(player.MissCount(), 2) << "the third card counts a miss on every try";
    EXPECT_EQ(cards[other].node->Parent(), task->Find("Cards"));

    // Slot 0 has kept its card through the refusal and both misses, so this one completes the
    // pair.
    Drag(player, cards[second].handle, slot1);
    // The change of task takes time, so the test waits for task number 2 rather than reading it at
    // once.
    EXPECT_TRUE(player.WaitUntil([&] { return player.CurrentTaskNumber() == 2; }, 600, "the second right card ends the task")) << player.Failure();
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
