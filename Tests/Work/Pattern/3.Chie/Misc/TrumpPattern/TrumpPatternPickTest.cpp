// The card pattern works that are answered by one tapped card. What a task draws (the sample among its
// similar cards, or one similar card among copies of the task card), the load check of the task rows, and
// both screens played on their shipped templates and rows: a near miss is one miss and leaves the cards in
// place, the right card answers once.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternTestSupport.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Master/Generated/Scripts/Runtime/WorkTrumpPattern1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternPick/TrumpPatternPickController.h"

namespace MyProject::TrumpPattern {
namespace {

using TrumpPatternTest::CardTable;
using TrumpPatternTest::Similar;

using Draw = TrumpPatternPickController::Draw;

// The value picker's memory lives on the engine, renewed as a work scene starts.
class TrumpPatternPickDraw : public ::testing::Test {
protected:
    // The engine is a member, so it already exists when the signal is sent, and every test gets
    // its own engine and a fresh picker.
    void SetUp() override { NewScene(); }
    // Kept apart from SetUp so that a test can start further scenes on the same engine.
    static void NewScene() { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
    CardTable table;
};

TEST_F(TrumpPatternPickDraw, TheSampleStandsOnceAmongDistinctNearMisses) {
    // Five with four choices: the sample, its twin and both neighbours, every time; two choices: one near miss.
    for (const int count : {4, 3, 2, 1}) {
        SCOPED_TRACE("count " + std::to_string(count));
        // Card 5 has exactly three similar cards: its twin of the same colour and the 4 and 6 of
        // its suit. Four choices therefore use up all of them, and fewer choices leave some out.
        const WorkTrumpPattern1Master row(1, {5}, count, {});
        // Draws are random, so one good draw proves little. All twelve also run in one scene, so
        // the only number of the row must keep coming after it has been given once.
        for (int draw = 0; draw < 12; ++draw) {
            const Draw d = TrumpPatternPickController::DrawCards("same", row, table.cards);
            ASSERT_EQ(d.cards.size(), static_cast<size_t>(count));
            // This has to stop the test, since the next line indexes the cards with it.
            ASSERT_LT(d.right, d.cards.size());
            EXPECT_EQ(d.cards[d.right], d.taskCard);
            EXPECT_EQ(d.taskCard->Number(), 5);
            // Cards are pointers into the table's rows, so equal pointers mean the same card, and
            // counting pointers is enough.
            EXPECT_EQ(std::count(d.cards.begin(), d.cards.end(), d.taskCard), 1) << "the sample's card stands once";
            EXPECT_EQ(std::set<const WorkTrumpSpriteMaster*>(d.cards.begin(), d.cards.end()).size(), d.cards.size()) << "no near miss twice";
            for (size_t i = 0; i < d.cards.size(); ++i)
                if (i != d.right) {
                    // Together with the two checks above, this pins the set: one sample, no
                    // repeats, and nothing that is not similar to it.
                    EXPECT_TRUE(Similar(*d.cards[i], *d.taskCard)) << d.cards[i]->Number() << " beside " << d.taskCard->Number();
                }
        }
    }
}

TEST_F(TrumpPatternPickDraw, OneSimilarCardStandsAtTheOddPlaceAmongCopiesOfTheTaskCard) {
    // Numbers apart from the places, which the same picker draws.
    const WorkTrumpPattern1Master row(1, {7, 8, 9, 10, 11, 12}, 6, {});
    std::vector<size_t> places;
    for (int draw = 0; draw < 6; ++draw) {
        const Draw d = TrumpPatternPickController::DrawCards("odd", row, table.cards);
        ASSERT_EQ(d.cards.size(), 6u);
        ASSERT_LT(d.right, 6u);
        EXPECT_TRUE(Similar(*d.cards[d.right], *d.taskCard));
        for (size_t i = 0; i < d.cards.size(); ++i)
            if (i != d.right) {
                // Every other place must hold the very same table row, not merely a card of the
                // same number.
                EXPECT_EQ(d.cards[i], d.taskCard) << "place " << i;
            }
        places.push_back(d.right);
    }
    // Six draws of six places from the scene's picker: each place once.
    EXPECT_EQ(std::set<size_t>(places.begin(), places.end()).size(), 6u);
}

TEST_F(TrumpPatternPickDraw, TheOddPlaceIsAValueTheScenesPickerHasNotGivenOutAsANumber) {
    // The number 2 is drawn first; of the places 0 to 2 the picker then gives 0 or 1, never 2.
    const WorkTrumpPattern1Master row(1, {2}, 3, {});
    // If place 2 were still open at even odds, twenty scenes would all miss it with a chance of
    // (2/3)^20, about 3 in 10,000, so a picker that forgot the number would hardly pass.
    for (int scene = 0; scene < 20; ++scene) {
        // Each round needs a new scene; otherwise the values given in earlier rounds would still
        // be remembered and the 2 would not be the first one drawn.
        NewScene();
        const Draw d = TrumpPatternPickController::DrawCards("odd", row, table.cards);
        EXPECT_NE(d.right, 2u);
    }
}

TEST_F(TrumpPatternPickDraw, ATaskOfTheSampleTakesTheNumbersOfTheRowInTurn) {
    const std::vector<int> numbers{3, 6, 9, 12};
    const WorkTrumpPattern1Master row(1, numbers, 3, {});
    std::set<int> drawn;
    // There are as many draws as numbers, so a number drawn twice would leave another out and the
    // sets would differ.
    for (size_t k = 0; k < numbers.size(); ++k) drawn.insert(TrumpPatternPickController::DrawCards("same", row, table.cards).taskCard->Number());
    EXPECT_EQ(drawn, std::set<int>(numbers.begin(), numbers.end()));
}

TEST(TrumpPatternPickRows, ARowIsRefusedWhenACardItMayDrawHasTooFewSimilarCards) {
    // No engine is needed here: the check reads only the row and the table and draws nothing.
    const CardTable table;
    struct Case {
        const char* what;
        const char* rule;
        std::vector<int> numbers;
        int count;
        const char* refusal;  // nullptr: taken
    };
    // The "same" rule needs count - 1 similar cards: 13 has only its twin and the 12, so three
    // choices pass and four do not. The "odd" rule needs a single similar card whatever the count,
    // so 13 passes there with six. Every number of a row counts: 12 alone would pass, but 13
    // beside it refuses the row.
    const std::vector<Case> cases{
        {"four choices of inner numbers", "same", {2, 7, 12}, 4, nullptr},
        {"the last number has no neighbour above", "same", {12, 13}, 4, "the card クラブ 13 has 2 similar cards, the task needs 3"},
        {"three choices of the last number", "same", {13}, 3, nullptr},
        {"the first number has no neighbour below", "same", {1}, 4, "クラブ 1 has 2 similar cards"},
        {"five choices", "same", {5}, 5, "has 3 similar cards, the task needs 4"},
        {"one choice", "same", {5}, 1, nullptr},
        {"no choice", "same", {5}, 0, "count 0"},
        {"a number the table lacks", "same", {5, 14}, 2, "no card クラブ 14"},
        {"no number", "odd", {}, 3, "no number"},
        {"odd card among the last number", "odd", {13}, 6, nullptr},
        {"more cards than the grid holds", "odd", {5}, 7, "count 7, the work takes 1 to 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's id is 4, which the message must repeat so that a refused row can be found in
        // its table.
        const std::string refusal = TrumpPatternTest::Refusal<TrumpPatternPickController>(c.rule, WorkTrumpPattern1Master(4, c.numbers, c.count, {}), table);
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal.find("Master/t task 4: "), std::string::npos) << refusal;
        // Only part of the message is compared, so a case can name just the words that tell its
        // refusal from the others.
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

// "heart_7" (after any folder) as its suit and number.
std::pair<std::string, int> SuitAndNumber(const std::string& picture) {
    // "cards/heart_7" gives heart and 7. The part after the last underscore must start with a
    // number: stoi throws for a name such as "back", which fails the test rather than giving a
    // made-up card.
    const size_t slash = picture.rfind('/');
    const std::string name = slash == std::string::npos ? picture : picture.substr(slash + 1);
    const size_t underscore = name.rfind('_');
    return {name.substr(0, underscore), std::stoi(name.substr(underscore + 1))};
}

// Any other name counts as black, so this expects one of the four suit words.
bool Red(const std::string& suit) { return suit == "heart" || suit == "diamond"; }

// States the rule again on picture names, so the screens are judged by what they show and not by
// the work's own data.
bool NearMiss(const std::string& picture, const std::string& sample) {
    const auto [suit, number] = SuitAndNumber(picture);
    const auto [sampleSuit, sampleNumber] = SuitAndNumber(sample);
    // Beside heart_7, the cards diamond_7, heart_6 and heart_8 are near misses; spade_7 has the
    // wrong colour, diamond_8 differs in two ways, and heart_7 itself is none. Numbers do not wrap
    // round, so 13 and 1 are 12 apart.
    return (suit != sampleSuit && Red(suit) == Red(sampleSuit) && number == sampleNumber) || (suit == sampleSuit && std::abs(number - sampleNumber) == 1);
}

// Keeps the order of the cards, so comparing two such lists notices a card that moved as well as
// one that changed.
std::vector<std::string> Shown(const std::vector<Platform::Node*>& cards) {
    std::vector<std::string> shown;
    for (Platform::Node* card : cards) shown.push_back(TrumpPatternFinders::CardShown(card));
    return shown;
}

TEST(TrumpPatternPickScreen, ANearMissIsOneMissAndTheSamplesCardAnswersOnce) {
    // Task 26 opens the first mission of four choices; 6 that of two.
    for (const int taskId : {26, 6}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        // A new board for each task, so the answers and voice stops recorded by the host start
        // from nothing.
        AdditionCoreTest::Board b;
        ASSERT_NE(TrumpPatternTest::SetUpTask<TrumpPatternPickController>(b, "trump_pattern_1", taskId), nullptr);
        EXPECT_EQ(b.host.title.text, "みほんの  とらんぷと  <style=em>おなじ</style>  とらんぷは  どれかな？");
        EXPECT_EQ(b.host.title.voiceFileNames, std::vector<std::string>{"work_header_2/680_work_header_2.ogg"});
        const std::string sample = TrumpPatternFinders::CardShown(b.root->Find("Sample/Card"));
        // CardShown gives an empty name for a missing picture, and a blank sample would then match
        // any blank card below.
        ASSERT_NE(sample, "");
        const std::vector<Platform::Node*> cards = TrumpPatternFinders::Choices(b.root);
        ASSERT_EQ(cards.size(), taskId == 26 ? 4u : 2u);
        const std::vector<std::string> shown = Shown(cards);
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size()) << "four different cards";
        Platform::Node* right = nullptr;
        Platform::Node* wrong = nullptr;
        for (Platform::Node* card : cards) {
            const std::string picture = TrumpPatternFinders::CardShown(card);
            if (picture == sample) {
                // The pointer is still null at the first match, so a second card with the sample's
                // picture fails here.
                EXPECT_EQ(right, nullptr) << "the sample's card stands once";
                right = card;
            } else {
                EXPECT_TRUE(NearMiss(picture, sample)) << picture << " beside " << sample;
                // Overwritten at each near miss, so the last one in screen order is tapped.
                wrong = card;
            }
        }
        ASSERT_NE(right, nullptr);
        ASSERT_NE(wrong, nullptr);
        // The base takes the colour of the sample's suit: red under hearts and diamonds.
        const Platform::Color base = b.root->Find("Sample/Base")->GetComponent<Platform::SpriteRenderer>()->GetColor();
        // The margin keeps white or grey from passing as red: at 1.0 each, red is not above green
        // by 0.3. Comparing the two truths also catches a red base under a black suit.
        EXPECT_EQ(base.r > base.g + 0.3f, Red(SuitAndNumber(sample).first)) << sample;

        // The wrong card goes first because the right one closes the task, after which a miss
        // could no longer be recorded.
        b.Tap(wrong);
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        EXPECT_GE(b.host.title.stops, 1) << "a tap stops the title voice";
        // The cards are looked up again rather than read from the old list, so one removed,
        // replaced or moved by the miss would show.
        EXPECT_EQ(Shown(TrumpPatternFinders::Choices(b.root)), shown) << "the cards stay in place";
        b.Tap(right);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
        EXPECT_TRUE(b.host.blockedAtRightAnswer);
        // A further tap on the same card must leave the list at two entries, one miss and one
        // right answer.
        b.Tap(right);
        EXPECT_EQ(b.host.answers.size(), 2u) << "answered once";
    }
}

TEST(TrumpPatternPickScreen, ACopyOfTheTaskCardIsOneMissAndTheOddCardAnswersOnce) {
    for (const int taskId : {1, 41}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        ASSERT_NE(TrumpPatternTest::SetUpTask<TrumpPatternPickController>(b, "trump_pattern_5", taskId), nullptr);
        // One line, asked without a question mark.
        EXPECT_EQ(b.host.title.text, "ひとつだけ  <style=em>ちがう</style>  とらんぷは  どれかな");
        EXPECT_EQ(b.host.title.voiceFileNames, std::vector<std::string>{"work_header_2/683_work_header_2.ogg"});
        const std::vector<Platform::Node*> cards = TrumpPatternFinders::Choices(b.root);
        // At least three cards are needed to tell which is odd: with two different cards, each
        // picture would stand once.
        ASSERT_EQ(cards.size(), taskId == 1 ? 3u : 9u);
        const std::vector<std::string> shown = Shown(cards);
        std::vector<Platform::Node*> odd;
        std::vector<Platform::Node*> copies;
        // Both lists share their indexes, so each card is sorted by how often its picture occurs.
        // Pictures 7, 7, 8 count 2, 2, 1: the first two are copies and the last is odd.
        for (size_t i = 0; i < cards.size(); ++i) (std::count(shown.begin(), shown.end(), shown[i]) == 1 ? odd : copies).push_back(cards[i]);
        // With three or nine cards, a single odd one also means that copies is not empty, which
        // copies[0] and copies.back() below rely on.
        ASSERT_EQ(odd.size(), 1u) << "exactly one card differs";
        EXPECT_TRUE(NearMiss(TrumpPatternFinders::CardShown(odd[0]), TrumpPatternFinders::CardShown(copies[0])));

        // Any copy is a wrong answer; the last one in screen order is taken here, while the finder
        // would tap the first.
        b.Tap(copies.back());
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        EXPECT_EQ(Shown(TrumpPatternFinders::Choices(b.root)), shown);
        // The miss must have left the task open, or this tap would add no right answer to the
        // list.
        b.Tap(odd[0]);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
        b.Tap(odd[0]);
        EXPECT_EQ(b.host.answers.size(), 2u) << "answered once";
    }
}

}  // namespace
}  // namespace MyProject::TrumpPattern
