// The card works that compare a left and a right side: what a task draws (a group of one suit and its
// copy with one similar card; two groups of one suit, one hiding its card's twin of the other suit; the
// task card and a similar card on both sides), the load check of the task rows on small card tables, and
// the shipped screens: the card title over the core's, a card where the sides agree (the group with the
// twin, a line between different cards) is one miss, the right one answers once.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/UI/UITestInput.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/SpotTheDifferenceFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternTestSupport.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternTwoSided/TrumpPatternTwoSidedController.h"

namespace MyProject::TrumpPattern {
namespace {

using TrumpPatternTest::CardTable;
using TrumpPatternTest::Shipped;
using TrumpPatternTest::Similar;
using Controller = TrumpPatternTwoSidedController;
using Draw = Controller::Draw;

// Each draw is random, so the rules are checked on 40 of them. Cards are compared by address: the
// draw hands back pointers into the table's rows, so equal pointers mean the same card, and the
// table has to outlive every draw.
TEST(TrumpPatternTwoSidedDraw, TheRightSideIsTheLeftGroupWithOneSimilarCardAtTheOddPlace) {
    Platform::Engine engine;
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const CardTable table;
    const std::vector<int> numbers{2, 3, 4, 5, 6};
    // Task 1 shows 5 cards and names exactly 5 numbers, so a group without a repeated card has
    // none to spare.
    const WorkTrumpPattern1Master row(1, numbers, 5, {});
    std::set<size_t> places;
    for (int draw = 0; draw < 40; ++draw) {
        const Draw d = Controller::DrawCards("spot", row, table.cards);
        ASSERT_EQ(d.left.size(), 5u);
        ASSERT_EQ(d.right.size(), 5u);
        // An assertion that stops the test, because the odd place is used as an index into both
        // sides below.
        ASSERT_LT(d.odd, 5u);
        places.insert(d.odd);
        EXPECT_EQ(std::set<const WorkTrumpSpriteMaster*>(d.left.begin(), d.left.end()).size(), 5u) << "the group has no card twice";
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(d.left[i]->GetTrumpType(), d.suit);
            if (i != d.odd) {
                EXPECT_EQ(d.right[i], d.left[i]) << "place " << i;
            }
        }
        // Similar is false for a card and itself, so this also proves that the odd place really
        // differs. For a heart 4 on the left it accepts the diamond 4, the heart 3 or the heart 5.
        EXPECT_TRUE(Similar(*d.right[d.odd], *d.left[d.odd]));
    }
    // If the five places are equally likely, 40 draws miss one of them only about once in 1,500
    // runs (5 times 0.8 to the power of 40).
    EXPECT_EQ(places.size(), 5u) << "the odd place moves";
}

TEST(TrumpPatternTwoSidedDraw, TheGroupsShareNoCardAndOneCardOfTheOtherIsTheTwinOfTheCardItReplaced) {
    Platform::Engine engine;
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const CardTable table;
    // Two groups of 3 use up the row's six numbers exactly. With fewer numbers the groups could
    // not be filled without sharing one, which the load check below refuses.
    const WorkTrumpPattern1Master row(1, {1, 2, 3, 4, 5, 6}, 3, {});
    for (int draw = 0; draw < 30; ++draw) {
        const Draw d = Controller::DrawCards("groups", row, table.cards);
        ASSERT_EQ(d.left.size(), 3u);
        ASSERT_EQ(d.right.size(), 3u);
        // Both sides go into one set of pointers, so a card repeated within a group or across the
        // two would leave fewer than 6.
        std::set<const WorkTrumpSpriteMaster*> all(d.left.begin(), d.left.end());
        all.insert(d.right.begin(), d.right.end());
        EXPECT_EQ(all.size(), 6u) << "the groups share no card";
        for (const WorkTrumpSpriteMaster* c : d.left) EXPECT_EQ(c->GetTrumpType(), d.suit) << "the named suit's group";
        for (size_t i = 0; i < 3; ++i) {
            const WorkTrumpSpriteMaster& c = *d.right[i];
            if (i != d.odd) {
                EXPECT_EQ(c.GetTrumpType(), d.suit);
                continue;
            }
            // This and the colour check together leave a single suit: with hearts named, the card
            // at the odd place has to be a diamond.
            EXPECT_NE(c.GetTrumpType(), d.suit) << "the hidden card";
            EXPECT_EQ(c.ColorType(), TrumpTypeExtensionMethods::GetColorType(d.suit)) << "of the other suit of the colour";
        }
    }
}

TEST(TrumpPatternTwoSidedDraw, BothSidesShowTheTaskCardAndASimilarCardEachInItsOwnOrder) {
    Platform::Engine engine;
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const CardTable table;
    // Every number from 1 to 13 is allowed here, so the ends of a suit are drawn too, where a card
    // has a neighbour on one side only.
    const WorkTrumpPattern1Master row(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 2, {});
    std::set<bool> sameOrder;
    for (int draw = 0; draw < 40; ++draw) {
        const Draw d = Controller::DrawCards("lines", row, table.cards);
        ASSERT_EQ(d.left.size(), 2u);
        ASSERT_EQ(d.right.size(), 2u);
        // Similar gives the same result with its arguments swapped, so it does not matter which of
        // the two the shuffle put first.
        EXPECT_TRUE(Similar(*d.left[0], *d.left[1])) << "two different rows, one similar to the other";
        // Comparing sets ignores the order: both sides must hold the same two cards, wherever each
        // one stands.
        EXPECT_EQ(std::set<const WorkTrumpSpriteMaster*>(d.left.begin(), d.left.end()),
                  std::set<const WorkTrumpSpriteMaster*>(d.right.begin(), d.right.end()));
        // Either place may hold the task card, and the similar card may be of the other suit of
        // its colour, so one match is enough.
        EXPECT_TRUE(d.left[0]->GetTrumpType() == d.suit || d.left[1]->GetTrumpType() == d.suit) << "the task card's suit";
        // Collects whether the sides came out in equal order. Both true and false have to turn up
        // over the 40 draws; sides shuffled together would only ever give true.
        sameOrder.insert(d.left == d.right);
    }
    EXPECT_EQ(sameOrder.size(), 2u) << "the sides are shuffled apart";
}

// The check works on the rows and cards alone, so unlike the draws above it runs without an engine
// or the scene signal.
TEST(TrumpPatternTwoSidedRows, ARowTheTableCannotPlayIsRefusedNamingItsTask) {
    const CardTable full;
    // Holds just the club 5 and the heart 5. Their colours differ and there is no 4 or 6, so
    // neither has a similar card, and the other two suits have no 5 at all.
    const CardTable noTwin(5, 5, {TrumpType::CLUB, TrumpType::HEART});
    struct Case {
        const char* what;
        // A reference, so the tables are declared before the cases and outlive them.
        const CardTable& table;
        std::vector<int> numbers;
        int count;
        const char* refusal;  // nullptr: taken
        const char* rule = "spot";
    };
    // The groups rule needs twice the count in numbers: 4 numbers fill two groups of 2, while 3
    // numbers are refused because 4 cards would be shown. The spot rule needs only the count
    // itself, so 3 numbers are enough for 3 cards. Cases that name no rule are checked as spot.
    const std::vector<Case> cases{
        {"two groups of half the numbers", full, {1, 2, 3, 4}, 2, nullptr, "groups"},
        {"two groups of more than half the numbers", full, {1, 2, 3}, 2, "has 3 cards of the row's numbers, the task shows 4", "groups"},
        {"groups of a number some suit lacks", noTwin, {5}, 1, "no card ダイヤ 5", "groups"},
        {"a group as large as its numbers", full, {1, 2, 3}, 3, nullptr},
        {"a group larger than its numbers", full, {1, 2, 3}, 4, "クラブ has 3 cards of the row's numbers, the task shows 4"},
        {"a card without a similar card", noTwin, {5}, 1, "has 0 similar cards, the task needs 1"},
        {"more cards than the core's boards hold", full, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, "count 10, the work takes 1 to 9"},
        {"no card", full, {5}, 0, "count 0"},
        {"lines of numbers every suit has", full, {1, 13}, 2, nullptr, "lines"},
        {"a line card without a similar card", noTwin, {5}, 1, "has 0 similar cards, the task needs 1", "lines"},
        {"more lines than card pairs", full, {1, 2, 3}, 3, "count 3, the work takes 1 to 2", "lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The upper limit comes from the caller, not from the row: it is the 2 or the 9 that
        // appears in the "the work takes 1 to" messages.
        const int most = std::string(c.rule) == "lines" ? 2 : 9;
        const std::string refusal = TrumpPatternTest::Refusal<Controller>(c.rule, WorkTrumpPattern1Master(4, c.numbers, c.count, {}), c.table, most);
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // The task number is the 4 given to the row above. Only parts of the message are matched,
        // so its remaining wording may change freely.
        EXPECT_NE(refusal.find("Master/t task 4: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

TEST(TrumpPatternTwoSidedScreen, TheCardTitleShowsAnAgreeingCardIsAMissAndTheDifferingCardAnswersOnce) {
    // The first tasks of the first and the tenth mission: (46 - 1) / 5 + 1 = 10, with place (46 -
    // 1) % 5 + 1 = 1.
    for (const int taskId : {1, 46}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(TrumpPatternTest::SetUpTask<Controller>(b, "trump_pattern_10", taskId), nullptr);
        EXPECT_EQ(b.host.title.text, Shipped("trump_pattern_10").Row().Title().text) << "the card title, not the core's";
        EXPECT_EQ(b.host.title.voiceFileNames, Shipped("trump_pattern_10").Row().Title().voices);
        EXPECT_EQ(SpotTheDifferenceFinders::SideButtons(b.root, "Left").size(), taskId == 1 ? 2u : 6u);
        Platform::Node* right = SpotTheDifferenceFinders::Difference(b.root, true);
        Platform::Node* wrong = SpotTheDifferenceFinders::Difference(b.root, false);
        ASSERT_TRUE(right && wrong);
        // The wrong card goes first: the host keeps every answer in order, so the later right one
        // also proves that a miss leaves the task open.
        b.Tap(wrong);
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        b.Tap(right);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    }
}

TEST(TrumpPatternTwoSidedScreen, TheGroupWithTheTwinIsAMissAndTheNamedSuitsGroupAnswersOnce) {
    for (const int taskId : {1, 46}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(TrumpPatternTest::SetUpTask<Controller>(b, "trump_pattern_9", taskId), nullptr);
        ASSERT_EQ(b.host.title.voiceFileNames.size(), 3u);
        const WorkPlayerSupport::AnswerFinder finder = TrumpPatternFinders::OneSuitGroup();
        Platform::Node* right = finder.right(b.root);
        Platform::Node* wrong = finder.wrong(b.root);
        ASSERT_TRUE(right && wrong);
        // The named suit is the one group's suit.
        const std::string suit = TrumpPatternFinders::SuitShown(TrumpPatternFinders::Choices(right->Parent(), "Cards").at(0));
        // Equal sizes, so the number of cards does not tell the groups apart.
        EXPECT_EQ(TrumpPatternFinders::Choices(wrong->Parent(), "Cards").size(), TrumpPatternFinders::Choices(right->Parent(), "Cards").size());
        EXPECT_FALSE(suit.empty());
        // This taps a card inside the group, while the next tap goes to the group's own answer
        // node; only the latter may reach the host.
        b.Tap(TrumpPatternFinders::Choices(wrong->Parent(), "Cards").at(0));
        EXPECT_TRUE(b.host.answers.empty()) << "a card's tap says its suit and is no answer";
        b.Tap(wrong);
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        b.Tap(right);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
        b.Tap(right);
        EXPECT_EQ(b.host.answers.size(), 2u) << "answered once";
    }
}

// One finger from the start dot to the end dot, resting there before it lifts.
void DrawLine(AdditionCoreTest::Board& b, const std::pair<Platform::Node*, Platform::Node*>& line) {
    const glm::vec2 from = Platform::UITestInput::ScreenPosition(line.first);
    const glm::vec2 to = Platform::UITestInput::ScreenPosition(line.second);
    Platform::UITestInput::Press(from);
    // Eight equal steps, the last one (8/8) exactly on the end dot. The last argument rises from 1
    // to 8 and is 10 at the release, which keeps the touches in order.
    for (int f = 1; f <= 8; ++f) Platform::UITestInput::MoveTo(from + (to - from) * (static_cast<float>(f) / 8.0f), 0, f);
    Platform::UITestInput::Release(to, 0, 10);
    b.engine.Step(12);
    // Waits until taps are let through again, so that a following line is not started while input
    // is blocked.
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
}

TEST(TrumpPatternTwoSidedScreen, ALineBetweenDifferentCardsIsAMissAndTheLastRightLineFromEitherSideAnswers) {
    // Task 1 draws one line (the second left card has no line end), task 46 two.
    for (const size_t lines : {1u, 2u}) {
        const int taskId = lines == 1 ? 1 : 46;
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        Controller* screen = TrumpPatternTest::SetUpTask<Controller>(b, "trump_pattern_4", taskId);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(b.host.title.text, Shipped("trump_pattern_4").Row().Title().text);
        EXPECT_EQ(b.host.title.voiceFileNames, Shipped("trump_pattern_4").Row().Title().voices);
        EXPECT_EQ(screen->m_leftPanels[1]->GetNode()->ActiveInHierarchy(), lines == 2);
        // Sets of the shown cards, because the two sides may list the same cards in different
        // orders.
        std::set<std::string> left, right;
        for (size_t i = 0; i < 2; ++i) {
            left.insert(TrumpPatternFinders::CardShown(screen->m_leftTrumpButtons[i]->GetNode()));
            right.insert(TrumpPatternFinders::CardShown(screen->m_rightTrumpButtons[i]->GetNode()));
        }
        EXPECT_EQ(left.size(), 2u) << "two different cards";
        EXPECT_EQ(left, right);

        // Found before anything is drawn: one line joining different cards, and one line for each
        // pair to be joined.
        const WorkPlayerSupport::Moves wrong = TrumpPatternFinders::EqualCardLines(b.root, false);
        const WorkPlayerSupport::Moves right_ = TrumpPatternFinders::EqualCardLines(b.root, true);
        ASSERT_EQ(wrong.size(), 1u);
        ASSERT_EQ(right_.size(), lines);
        DrawLine(b, wrong.front());
        b.Seconds(1.0f);
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        for (size_t k = 0; k < right_.size(); ++k) {
            DrawLine(b, right_[k]);
            // Skipped for the last line, so with one line this never runs and with two it runs
            // once. The wait comes before the check to give an answer sent too early time to show
            // up.
            if (k + 1 < right_.size()) {
                b.Seconds(1.5f);
                EXPECT_EQ(b.host.answers, std::vector<bool>{false}) << "the first of two right lines leaves the task open";
            }
        }
        // Runs until the right answer arrives or the limit is reached; the comparison below then
        // fails if it never came.
        b.engine.RunUntil([&] { return b.host.Rights() == 1; }, 60 * 10);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    }
}

TEST(TrumpPatternTwoSidedContent, EveryShippedTaskPassesTheLoadCheckAndItsTitleIsSpoken) {
    // Each work limits its cards by a different part of its screen: the cells of a grid, a fixed
    // maximum, or one left panel for each line. The limit is read from the controller on the
    // shipped template, so changing the template changes what the rows are checked against.
    TrumpPatternTest::ExpectShippedTasksPlayable<Controller>("trump_pattern_9", [](Controller& c) { return c.m_maxColumnRowData.Data().Count(); });
    TrumpPatternTest::ExpectShippedTasksPlayable<Controller>("trump_pattern_10", [](Controller& c) { return c.m_maxCards; });
    TrumpPatternTest::ExpectShippedTasksPlayable<Controller>("trump_pattern_4", [](Controller& c) { return static_cast<int>(c.m_leftPanels.size()); });
}

}  // namespace
}  // namespace MyProject::TrumpPattern
