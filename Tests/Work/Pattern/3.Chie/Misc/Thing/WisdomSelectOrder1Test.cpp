// The pattern order work: the rows refused at load, the places it hides and the group lengths; on its
// shipped template and rows, 1920 x 1080 headless, a card in another picture's slot is a miss and
// returns, one let go away from the slots is none, and the last card placed marks the groups, slides the
// row to its place with the placed card and hops the groups from the left; a row that hides every picture offers a second
// card of one of them. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingThingMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectOrder1Master.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Thing/OpenThingWork.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Thing/ThingFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectOrder1/WisdomSelectOrder1Controller.h"

namespace MyProject {
namespace {

using WisdomSelectOrder1::WisdomSelectOrder1Controller;

// Covers the pattern order controller from its static rules to a played task. Validate,
// GroupLength and HiddenPositions are called with hand-written patterns; the play tests open
// shipped missions, ask the finders for wrong or right moves and drag the cards. Where an
// animation decides the result, they step the player until a state is reached and then check what
// must hold at that moment, so the order of waits and checks matters.
TEST(WisdomSelectOrder1, RowsTheScreenCannotShowAreRefusedNamingTheTask) {
    // Size class 1 offers three pictures and class 2 four, while class 3 names one the catalogue
    // lacks. The rows below pick their set by these numbers.
    const WisdomSelectOrder1Controller::SetTable sets(std::vector<WorkWisdomSelectOrder1PatternMaster>{
        WorkWisdomSelectOrder1PatternMaster({"1", "2", "3"}, 1), WorkWisdomSelectOrder1PatternMaster({"1", "2", "3", "4"}, 2),
        WorkWisdomSelectOrder1PatternMaster({"1", "no-such-picture"}, 3)});
    struct Case {
        const char* what;
        WorkWisdomSelectOrder1Master row;
        const char* message;  // empty: accepted
    };
    // After the pattern come the number of hidden pictures, the size class and the group mark.
    // Task 8 is refused because 3 stands only at the left end, where nothing may be hidden. Task 9
    // uses 1 and 3 without 2, and the numbers must run without a gap. Task 12 needs four pictures,
    // but class 1 has three.
    const Case cases[]{
        {"twos of six", WorkWisdomSelectOrder1Master(1, {1, 2, 1, 2, 1, 2}, 1, 1, 0), ""},
        {"threes of nine, all hidden", WorkWisdomSelectOrder1Master(2, {1, 2, 3, 1, 2, 3, 1, 2, 3}, 3, 1, 3), ""},
        {"group mark 5", WorkWisdomSelectOrder1Master(3, {1, 2, 1, 2, 1, 2}, 1, 1, 5), "t task 3: group mark 5 outside 0 to 4"},
        {"group mark -1", WorkWisdomSelectOrder1Master(4, {1, 2, 1, 2, 1, 2}, 1, 1, -1), "t task 4: group mark -1 outside 0 to 4"},
        {"five places", WorkWisdomSelectOrder1Master(5, {1, 2, 1, 2, 1}, 1, 1, 0), "t task 5: a row of 5 pictures (6 to 9)"},
        {"ten places", WorkWisdomSelectOrder1Master(6, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, 1, 1, 1), "t task 6: a row of 10 pictures (6 to 9)"},
        {"a number 0", WorkWisdomSelectOrder1Master(7, {1, 0, 1, 0, 1, 0}, 1, 1, 0), "t task 7: picture number 0 below 1"},
        {"a number only at an end", WorkWisdomSelectOrder1Master(8, {3, 1, 2, 1, 2, 1}, 1, 1, 0), "t task 8: picture 3 never stands between"},
        {"a number skipped", WorkWisdomSelectOrder1Master(9, {1, 3, 1, 3, 1, 3}, 1, 1, 0), "t task 9: picture 2 never stands between"},
        {"nothing hidden", WorkWisdomSelectOrder1Master(10, {1, 2, 1, 2, 1, 2}, 0, 1, 0), "t task 10: hides 0 of 2"},
        {"more hidden than pictures", WorkWisdomSelectOrder1Master(11, {1, 2, 1, 2, 1, 2}, 3, 1, 0), "t task 11: hides 3 of 2"},
        {"no set that large", WorkWisdomSelectOrder1Master(12, {1, 2, 3, 4, 1, 2, 3, 4}, 1, 1, 4), "t task 12: no picture set of size class 1 with 4"},
        {"no set of its size", WorkWisdomSelectOrder1Master(13, {1, 2, 1, 2, 1, 2}, 1, 7, 0), "t task 13: no picture set of size class 7"},
        {"a picture the catalogue lacks", WorkWisdomSelectOrder1Master(14, {1, 2, 1, 2, 1, 2}, 1, 3, 0), "t task 14: picture set with picture no-such-picture"},
    };
    for (const Case& c : cases) {
        // One row per table, so that each refusal belongs to the row under test.
        const WisdomSelectOrder1Controller::Table table(std::vector<WorkWisdomSelectOrder1Master>{c.row});
        std::string refusal;
        try {
            WisdomSelectOrder1Controller::Validate(table, sets, 4, "t");
        } catch (const Platform::InvalidOperationException& e) {
            refusal = e.what();
        }
        // Accepted rows are compared for equality, since an empty prefix would match any message.
        if (std::string(c.message).empty()) EXPECT_EQ(refusal, "") << c.what;
        else EXPECT_EQ(refusal.rfind(c.message, 0), 0u) << c.what << ": " << refusal;
    }
}

TEST(WisdomSelectOrder1, GroupLengthsByMarkAndOtherMarksRefused) {
    const std::pair<int, int> lengths[]{{0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 4}};
    for (auto [mark, length] : lengths) EXPECT_EQ(WisdomSelectOrder1Controller::GroupLength(mark), length) << mark;
    // These are the neighbours just outside 0 to 4. Called directly, the function throws an
    // out-of-range exception; at load Validate reports the same marks with the task's id.
    for (int mark : {-1, 5}) EXPECT_THROW(WisdomSelectOrder1Controller::GroupLength(mark), Platform::ArgumentOutOfRangeException) << mark;
}

// Draws again and again and checks each result against the rules: never an end of the row, never
// one number twice. Over all draws it also collects the places seen, to show that none of the
// inside ones is left out.
TEST(WisdomSelectOrder1, OnePlaceInsideTheRowHidesPerNumberAnyOfItsPlaces) {
    struct Case {
        std::vector<int> pattern;
        int hideCount;
    };
    // In {1, 2, 1, 2, 1, 2} the inside places are 1 to 4: number 1 can be hidden at 2 or 4, number
    // 2 at 1 or 3. In the last pattern, numbers 1 and 4 each have a single inside place, 4 and 3.
    const Case cases[]{{{1, 2, 1, 2, 1, 2}, 1}, {{1, 2, 1, 2, 1, 2}, 2}, {{1, 1, 2, 1, 1, 2, 1, 1, 2}, 2}, {{1, 2, 3, 4, 1, 2, 3, 4}, 4}};
    for (const Case& c : cases) {
        std::set<int> seen;
        // Enough draws that an inside place missed by chance is not a concern: with four places
        // equally likely, one stays unseen with a probability of about 0.75 to the power of 200.
        for (int draw = 0; draw < 200; ++draw) {
            const std::vector<int> hidden = WisdomSelectOrder1Controller::HiddenPositions(c.pattern, c.hideCount);
            ASSERT_EQ(hidden.size(), static_cast<size_t>(c.hideCount));
            std::set<int> numbers;
            for (int at : hidden) {
                EXPECT_GT(at, 0) << "the first place hidden";
                EXPECT_LT(at, static_cast<int>(c.pattern.size()) - 1) << "the last place hidden";
                numbers.insert(c.pattern[static_cast<size_t>(at)]);
                seen.insert(at);
            }
            EXPECT_EQ(numbers.size(), hidden.size()) << "one number hidden twice";
        }
        // Every inside place of a number can be the one hidden.
        EXPECT_EQ(seen.size(), c.pattern.size() - 2) << c.pattern.size() << " places, " << c.hideCount << " hidden";
    }
}

// Opens a shipped mission of this pattern by its number; the base provides the task, the
// controller, the player and the window that the tests use.
struct OpenOrder : ThingFinders::OpenThingWork<WisdomSelectOrder1Controller> {
    explicit OpenOrder(int mission) : OpenThingWork("wisdom_select_order_1", mission) {}
};

// Plays one task with a drop in a wrong slot, a drop beside the slots and the right drop, then
// follows the closing animation in its order: the row slides, the first group hops, the last group
// hops.
TEST(WisdomSelectOrder1Play, AWrongSlotIsAMissTheLastCardMarksTheGroupsAndHopsThemFromTheLeft) {
    OpenOrder open(1);
    ASSERT_NE(open.work, nullptr) << open.player.Failure();
    auto& player = open.player;
    const WisdomSelectOrder1Controller& work = *open.work;
    ASSERT_EQ(work.Cards().size(), 2u) << "one hidden picture and one card too many";
    WorkTaskShot::ExpectInWorkArea(open.task, "the row and the cards");
    WorkTaskShot::Shoot(*open.window, "wisdom_select_order_1_1_start");

    const WorkPlayerSupport::Moves wrong = ThingFinders::OrderMoves(open.task, false);
    ASSERT_EQ(wrong.size(), 1u);
    Platform::Node* wrongCard = wrong[0].first;
    // A copy taken before the drag, as the reference for the card's return after both failed
    // drops.
    const glm::vec3 home = wrongCard->Position();
    Platform::UITestInput::DragTo(wrongCard, wrong[0].second, 10);
    ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, 300, "the miss")) << player.Failure();
    // The miss may be counted while the card is still on its way, so its position is compared only
    // after ninety more steps.
    player.Step(90);
    EXPECT_NEAR(wrongCard->Position().x, home.x, 0.01f) << "the card stayed in the slot";
    // Let go over the row's gap above the cards: no slot, no miss.
    const glm::vec2 from = Platform::UITestInput::ScreenPosition(wrongCard);
    Platform::UITestInput::DragScreen(from, from + glm::vec2(0.0f, -160.0f), 10);
    player.Step(90);
    EXPECT_EQ(player.MissCount(), 1);
    EXPECT_NEAR(wrongCard->Position().y, home.y, 0.01f) << "the card let go away from the slots stayed there";

    const WorkPlayerSupport::Moves right = ThingFinders::OrderMoves(open.task, true);
    ASSERT_EQ(right.size(), 1u);
    // What hops at each place: its panel, or in the slot the card placed there (at rest at local y 0).
    std::vector<Platform::Node*> hops;
    // One entry per place, from left to right. A hidden place is represented by the card dropped
    // into it, because that card, not the panel, does the hopping there.
    for (const WisdomSelectOrder1::IconPanel* panel : work.Panels()) hops.push_back(panel->IsHide() ? right[0].first : panel->GetNode());
    // True if anything in the half-open range [from, to) is above its rest height; the margin of
    // 0.05 ignores tiny offsets.
    const auto up = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            if (hops[i]->LocalPosition().y > 0.05f) return true;
        return false;
    };
    // Start of the last group of two: with six places this is 4, so the range covers places 4 and
    // 5.
    const size_t last = hops.size() - 2;
    Platform::UITestInput::DragTo(right[0].first, right[0].second, 10);
    Platform::Node* row = work.m_tweenCorrect->m_iconPanelParent.Get();
    // The row must have arrived before card and slot are compared; during the slide a match would
    // say little about where the card ends up.
    ASSERT_TRUE(player.WaitUntil([&] { return std::abs(row->LocalPosition().y - WisdomSelectOrder1::TweenCorrect::kRowY) < 1e-4f; }, 600, "the row at its place"))
        << player.Failure();
    // The placed card went along with its slot.
    const glm::vec3 card = right[0].first->Position();
    const glm::vec3 slot = right[0].second->Position();
    EXPECT_NEAR(card.x, slot.x, 0.01f);
    EXPECT_NEAR(card.y, slot.y, 0.01f) << "the placed card stayed where the slot was before the row slid";
    // The groups hop one after another from the left: while the first is up the last is at rest.
    ASSERT_TRUE(player.WaitUntil([&] { return up(0, 2); }, 300, "the first group's hop")) << player.Failure();
    EXPECT_FALSE(up(last, hops.size())) << "the last group hopped with the first";
    // Half opacity is the limit for a mark to count as shown, so it need not be fully opaque yet.
    for (const auto& mark : work.m_groupMarks[0]->m_spriteRenderers) EXPECT_GT(mark->color().a, 0.5f) << "a group mark not shown";
    // Waited for after the first group's hop, so the two waits together prove the order from left
    // to right.
    ASSERT_TRUE(player.WaitUntil([&] { return up(last, hops.size()); }, 300, "the last group's hop")) << player.Failure();
    EXPECT_FALSE(up(0, 2)) << "the first group still up with the last";
    WorkTaskShot::Shoot(*open.window, "wisdom_select_order_1_1_solved");
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, 20000, "the next task")) << player.Failure();
    // Still the one miss from the wrong slot: neither the drop beside the slots nor the right one
    // added to it.
    EXPECT_EQ(player.MissCount(), 1);
}

// With each picture hidden there is none left to serve as the card too many, so one card appears
// twice. Either of the two equal cards may fill the slot, and the test finds the one left over
// instead of assuming which it is.
TEST(WisdomSelectOrder1Play, ARowHidingEveryPictureOffersTwoEqualCardsAndTheLeftoverFades) {
    OpenOrder open(10);
    ASSERT_NE(open.work, nullptr) << open.player.Failure();
    const WisdomSelectOrder1Controller& work = *open.work;
    // Counts the cards per catalogue row by pointer. Five cards over four keys means that exactly
    // one picture is doubled.
    std::map<const CommonSpriteMaster*, int> cards;
    for (const CommonSpriteMaster* picture : work.CardPictures()) ++cards[picture];
    ASSERT_EQ(work.CardPictures().size(), 5u) << "the first task of mission 10 hides all four pictures";
    EXPECT_EQ(cards.size(), 4u) << "the card too many repeats a hidden picture";
    WorkTaskShot::Shoot(*open.window, "wisdom_select_order_1_10_start");
    // One move per slot, all worked out before the first drag, so four of the five cards are used.
    const WorkPlayerSupport::Moves right = ThingFinders::OrderMoves(open.task, true);
    ASSERT_EQ(right.size(), 4u);
    std::set<Platform::Node*> placed;
    for (const auto& [card, slot] : right) {
        Platform::UITestInput::DragTo(card, slot, 10);
        // Sixty steps let a placed card settle before the next one is picked up.
        open.player.Step(60);
        placed.insert(card);
    }
    Platform::SpriteRenderer* leftover = nullptr;
    // The moves hold a card's "Sprite" child, not the card's own node, so the same child is looked
    // up here to tell placed cards from the one that remains.
    for (DraggableSpriteCard* card : work.Cards())
        if (!placed.count(card->GetNode()->Find("Sprite"))) leftover = card->GetNode()->Find("Sprite")->GetComponent<Platform::SpriteRenderer>();
    ASSERT_NE(leftover, nullptr);
    // The fade is awaited as a state, not after a fixed number of steps, so a change in its timing
    // within 300 does not matter.
    ASSERT_TRUE(open.player.WaitUntil([&] { return leftover->color().a < 0.01f; }, 300, "the leftover card's fade")) << open.player.Failure();
    WorkTaskShot::Shoot(*open.window, "wisdom_select_order_1_10_solved");
    EXPECT_EQ(open.player.MissCount(), 0);
}

}  // namespace
}  // namespace MyProject
