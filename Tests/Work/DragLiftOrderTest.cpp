// A card picked up on a drag screen: every loose card takes the screen's lift order and the picked one
// the order above it, so the card in the finger passes over the targets, panels and placed cards. Each
// screen is played through the event system on its first task, as the child sees it.
#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"

namespace MyProject {
namespace {

// One screen to play and the sorting order its loose cards should take while one of them is held.
struct Case {
    const char* workId;
    // What the screen is, for the failure.
    const char* screen;
    // The order expected of the loose cards left lying; the held card is expected at this plus
    // one.
    int order;
};

// Short names for the card base's own constants, so the table follows if their values change.
constexpr int kLifted = DraggableCardBase::LIFTED_SORTING_ORDER;
constexpr int kRow = DraggableCardBase::ROW_SORTING_ORDER;

// Each row becomes a test of its own. A screen whose cards do not rise is listed with kRow, and
// there too the picked card must stand one above the rest.
const Case kCases[] = {
    {"kanji_read_3", "kanji into the words under pictures", kLifted},
    {"kanji_school_2", "kanji into the gaps of one word", kLifted},
    {"kanji_money_coin_4", "money kanji onto a picture", kLifted},
    {"kanji_money_coin_6", "money kanji onto the price tags", kLifted},
    {"kanji_multi_1", "kanji into a word", kLifted},
    {"select_any_katakana_3", "the right name onto a picture", kLifted},
    {"select_pair_katakana_1", "the kana of the sample's reading", kLifted},
    {"select_pair_katakana_2", "every kana onto its pair's panel", kLifted},
    {"number_pair_1", "digits into the numbers of a combination", kLifted},
    {"number_pair_3", "pictures into the pairs of a combination", kLifted},
    {"number_trump_order_1", "the missing playing card of a row", kLifted},
    {"number_trump_order_2", "playing cards onto the slots of their order", kLifted},
    {"number_select_number_2", "numbers onto the panels they count", kLifted},
    {"select_shape_2", "a shape onto the panel of its picture", kLifted},
    {"select_shape_3", "shape cards onto the panels", kLifted},
    {"select_shape_5", "shape cards onto the sample panels", kLifted},
    {"trump_sevens_1", "playing cards into the sevens board", kLifted},
    {"select_same_picture_3", "the same picture onto the sample", kLifted},
    {"select_color_2", "colour cards onto the pictures of their colour", kLifted},
    {"select_color_3", "colour cards onto the sample's colours", kLifted},
    // Screens whose cards stay at the row order.
    {"number_pair_2", "digit cards of the two-digit combination", kRow},
    {"select_same_hiragana_1", "the same hiragana into the slots", kRow},
};

// googletest finds this by argument lookup and prints the work id for the parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.workId; }

// A card the child can pick up now: drawn by a sorting group, with a collider that takes touches.
bool IsLoose(IHasSortingOrder* item) {
    // The interface is not itself a component, so this casts across to the component side of the
    // same object, and gives null where there is none.
    auto* component = dynamic_cast<Platform::Component*>(item);
    if (!component || !component->GetNode()->ActiveInHierarchy()) return false;
    Platform::Node* node = component->GetNode();
    auto* collider = node->GetComponentInChildren<Platform::Collider2D>();
    // The drag component and the sorting group must sit on the card's own node, while the collider
    // is searched for through its children too.
    return node->GetComponent<DragComponent>() && node->GetComponent<Platform::SortingGroup>() && collider && collider->Enabled();
}

// Has no null checks: call it only for cards that passed IsLoose, which proves both the cast and
// the sorting group.
int OrderOf(IHasSortingOrder* card) { return dynamic_cast<Platform::Component*>(card)->GetNode()->GetComponent<Platform::SortingGroup>()->sortingOrder(); }

class DragLiftOrder : public testing::TestWithParam<Case> {};

// Opens mission 1 of the work, presses one loose card, drags it a little and compares the orders
// of all the loose cards while it is still held.
TEST_P(DragLiftOrder, APickedCardLiftsTheLooseCardsToTheScreensOrderAndItselfOneAbove) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.screen);
    const auto work = std::ranges::find_if(PlayableWorks(), [&](const PlayableWork& w) { return w.workId == c.workId; });
    ASSERT_NE(work, PlayableWorks().end()) << c.workId << " is not on the menu";
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    WorkPlayerSupport::PlayOptions options;
    options.sceneName = work->sceneName;
    // When the work does not open, Finish is called just to give the reason for the failure
    // message.
    ASSERT_TRUE(player.Open(WorkId(c.workId), MissionNumber(1), options)) << player.Finish().failure;
    Platform::Node* task = player.TaskRoot();
    ASSERT_NE(task, nullptr);

    std::vector<IHasSortingOrder*> cards = task->GetComponentsInChildren<IHasSortingOrder>();
    // The list is settled before the press, so the orders are later checked on exactly the cards
    // that were loose at the start.
    std::erase_if(cards, [](IHasSortingOrder* card) { return !IsLoose(card); });
    // Two are needed: one to pick up and at least one left lying to compare it with.
    ASSERT_GE(cards.size(), 2u) << "loose cards on the first task";
    IHasSortingOrder* picked = cards.back();
    // Taken before the press, since the card may move once it is held; the moves and the release
    // are all measured from this point.
    const glm::vec2 from = Platform::UITestInput::ScreenPosition(dynamic_cast<Platform::Component*>(picked)->GetNode());
    Platform::UITestInput::Press(from);
    // Six steps of 8 take the pointer from 8 to 48 below the start, a gradual drag instead of one
    // jump.
    for (int step = 1; step <= 6; ++step) Platform::UITestInput::MoveTo(from + glm::vec2(0.0f, -8.0f * static_cast<float>(step)), 0, step);
    // Lets the screen run with the pointer still down, so the orders read next are those of a card
    // in the hand.
    player.Step(8);

    // With c.order at kLifted, the picked card must read kLifted + 1 and each other one kLifted; a
    // card left at its old order fails by name.
    for (IHasSortingOrder* card : cards)
        EXPECT_EQ(OrderOf(card), c.order + (card == picked ? 1 : 0)) << dynamic_cast<Platform::Component*>(card)->GetNode()->Name()
                                                                     << (card == picked ? " (picked)" : "");
    // Lets go where the last move ended, 6 * 8 = 48 below the start, so the release adds no
    // movement.
    Platform::UITestInput::Release(from - glm::vec2(0.0f, 48.0f));
    player.Step(30);
}

// The work id becomes the end of the test's name, so ids in the table must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DragScreens, DragLiftOrder, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.workId); });

}  // namespace
}  // namespace MyProject
