// The number-card word problems played through the event system on their shipped templates: which box
// takes which card, the misses a wrong drop counts, the read-out once the formula is complete and the
// task's end; and the rows a screen cannot lay out, refused at load naming the row.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/CardScreenBoard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore12/NumberAdditionSubtractSentenceCore12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore5/NumberAdditionSubtractSentenceCore5Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore7/NumberAdditionSubtractSentenceCore7Controller.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::DraggableNumberCard;
namespace Core = MyProject::NumberAdditionSubtractSentenceCore;

// The tests append the core's number, so "5" gives the template of core 5.
const std::string kTemplates = "Work/Common/NumberSentence/NumberAdditionSubtractSentenceCore";

// The first shipped story of each family, a sentence a screen can tell any formula with.
const MyProject::IWorkNumberAdditionSubtractSentencePatternMaster& Story(bool isSubtract) {
    // Both tables load on the first call, whichever family is asked for, and stay loaded, so the
    // returned reference remains valid.
    static const auto addition = MyProject::WorkNumberAdditionSentence1PatternMaster::LoadTableObject("Master/work_number_addition_sentence_1_pattern");
    static const auto subtraction = MyProject::WorkNumberSubtractSentence1PatternMaster::LoadTableObject("Master/work_number_subtract_sentence_1_pattern");
    if (isSubtract) return subtraction->All().front();
    return addition->All().front();
}

// left + right or left - right as the family's formula row.
struct Formula {
    // Both rows are filled whatever the sign, and Row picks one. The unused row may hold a formula
    // its family would not have.
    Formula(int left, int right, bool isSubtract) : addition(left, right), subtraction(left, right, left - right), isSubtract(isSubtract) {}
    // The reference points into this object, so a Formula must outlive the screen's use of it; the
    // tests name it as a local and don't pass a temporary. Two returns are used because the two
    // row types share only their interface, and a conditional expression would not settle on that
    // by itself.
    const MyProject::IWorkNumberAdditionSubtractPatternMaster& Row() const {
        if (isSubtract) return subtraction;
        return addition;
    }
    MyProject::WorkNumberAddition1PatternMaster addition;
    MyProject::WorkNumberSubtract1PatternMaster subtraction;
    bool isSubtract;
};

// In 3 + 3 two cards carry the same number; passing the first one as besides finds the second.
// Null when no card is left that matches.
DraggableNumberCard* CardOf(const std::vector<DraggableNumberCard*>& cards, int number, const DraggableNumberCard* besides = nullptr) {
    for (DraggableNumberCard* card : cards)
        if (card->Number() == number && card != besides) return card;
    return nullptr;
}
// The pointer grabs this child, while Screen::Drop judges the position of the card's own node.
Platform::Node* Plate(DraggableNumberCard* card) { return card->GetNode()->Find("Plate"); }
// Whether the card's numeral still wears the card's own colour (the three-box screen marks a placed card red).
bool InOwnColour(DraggableNumberCard* card) {
    // Compared by channel with a small tolerance, as the values are floats; alpha is left out, so
    // a fade alone does not count as another colour.
    const Platform::Color c = card->GetNode()->Find("Plate/Number")->GetComponent<Platform::TextBase>()->color();
    const Platform::Color own = Platform::Color(0.2f, 0.35f, 0.7f, 1.0f);
    return std::abs(c.r - own.r) < 0.01f && std::abs(c.g - own.g) < 0.01f && std::abs(c.b - own.b) < 0.01f;
}

// Each case makes its own Screen, so the counts of misses and right answers start afresh.
struct Screen {
    CardBoard board;
    // Box 0 is the left operand, 1 the right operand and 2 the result, which only the three-box
    // screen opens to cards.
    Platform::Node* Box(int k) { return board.root->Find("Formula/Drop" + std::to_string(k)); }
    // Drops card onto box k; true when the card now stands there.
    bool Drop(DraggableNumberCard* card, int k) {
        board.Drop(Plate(card), Box(k));
        // The card's place is read after the drop is over: a card that was taken stands on the
        // box, a refused one is elsewhere. Only x and y count, so a difference in depth does not
        // matter.
        const glm::vec3 at = card->GetNode()->Position();
        const glm::vec3 box = Box(k)->Position();
        return std::abs(at.x - box.x) < 0.05f && std::abs(at.y - box.y) < 0.05f;
    }
    // The right answer comes only some time after the last card is placed. The wait is bounded and
    // its outcome is not checked here, so each test expects Rights() to be 1 afterwards.
    void WaitForAnswer() { board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 60 * 12); }
};

TEST(SentenceCardCore5, EachOperandCardFitsOnlyItsOwnBox) {
    // Stands outside the loop so that it is in force before a table or template is loaded and
    // outlives every screen of the test.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    struct Case {
        const char* what;
        int left, right;
        bool isSubtract;
        bool swappedFits;  // the right card fits the left box
    };
    for (const Case& c : {Case{"3 + 2 = 5: the 2 on the left box is a miss", 3, 2, false, false}, Case{"3 + 3 = 6: either card fits either box", 3, 3, false, true},
                          Case{"8 - 3 = 5: the 3 on the left box is a miss", 8, 3, true, false}}) {
        SCOPED_TRACE(c.what);
        Screen screen;
        auto* core = screen.board.Make<Core::NumberAdditionSubtractSentenceCore5Controller>(kTemplates + "5");
        const Formula problem(c.left, c.right, c.isSubtract);
        const MyProject::IWorkNumberAdditionSubtractPatternMaster& formula = problem.Row();
        auto setup = core->SetupAsync(screen.board.Data(1, 1), formula, Story(c.isSubtract));
        screen.board.Await(setup);
        const auto cards = core->NumberCards();
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(TextOf(screen.board.root->Find("Formula/Result")->GetComponent<Platform::TextBase>()), std::to_string(formula.ResultNumber()));
        EXPECT_EQ(TextOf(screen.board.root->Find("Formula/Symbol")->GetComponent<Platform::TextBase>()), c.isSubtract ? "-" : "+");
        DraggableNumberCard* leftCard = CardOf(cards, c.left);
        // Leaving out leftCard makes sure that 3 + 3 yields two different cards and not the same
        // one twice.
        DraggableNumberCard* rightCard = CardOf(cards, c.right, leftCard);
        ASSERT_TRUE(leftCard && rightCard);

        // The right card goes to the left box first. In 3 + 2 the 2 is refused there and counts
        // one miss; in 3 + 3 it fits, so box 0 is then taken and the left card must go to box 1.
        EXPECT_EQ(screen.Drop(rightCard, 0), c.swappedFits);
        EXPECT_EQ(screen.board.cardMisses, c.swappedFits ? 0 : 1);
        if (c.swappedFits) {
            EXPECT_TRUE(screen.Drop(leftCard, 1));
        } else {
            EXPECT_TRUE(screen.Drop(leftCard, 0));
            EXPECT_EQ(screen.board.host.Rights(), 0) << "one box still empty";
            EXPECT_TRUE(screen.Drop(rightCard, 1));
        }
        EXPECT_TRUE(InOwnColour(leftCard) && InOwnColour(rightCard)) << "a placed operand card keeps its colour";
        screen.WaitForAnswer();
        EXPECT_EQ(screen.board.host.Rights(), 1);
        EXPECT_TRUE(screen.board.host.blockedAtRightAnswer);
    }
}

TEST(SentenceCardCore7, OnlyTheHiddenNumbersCardFitsTheOneOpenBox) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    for (int hideIndex : {0, 1}) {
        SCOPED_TRACE("5 - 2 = 3, hide index " + std::to_string(hideIndex));
        Screen screen;
        auto* core = screen.board.Make<Core::NumberAdditionSubtractSentenceCore7Controller>(kTemplates + "7");
        const MyProject::WorkNumberSubtract1PatternMaster formula(5, 2, 3);
        // A list of one index leaves nothing to choose, so the test knows which box is open: index
        // 0 hides the 5, index 1 the 2.
        auto setup = core->SetupAsync(screen.board.Data(1, 1), formula, Story(true), {hideIndex});
        screen.board.Await(setup);
        EXPECT_EQ(screen.Box(hideIndex)->ActiveSelf(), true);
        EXPECT_EQ(screen.Box(1 - hideIndex)->ActiveSelf(), false);
        // Both operand texts hold their numbers, the hidden one too.
        EXPECT_EQ(TextOf(screen.board.root->Find("Formula/Left")->GetComponent<Platform::TextBase>()), "5");
        EXPECT_EQ(TextOf(screen.board.root->Find("Formula/Right")->GetComponent<Platform::TextBase>()), "2");
        const auto cards = core->NumberCards();
        ASSERT_EQ(cards.size(), 2u);
        const int hidden = hideIndex == 0 ? 5 : 2;
        DraggableNumberCard* right = CardOf(cards, hidden);
        // The other card is found by pointer because its number is not fixed: with 5 hidden it may
        // be 3 or 2, with 2 hidden 3 or 5.
        DraggableNumberCard* other = cards[0] == right ? cards[1] : cards[0];
        ASSERT_TRUE(right);
        EXPECT_TRUE(other->Number() == 3 || other->Number() == (hideIndex == 0 ? 2 : 5)) << other->Number();
        EXPECT_FALSE(screen.Drop(other, hideIndex));
        EXPECT_EQ(screen.board.cardMisses, 1);
        EXPECT_TRUE(screen.Drop(right, hideIndex));
        screen.WaitForAnswer();
        EXPECT_EQ(screen.board.host.Rights(), 1);
        // Still the one miss from the wrong card, so the right drop added none.
        EXPECT_EQ(screen.board.cardMisses, 1);
    }
}

TEST(SentenceCardCore12, AnAdditionTakesItsOperandsInEitherOrderASubtractionOnlyInItsOwn) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // One step of a case: the card's number, the box it is dropped on and whether it stays. The
    // steps build on each other, so their order matters.
    struct Drop {
        int number, box;
        bool fits;
    };
    struct Case {
        const char* what;
        int left, right;
        bool isSubtract;
        std::vector<Drop> drops;
    };
    // In 3 + 2 the left box refuses 5 but takes 2, which leaves the right box to 3, and 5 fits
    // only the result: two misses. In 5 - 2 the 2 is refused on the left and the 3 twice on the
    // right, before and after the 5 is placed: three misses.
    const std::vector<Case> cases{
        {"3 + 2 = 5 built as 2 + 3", 3, 2, false, {{5, 0, false}, {2, 0, true}, {5, 1, false}, {3, 1, true}, {5, 2, true}}},
        {"5 - 2 = 3: each box only its own number", 5, 2, true, {{2, 0, false}, {3, 1, false}, {5, 0, true}, {3, 1, false}, {2, 1, true}, {3, 2, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen;
        auto* core = screen.board.Make<Core::NumberAdditionSubtractSentenceCore12Controller>(kTemplates + "12");
        const Formula problem(c.left, c.right, c.isSubtract);
        const MyProject::IWorkNumberAdditionSubtractPatternMaster& formula = problem.Row();
        auto setup = core->SetupAsync(screen.board.Data(1, 1), formula, Story(c.isSubtract));
        screen.board.Await(setup);
        const auto cards = core->NumberCards();
        ASSERT_EQ(cards.size(), 3u);
        int misses = 0;
        for (const Drop& d : c.drops) {
            SCOPED_TRACE("card " + std::to_string(d.number) + " onto box " + std::to_string(d.box));
            // The three numbers of each case differ, so the number alone names the card, and a
            // refused card is found again for its next try.
            DraggableNumberCard* card = CardOf(cards, d.number);
            ASSERT_TRUE(card);
            EXPECT_EQ(screen.Drop(card, d.box), d.fits);
            EXPECT_EQ(InOwnColour(card), !d.fits) << "a placed card turns red at once, a refused one stays as it was";
            misses += d.fits ? 0 : 1;
            // Compared after every drop, so a miss too many or too few shows at the step that
            // caused it.
            EXPECT_EQ(screen.board.cardMisses, misses);
        }
        screen.WaitForAnswer();
        EXPECT_EQ(screen.board.host.Rights(), 1);
    }
}

}  // namespace
