// The number-card word problems' rules: the two cards of the one-box screen, which box of the
// three-box screen takes which card, and the formulas the screens refuse.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceNumberCards.h"

namespace MyProject {
namespace {

namespace Cards = NumberAdditionSubtractSentenceCore::SentenceNumberCards;

// The second card and the order of the two are left to chance, so each valid case is drawn 200
// times and the outcomes are gathered in sets before they are judged.
TEST(SentenceNumberCards, TheOneBoxScreenOffersTheHiddenNumberAndAnotherOfTheFormula) {
    struct Case {
        const char* what;
        std::vector<int> numbers;
        // Index into numbers: 0 is the left operand, 1 the right, 2 the result.
        int hideIndex;
        std::set<int> others;  // the second card over many draws; empty: the draw fails
    };
    const std::vector<Case> cases{
        {"5 - 2 = 3, the 2 hidden: the other card is the 5 or the 3", {5, 2, 3}, 1, {5, 3}},
        {"5 - 2 = 3, the 5 hidden", {5, 2, 3}, 0, {2, 3}},
        {"3 + 3 = 6: the other 3 is no second number", {3, 3, 6}, 0, {6}},
        {"4 - 4 = 0", {4, 4, 0}, 1, {0}},
        {"0 + 0 = 0 has no second number", {0, 0, 0}, 0, {}},
        {"no place 3 in a formula of three", {5, 2, 3}, 3, {}},
        {"no place -1", {5, 2, 3}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty set stands for an expected throw. This has to come before the lookup of the
        // hidden number, because the cases with index 3 and -1 would read outside the vector.
        if (c.others.empty()) {
            EXPECT_THROW(Cards::HiddenAndOtherNumbers(c.numbers, c.hideIndex), Platform::Exception);
            continue;
        }
        const int hidden = c.numbers[static_cast<size_t>(c.hideIndex)];
        std::set<int> seen;
        std::set<int> hiddenFirst;
        for (int k = 0; k < 200; ++k) {
            const std::vector<int> cards = Cards::HiddenAndOtherNumbers(c.numbers, c.hideIndex);
            ASSERT_EQ(cards.size(), 2u);
            // The other card must differ from the hidden number, so one comparison tells which is
            // which: with 2 hidden, the draw 5, 2 gives false and the other card is the 5.
            const bool first = cards[0] == hidden;
            ASSERT_TRUE(first || cards[1] == hidden) << "the hidden number has no card";
            seen.insert(first ? cards[1] : cards[0]);
            hiddenFirst.insert(first);
        }
        // Equality works both ways: no unexpected number may appear, and each expected one must
        // have turned up at least once.
        EXPECT_EQ(seen, c.others);
        // The set holds only true or false, so two entries mean the hidden number came both first
        // and second.
        EXPECT_EQ(hiddenFirst.size(), 2u) << "the two cards always stand in the same order";
    }
}

// Asks about every card from 0 to 10 for each of the three boxes, so refusals are tested as well
// as matches. In 3 + 2 = 5 the 5 must be refused by both operand boxes.
TEST(SentenceNumberCards, EachBoxOfTheThreeBoxScreenTakesTheNumbersOfItsPlace) {
    struct Case {
        const char* what;
        std::vector<int> numbers;
        bool isSubtract;
        std::vector<std::set<int>> fits;  // by box: the card numbers it takes
    };
    const std::vector<Case> cases{
        {"3 + 2 = 5: either operand in either operand box, the 5 only as the result", {3, 2, 5}, false, {{3, 2}, {3, 2}, {5}}},
        {"5 - 2 = 3: each box its own number", {5, 2, 3}, true, {{5}, {2}, {3}}},
        {"3 + 3 = 6", {3, 3, 6}, false, {{3}, {3}, {6}}},
        {"4 - 2 = 2: the two 2s fit the right box and the result", {4, 2, 2}, true, {{4}, {2}, {2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto arrangements = Cards::Arrangements(c.numbers, c.isSubtract);
        for (int box = 0; box < 3; ++box)
            for (int number = 0; number <= 10; ++number)
                EXPECT_EQ(Cards::Fits(arrangements, box, number), c.fits[static_cast<size_t>(box)].count(number) == 1)
                    << "box " << box << ", card " << number;
        // The number used here belongs to the formula, so only the box index can be the reason for
        // the refusal.
        EXPECT_FALSE(Cards::Fits(arrangements, 3, c.numbers[0])) << "a box the screen does not have";
    }
    // Two numbers do not make a formula, and this must throw instead of giving an empty
    // arrangement.
    EXPECT_THROW(Cards::Arrangements({3, 2}, false), Platform::ArgumentException);
}

// Both checks return a reason, or an empty string when there is no objection. 5 + 0 = 5 has a
// second card but a zero operand; 0 + 0 = 0 fails both; 4 - 4 = 0 passes both, because its zero is
// the result.
TEST(SentenceNumberCards, TheLoadChecksNameWhatEachScreenCannotLayOut) {
    struct Case {
        std::vector<int> numbers;
        bool secondCard;    // the one-box screen finds a second card
        bool noZeroOperand; // the three-box screen takes it
    };
    const std::vector<Case> cases{
        {{3, 2, 5}, true, true},  {{5, 0, 5}, true, false}, {{0, 4, 4}, true, false}, {{0, 0, 0}, false, false},
        {{3, 3, 6}, true, true},  {{4, 4, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.numbers));
        const std::string noSecond = Cards::WhyNoSecondCard(c.numbers);
        const std::string zero = Cards::WhyOperandZero(c.numbers);
        EXPECT_EQ(noSecond.empty(), c.secondCard) << noSecond;
        EXPECT_EQ(zero.empty(), c.noZeroOperand) << zero;
        // Only a refusal carries text, so the search for the first number is skipped for accepted
        // formulas.
        if (!zero.empty()) {
            EXPECT_NE(zero.find(std::to_string(c.numbers[0])), std::string::npos) << "the message shows the formula";
        }
    }
}

}  // namespace
}  // namespace MyProject
