// The card works that say the suits: what a task draws (the named suit's card among the other suits', two
// cards of one suit among cards of suits of their own, a card per listed suit, the shown card's suit among
// name buttons), the load check of the task rows on small card tables, and the screens played on their
// shipped templates and rows: which taps are misses, and that the task ends only on the last right card.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternTestSupport.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Master/Generated/Scripts/Runtime/WorkTrumpPattern1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternSpokenSuit/TrumpPatternSpokenSuitController.h"

namespace MyProject::TrumpPattern {
namespace {

using TrumpPatternTest::CardTable;
using TrumpPatternTest::Shipped;

using Controller = TrumpPatternSpokenSuitController;
using Draw = Controller::Draw;
// One-letter names keep the suit lists in the rows and cases below short enough to read as a
// table.
constexpr TrumpType C = TrumpType::CLUB, D = TrumpType::DIAMOND, H = TrumpType::HEART, S = TrumpType::SPADE;

// Counts the drawn cards of one suit. The cast is needed because count_if returns a signed number,
// while the checks compare it with unsigned ones.
size_t OfSuit(const Draw& d, TrumpType suit) {
    return static_cast<size_t>(std::count_if(d.cards.begin(), d.cards.end(), [&](const WorkTrumpSpriteMaster* c) { return c->GetTrumpType() == suit; }));
}

class TrumpPatternSpokenSuitDraw : public ::testing::Test {
protected:
    // Sent once per test and not per draw, so all draws of one test belong to the same run. The
    // check that each suit gets asked depends on this.
    void SetUp() override { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
    CardTable table;
};

TEST_F(TrumpPatternSpokenSuitDraw, OneCardHasTheNamedSuitAndTheOthersTheOtherSuitsWithNumbersOfTheRow) {
    // Two numbers give the three other suits six cards between them. The grid needs five of those
    // beside the named one, so the draw has a choice but little room for repeats.
    const std::vector<int> numbers{3, 4};
    const WorkTrumpPattern1Master row(1, numbers, 6, {});
    for (int draw = 0; draw < 12; ++draw) {
        const Draw d = Controller::DrawCards("named", row, table.cards);
        ASSERT_EQ(d.cards.size(), 6u);
        EXPECT_EQ(OfSuit(d, d.suit), 1u) << "one card of the named suit";
        ASSERT_EQ(d.right.size(), 1u);
        // The entries of right are places in cards, not cards. The bounds-checked at() turns a
        // place outside the grid into an exception.
        EXPECT_EQ(d.cards.at(d.right[0])->GetTrumpType(), d.suit);
        // Repeated pointers collapse in the set, so a card drawn twice would leave fewer than six
        // entries.
        EXPECT_EQ(std::set<const WorkTrumpSpriteMaster*>(d.cards.begin(), d.cards.end()).size(), 6u) << "no card twice";
        for (const WorkTrumpSpriteMaster* c : d.cards) EXPECT_NE(std::find(numbers.begin(), numbers.end(), c->Number()), numbers.end());
    }
}

TEST_F(TrumpPatternSpokenSuitDraw, ExactlyTwoCardsShareASuitAndEveryOtherCardHasASuitOfItsOwn) {
    // A count of 2 is the pair with nothing beside it, while 4 adds two single cards of two
    // further suits.
    for (const int count : {2, 3, 4}) {
        SCOPED_TRACE("count " + std::to_string(count));
        // With two numbers each suit has exactly two cards, so the pair can only be the 6 and the
        // 7 of its suit.
        const WorkTrumpPattern1Master row(1, {6, 7}, count, {});
        for (int draw = 0; draw < 12; ++draw) {
            const Draw d = Controller::DrawCards("suit_pair", row, table.cards);
            ASSERT_EQ(d.cards.size(), static_cast<size_t>(count));
            EXPECT_EQ(OfSuit(d, d.suit), 2u);
            ASSERT_EQ(d.right.size(), 2u);
            // Comparing the cards behind the two places catches both the same place listed twice
            // and one card dealt to two places.
            EXPECT_NE(d.cards[d.right[0]], d.cards[d.right[1]]) << "two different cards of the suit";
            // The set is new for each draw. Inserting a suit already in it returns false, which
            // would mean that a second pair had slipped in.
            std::set<TrumpType> others;
            for (const WorkTrumpSpriteMaster* c : d.cards)
                if (c->GetTrumpType() != d.suit) {
                    EXPECT_TRUE(others.insert(c->GetTrumpType()).second) << "a second card of another suit";
                }
        }
    }
}

TEST_F(TrumpPatternSpokenSuitDraw, EveryListedSuitGetsADistinctCardInTheListedOrder) {
    // The count is 0 and yet four cards are expected: for this rule the suit list alone decides
    // how many cards there are. Hearts are listed twice and the row has two numbers, so the two
    // hearts have to be the 1 and the 2.
    const WorkTrumpPattern1Master row(1, {1, 2}, 0, {H, C, H, S});
    for (int draw = 0; draw < 8; ++draw) {
        const Draw d = Controller::DrawCards("touch", row, table.cards);
        ASSERT_EQ(d.cards.size(), 4u);
        const std::vector<TrumpType> listed{H, C, H, S};
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(d.cards[i]->GetTrumpType(), listed[i]) << "place " << i;
        EXPECT_NE(d.cards[0], d.cards[2]) << "the heart twice is two hearts";
        // Every place is a right answer, in listed order, because the task is to touch all the
        // cards and there is no wrong one.
        EXPECT_EQ(d.right, (std::vector<size_t>{0, 1, 2, 3})) << "every card is right";
    }
}

TEST_F(TrumpPatternSpokenSuitDraw, TheShownCardsSuitStandsOnceAmongTheOfferedNames) {
    // A single number leaves one card per suit, so whichever suit is asked, the shown card is its
    // 9. The count of 3 is the number of name buttons here, not of cards.
    const WorkTrumpPattern1Master row(1, {9}, 3, {C, D, S});
    std::set<TrumpType> asked;
    for (int draw = 0; draw < 9; ++draw) {
        const Draw d = Controller::DrawCards("name", row, table.cards);
        asked.insert(d.suit);
        ASSERT_EQ(d.cards.size(), 1u);
        EXPECT_EQ(d.cards[0]->GetTrumpType(), d.suit);
        EXPECT_EQ(d.cards[0]->Number(), 9);
        ASSERT_EQ(d.choices.size(), 3u);
        // Three choices that form a set of three suits mean that each suit is offered exactly
        // once.
        EXPECT_EQ(std::set<TrumpType>(d.choices.begin(), d.choices.end()), (std::set<TrumpType>{C, D, S}));
        // For this rule the place in right points into choices, since the answer is a name button
        // and not the card.
        EXPECT_EQ(d.choices.at(d.right.at(0)), d.suit);
    }
    // Nine independent random picks would miss one of three suits about 8 times in 100 (3 ×
    // (2/3)^9 ≈ 0.08), so this too relies on a picker that spreads its picks over the run.
    EXPECT_EQ(asked, (std::set<TrumpType>{C, D, S})) << "the run's picker asks each suit of the row";
}

TEST(TrumpPatternSpokenSuitRows, ARowTheTableCannotPlayIsRefusedNamingItsTask) {
    const CardTable full;
    const CardTable fives(5, 5);
    // Clubs and hearts are complete here, so a refusal on this table comes from the missing suits
    // and never from a missing number between 1 and 13.
    const CardTable twoSuits(1, 13, {C, H});
    // The table is a reference to one of the locals above, which therefore must stay alive as long
    // as the cases do. The suits matter only to the touch and name rules; the others leave them
    // empty.
    struct Case {
        const char* what;
        const char* rule;
        const CardTable& table;
        std::vector<int> numbers;
        int count;
        std::vector<TrumpType> suits;
        const char* refusal;  // nullptr: taken
    };
    // The numbers follow from the small tables. With fives alone, five cards need four beside the
    // named one, but the other three suits hold only three. Listing heart, club, heart asks for
    // two hearts where there is one. Offering club, heart, club makes two different names, so
    // three buttons are too many. The named rule refuses the table of two suits even though it
    // could deal a club and a heart, because any suit may be named and the diamond has no 5.
    const std::vector<Case> cases{
        {"the named card among all three other suits of one number", "named", fives, {5}, 4, {}, nullptr},
        {"more cards than the other suits hold", "named", fives, {5}, 5, {}, "stand 3 cards of the other suits, the task shows 4"},
        {"a named card of a number some suit lacks", "named", twoSuits, {5}, 2, {}, "no card ダイヤ 5"},
        {"a grid larger than the template's", "named", full, {5, 6}, 7, {}, "count 7"},
        {"a pair among four suits", "suit_pair", full, {5, 6}, 4, {}, nullptr},
        {"a pair of one card a suit", "suit_pair", fives, {5}, 3, {}, "has one card of the row's numbers, a pair needs 2"},
        {"more cards than suits", "suit_pair", twoSuits, {5, 6}, 3, {}, "count 3, the work takes 2 to 2"},
        {"a pair alone", "suit_pair", full, {5, 6}, 1, {}, "count 1"},
        {"a suit listed twice with two cards", "touch", full, {5, 6}, 0, {H, H}, nullptr},
        {"a suit listed more often than it has cards", "touch", fives, {5}, 0, {H, C, H}, "ハート is listed 2 times and has 1 cards"},
        {"no suit to show", "touch", full, {5}, 0, {}, "count 0"},
        {"names of every suit offered", "name", full, {5}, 4, {C, D, H, S}, nullptr},
        {"more buttons than offered suits", "name", full, {5}, 3, {C, H, C}, "count 3, the work takes 1 to 2"},
        {"a suit to ask without a card", "name", twoSuits, {5}, 2, {C, D}, "ダイヤ has no card of the row's numbers to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases use task number 4, which lets the prefix below be fixed text; an empty result
        // means the row was taken.
        const std::string refusal = TrumpPatternTest::Refusal<Controller>(c.rule, WorkTrumpPattern1Master(4, c.numbers, c.count, c.suits), c.table);
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal.find("Master/t task 4: "), std::string::npos) << refusal;
        // Both parts are looked for in the same message: the prefix says which row is at fault and
        // this part says why, so a refusal for another reason does not pass.
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

std::vector<Platform::Node*> Cards(AdditionCoreTest::Board& b) { return TrumpPatternFinders::Choices(b.root, "Cards"); }

// The card whose label is the named suit, and the others.
TEST(TrumpPatternSpokenSuitScreen, AnotherSuitsCardIsAMissAndTheNamedSuitsCardAnswersOnce) {
    AdditionCoreTest::Board b;
    ASSERT_NE(TrumpPatternTest::SetUpTask<Controller>(b, "trump_pattern_6", 41), nullptr);
    const std::vector<Platform::Node*> cards = Cards(b);
    ASSERT_EQ(cards.size(), 6u);
    ASSERT_EQ(b.host.title.voiceFileNames.size(), 3u);
    // The cards are sorted by what the player sees: a card is the named one when its label occurs
    // in the title's text. Exactly one may match, which leaves five wrong cards to tap.
    std::vector<Platform::Node*> named, others;
    for (Platform::Node* card : cards) {
        const std::string label = TrumpPatternFinders::LabelShown(card);
        (b.host.title.text.find(label) != std::string::npos ? named : others).push_back(card);
    }
    ASSERT_EQ(named.size(), 1u) << b.host.title.text;
    b.Tap(others.front());
    // The whole answer history is compared, so an additional or missing report fails just as a
    // wrong one does.
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    b.Tap(named.front());
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    b.Tap(named.front());
    EXPECT_EQ(b.host.answers.size(), 2u) << "answered once";
}

TEST(TrumpPatternSpokenSuitScreen, ThePairEndsOnlyOnItsSecondCardAndAFoundCardTappedAgainChangesNothing) {
    AdditionCoreTest::Board b;
    ASSERT_NE(TrumpPatternTest::SetUpTask<Controller>(b, "trump_pattern_8", 41), nullptr);
    const std::vector<Platform::Node*> cards = Cards(b);
    ASSERT_EQ(cards.size(), 4u);
    std::vector<Platform::Node*> pair, alone;
    for (Platform::Node* card : cards) {
        // Each card counts the cards showing its suit, itself included. A count of 2 puts it in
        // the pair and 1 among the single cards, without asking the controller which ones are
        // right.
        const auto same = std::count_if(cards.begin(), cards.end(), [&](Platform::Node* c) { return TrumpPatternFinders::SuitShown(c) == TrumpPatternFinders::SuitShown(card); });
        (same == 2 ? pair : alone).push_back(card);
    }
    ASSERT_EQ(pair.size(), 2u);
    ASSERT_EQ(alone.size(), 2u);
    b.Tap(alone.front());
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    b.Tap(pair[0]);
    // The second tap on the found card must neither complete the pair nor count as a miss, so the
    // history still holds only the earlier false.
    b.Tap(pair[0]);
    EXPECT_EQ(b.host.answers, std::vector<bool>{false}) << "one card of the pair leaves the task open";
    EXPECT_TRUE(pair[0]->Find("Checkmark")->ActiveInHierarchy()) << "the found card keeps its checkmark";
    // The partner stays unmarked until it is tapped, so finding one card does not give away the
    // other.
    EXPECT_FALSE(pair[1]->Find("Checkmark")->ActiveInHierarchy());
    b.Tap(pair[1]);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
}

TEST(TrumpPatternSpokenSuitScreen, TouchingEndsAfterEveryCardWithoutAMiss) {
    AdditionCoreTest::Board b;
    ASSERT_NE(TrumpPatternTest::SetUpTask<Controller>(b, "trump_pattern_11", 46), nullptr);
    const std::vector<Platform::Node*> cards = Cards(b);
    ASSERT_EQ(cards.size(), 4u);
    // The loop stops one short of the end to keep the last card for the final tap. Each card is
    // tapped twice: six taps on three of the four cards must not be mistaken for all four being
    // touched.
    for (size_t i = 0; i + 1 < cards.size(); ++i) {
        b.Tap(cards[i]);
        b.Tap(cards[i]);
    }
    EXPECT_TRUE(b.host.answers.empty()) << "no touch is a miss, and the task waits for every card";
    b.Tap(cards.back());
    // The single true shows that the last untouched card ends the task and that none of the
    // repeated taps was reported before it.
    EXPECT_EQ(b.host.answers, std::vector<bool>{true});
}

TEST(TrumpPatternSpokenSuitScreen, TheShownCardIsNoAnswerAWrongNameIsAMissAndItsSuitsNameAnswers) {
    AdditionCoreTest::Board b;
    ASSERT_NE(TrumpPatternTest::SetUpTask<Controller>(b, "trump_pattern_12", 46), nullptr);
    // The shown card is looked up by its own node name because here the answers are the name
    // buttons, not the cards of a grid.
    Platform::Node* shown = b.root->Find("TrumpButton");
    ASSERT_NE(shown, nullptr);
    const WorkPlayerSupport::AnswerFinder finder = TrumpPatternFinders::SuitName();
    Platform::Node* right = finder.right(b.root);
    Platform::Node* wrong = finder.wrong(b.root);
    // Both buttons are required before any tap, since the taps below use them without a further
    // check.
    ASSERT_TRUE(right && wrong);
    // This tap comes first, while the history is still empty, so any report it caused would be
    // seen on its own.
    b.Tap(shown);
    EXPECT_TRUE(b.host.answers.empty()) << "the shown card says its suit and is no answer";
    b.Tap(wrong);
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});
    b.Tap(right);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
}

// Every task row of the four shipped works passes the load check against its template, and every voice
// its title and its taps can say (each suit's name) is spoken.
TEST(TrumpPatternSpokenSuitContent, EveryShippedTaskPassesTheLoadCheckAndEveryVoiceIsSpoken) {
    for (const char* work : {"trump_pattern_6", "trump_pattern_8", "trump_pattern_11"})
        TrumpPatternTest::ExpectShippedTasksPlayable<Controller>(work, [](Controller& c) { return c.m_maxColumnRowData.Data().Count(); });
    // This work shows one card and several name buttons, so its rows are limited by the number of
    // buttons and not by the size of a card grid as in the three works above.
    TrumpPatternTest::ExpectShippedTasksPlayable<Controller>("trump_pattern_12", [](Controller& c) { return c.m_maxChoices; });
}

}  // namespace
}  // namespace MyProject::TrumpPattern
