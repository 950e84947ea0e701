// The card pattern works answered with the same or the different button. What a task draws for each
// answer (one card twice or a similar pair; copies of the task card with one similar card; cards of the
// named suit with one of its twin suit), the load check of the task rows on small card tables, and the
// three screens played on their shipped templates and rows.
#include <algorithm>
#include <functional>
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
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternTestSupport.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Master/Generated/Scripts/Runtime/WorkTrumpPattern1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternSameOrDifferent/TrumpPatternSameOrDifferentController.h"

namespace MyProject::TrumpPattern {
namespace {

using TrumpPatternTest::CardTable;
using TrumpPatternTest::Shipped;
using TrumpPatternTest::Similar;

using Controller = TrumpPatternSameOrDifferentController;
using Draw = Controller::Draw;

// Googletest builds a fresh fixture for each test, so no test sees the engine or card table of
// another. Members are destroyed in reverse order, so the table goes before the engine.
class TrumpPatternSameOrDifferentDraw : public ::testing::Test {
protected:
    // SetUp runs once per test, after the members are constructed, so the signal is sent while the
    // engine exists. The draws inside one test then follow each other with no new signal between
    // them.
    void SetUp() override { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
    CardTable table;
};

TEST_F(TrumpPatternSameOrDifferentDraw, ThePairIsOneCardTwiceOrTwoSimilarCards) {
    // The arguments are the task's number, its card numbers, its count and its suits. The suits
    // stay empty because the pair, grid and suit rules tested here are given none.
    const WorkTrumpPattern1Master row(1, {1, 7, 13}, 2, {});
    // The draw picks its cards itself, so each answer is drawn twelve times and the checks must
    // hold for whichever card comes up.
    for (const bool isSame : {true, false})
        for (int draw = 0; draw < 12; ++draw) {
            SCOPED_TRACE(isSame ? "same" : "different");
            const Draw d = Controller::DrawCards("pair", isSame, row, table.cards);
            // ASSERT ends the test here on a wrong size, because the lines below read places 0 and
            // 1 directly.
            ASSERT_EQ(d.cards.size(), 2u);
            // The cards are pointers into the table, so the task card must be the very same row as
            // one of the pair and not merely an equal one.
            EXPECT_NE(std::find(d.cards.begin(), d.cards.end(), d.taskCard), d.cards.end());
            if (isSame) {
                // This compares pointers as well: two separate rows with the same suit and number
                // would not pass.
                EXPECT_EQ(d.cards[0], d.cards[1]) << "the same row twice";
            } else {
                EXPECT_TRUE(Similar(*d.cards[0], *d.cards[1])) << d.cards[0]->Number() << " beside " << d.cards[1]->Number();
            }
        }
}

TEST_F(TrumpPatternSameOrDifferentDraw, TheGridHoldsCopiesOfTheTaskCardAndWhenDifferentOneSimilarCardAtTheOddPlace) {
    // The count of 5 is smaller than the ten numbers on offer, so the size check below shows that
    // the count, and not the length of the number list, sets the size of this grid.
    const WorkTrumpPattern1Master row(1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 5, {});
    for (const bool isSame : {true, false})
        for (int draw = 0; draw < 10; ++draw) {
            SCOPED_TRACE(isSame ? "same" : "different");
            const Draw d = Controller::DrawCards("all", isSame, row, table.cards);
            ASSERT_EQ(d.cards.size(), 5u);
            // The odd place is checked for both answers, although only a different grid has an odd
            // card. It must lie inside the grid because it is used as an index further down.
            ASSERT_LT(d.odd, 5u);
            // In a same grid every place must hold the task card. In a different grid the odd
            // place is left out: with odd 3, places 0, 1, 2 and 4 are compared here and place 3
            // goes to the similarity check after the loop.
            for (size_t i = 0; i < d.cards.size(); ++i)
                if (isSame || i != d.odd) {
                    EXPECT_EQ(d.cards[i], d.taskCard) << "place " << i;
                }
            if (!isSame) {
                EXPECT_TRUE(Similar(*d.cards[d.odd], *d.taskCard));
            }
        }
}

TEST_F(TrumpPatternSameOrDifferentDraw, TheSuitGridHoldsDistinctCardsOfTheNamedSuitAndWhenDifferentOneOfItsTwinSuit) {
    // There are as many numbers as cards, the tightest row the suit rule takes. A same grid must
    // then use all four numbers of the suit, while a different one uses three and leaves a place
    // for the odd card.
    const std::vector<int> numbers{2, 3, 4, 5};
    const WorkTrumpPattern1Master row(1, numbers, 4, {});
    // The set lives outside both loops and gathers the suits of all 16 draws, eight per answer,
    // for the check at the end.
    std::set<TrumpType> named;
    for (const bool isSame : {true, false})
        for (int draw = 0; draw < 8; ++draw) {
            SCOPED_TRACE(isSame ? "same" : "different");
            const Draw d = Controller::DrawCards("suit", isSame, row, table.cards);
            named.insert(d.suit);
            ASSERT_EQ(d.cards.size(), 4u);
            // A set of pointers drops repeats, so four places filled from three rows would give a
            // size of 3.
            EXPECT_EQ(std::set<const WorkTrumpSpriteMaster*>(d.cards.begin(), d.cards.end()).size(), 4u) << "four different cards";
            for (size_t i = 0; i < d.cards.size(); ++i) {
                const WorkTrumpSpriteMaster& c = *d.cards[i];
                // Every card of a same grid, and every card but the odd one of a different grid,
                // must have the named suit and a number of the row. The continue keeps these cards
                // away from the odd card's checks below.
                if (isSame || i != d.odd) {
                    EXPECT_EQ(c.GetTrumpType(), d.suit) << "place " << i;
                    EXPECT_NE(std::find(numbers.begin(), numbers.end(), c.Number()), numbers.end());
                    continue;
                }
                EXPECT_NE(c.GetTrumpType(), d.suit) << "the odd card";
                // Together with the line above this leaves one possible suit, since each colour
                // has two: when clubs are named, the odd card must be a spade.
                EXPECT_EQ(c.ColorType(), TrumpTypeExtensionMethods::GetColorType(d.suit)) << "of the named suit's colour";
            }
        }
    // Sixteen independent random picks would miss some suit about 4 times in 100 (4 × 0.75^16 ≈
    // 0.04). The check therefore needs a picker that spreads its picks over the draws of a run,
    // not a fresh roll each time.
    EXPECT_EQ(named.size(), 4u) << "the run's picker names every suit";
}

TEST(TrumpPatternSameOrDifferentRows, ARowTheTableCannotPlayIsRefusedNamingItsTask) {
    const CardTable full;
    // Fives alone: a card's only similar card is its twin of the other suit of its colour; without the
    // spades and diamonds there is none.
    const CardTable fives(5, 5);
    // This table holds just two cards, the five of clubs and the five of hearts. They differ in
    // colour, so neither is the other's twin.
    const CardTable noTwin(5, 5, {TrumpType::CLUB, TrumpType::HEART});
    // One row to check and the outcome expected of it. The table is held by reference, so the
    // tables above have to outlive the list of cases.
    struct Case {
        const char* what;
        const char* rule;
        const CardTable& table;
        std::vector<int> numbers;
        int count;
        // The text only has to occur somewhere in the message, so a case may quote just the part
        // that matters to it.
        const char* refusal;  // nullptr: taken
    };
    // Each refused row breaks one rule and keeps the others, so the message shows which check
    // caught it. The suit grid of seven has seven numbers and thus enough cards, which leaves its
    // size as the only reason. The numbers 12, 13 and 14 give two cards because the table ends at
    // 13. On the table of clubs and hearts the club has its card, so the refusal names the
    // diamond.
    const std::vector<Case> cases{
        {"a pair of the first and last number (its count unread)", "pair", full, {1, 13}, 0, nullptr},
        {"a pair whose card has only its twin", "pair", fives, {5}, 2, nullptr},
        {"a pair whose card has no similar card", "pair", noTwin, {5}, 2, "the card クラブ 5 has 0 similar cards, the task needs 1"},
        {"a pair of a number the table lacks", "pair", full, {14}, 2, "no card クラブ 14"},
        {"a grid without numbers", "all", full, {}, 3, "no number"},
        {"a grid whose card has no similar card", "all", noTwin, {5}, 3, "has 0 similar cards"},
        {"a grid of no card", "all", full, {5}, 0, "count 0"},
        {"a grid larger than the template's", "all", full, {5}, 7, "count 7, the work takes 1 to 6"},
        {"a suit grid of as many cards as numbers", "suit", full, {1, 2, 3}, 3, nullptr},
        {"a suit grid of more cards than numbers", "suit", full, {1, 2, 3}, 4, "クラブ has 3 cards of the row's numbers, the task shows 4"},
        {"a suit grid with a number the table lacks", "suit", full, {12, 13, 14}, 3, "has 2 cards of the row's numbers"},
        {"a suit grid on a table without one suit", "suit", noTwin, {5}, 1, "ダイヤ has 0 cards"},
        {"a suit grid larger than the template's", "suit", full, {1, 2, 3, 4, 5, 6, 7}, 7, "count 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An accepted row gives an empty string. The task number is 4 in every case, so the prefix
        // checked below can be fixed text.
        const std::string refusal = TrumpPatternTest::Refusal<Controller>(c.rule, WorkTrumpPattern1Master(4, c.numbers, c.count, {}), c.table);
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // The prefix ties the refusal to its master and task, and the next line checks the reason.
        // The whole message is printed on failure because find alone reports only a position.
        EXPECT_NE(refusal.find("Master/t task 4: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

// Describes the cards in the order given, so comparing two results reveals a changed face as well
// as two different cards that swapped places.
std::vector<std::string> Shown(const std::vector<Platform::Node*>& cards) {
    std::vector<std::string> shown;
    for (Platform::Node* card : cards) shown.push_back(TrumpPatternFinders::CardShown(card));
    return shown;
}

// Plays tasks of a work until both answers have been right once: a wrong press is one miss that leaves
// the cards in place, the right one answers once. Returns the answers seen right ("same", "different").
std::set<std::string> PlayBothAnswers(const std::string& workId, int taskId, size_t cards,
                                      const std::function<void(AdditionCoreTest::Board&)>& onScreen = {}) {
    std::set<std::string> seen;
    // The limit of 40 rounds keeps a draw that gives only one answer from looping forever. The
    // returned set then has a single entry, and the caller's comparison fails.
    for (int round = 0; round < 40 && seen.size() < 2; ++round) {
        // Each round builds a new board, so the presses and the right-answer block of one round
        // cannot reach the next.
        AdditionCoreTest::Board b;
        if (!TrumpPatternTest::SetUpTask<Controller>(b, workId, taskId)) {
            // ASSERT macros return without a value and cannot be used in a function that returns a
            // set, so the failure is recorded and the loop left by hand.
            ADD_FAILURE() << "no controller";
            break;
        }
        const std::vector<Platform::Node*> shownCards = TrumpPatternFinders::Choices(b.root, "Cards");
        EXPECT_EQ(shownCards.size(), cards);
        // The faces are recorded before the callback and the presses, so a change made by either
        // shows up in the later comparison.
        const std::vector<std::string> before = Shown(shownCards);
        if (onScreen) onScreen(b);
        // In the suit work the cards differ in number even when the answer is same, so the right
        // button is found by comparing suits. The other two works compare the cards themselves.
        const WorkPlayerSupport::AnswerFinder finder =
            workId == "trump_pattern_7" ? TrumpPatternFinders::SameSuit() : TrumpPatternFinders::SameCards();
        Platform::Node* right = finder.right(b.root);
        Platform::Node* wrong = finder.wrong(b.root);
        if (!right || !wrong) {
            ADD_FAILURE() << "no answer buttons";
            break;
        }
        // The name of the right button tells which answer this round drew; any name other than
        // Same counts as different.
        seen.insert(right->Name() == "Same" ? "same" : "different");
        // The count is taken after the callback and used as a baseline, so the checks below
        // measure only the two presses made here.
        const size_t heard = b.host.answers.size();
        b.Tap(wrong);
        EXPECT_EQ(b.host.answers.size(), heard + 1);
        EXPECT_EQ(b.host.answers.back(), false) << "a wrong press is a miss";
        EXPECT_EQ(Shown(TrumpPatternFinders::Choices(b.root, "Cards")), before) << "the cards stay in place";
        b.Tap(right);
        EXPECT_EQ(b.host.answers.back(), true);
        EXPECT_TRUE(b.host.blockedAtRightAnswer);
        b.Tap(right);
        // The total is one miss plus one right answer. The second tap on the right button must add
        // nothing.
        EXPECT_EQ(b.host.answers.size(), heard + 2) << "answered once";
    }
    return seen;
}

TEST(TrumpPatternSameOrDifferentScreen, ThePairAndTheGridTakeTheWrongButtonAsAMissAndTheRightOneOnce) {
    struct Case {
        const char* work;
        int taskId;
        size_t cards;
    };
    // Task 1 opens the first mission; 46 the last (the largest grid).
    for (const Case& c : {Case{"trump_pattern_2", 1, 2}, Case{"trump_pattern_3", 1, 2}, Case{"trump_pattern_3", 46, 8}}) {
        SCOPED_TRACE(std::string(c.work) + " task " + std::to_string(c.taskId));
        EXPECT_EQ(PlayBothAnswers(c.work, c.taskId, c.cards), (std::set<std::string>{"same", "different"}));
        // The title is read from a newly set up board. These works show the row's title and voices
        // unchanged, unlike the suit work, which puts a suit into them.
        AdditionCoreTest::Board b;
        ASSERT_NE(TrumpPatternTest::SetUpTask<Controller>(b, c.work, c.taskId), nullptr);
        EXPECT_EQ(b.host.title.text, Shipped(c.work).Row().Title().text);
        EXPECT_EQ(b.host.title.voiceFileNames, Shipped(c.work).Row().Title().voices);
    }
}

TEST(TrumpPatternSameOrDifferentScreen, TheSuitGridNamesItsSuitAndATappedCardShowsItsOwnSuitWithoutAnswering) {
    const std::set<std::string> suitNames{TrumpTypeExtensionMethods::GetName(TrumpType::CLUB), TrumpTypeExtensionMethods::GetName(TrumpType::DIAMOND),
                                          TrumpTypeExtensionMethods::GetName(TrumpType::HEART), TrumpTypeExtensionMethods::GetName(TrumpType::SPADE)};
    // Runs once per round from PlayBothAnswers, before the answer buttons are pressed. A failed
    // ASSERT in here leaves only this lambda, so the round itself still goes on.
    auto onScreen = [&](AdditionCoreTest::Board& b) {
        // The title's middle voice is the named suit's, between the row's own.
        const std::vector<std::string>& rowVoices = Shipped("trump_pattern_7").Row().Title().voices;
        // The size is settled first because the checks below read the first, middle and last voice
        // as three separate entries.
        ASSERT_EQ(b.host.title.voiceFileNames.size(), 3u);
        EXPECT_EQ(b.host.title.voiceFileNames.front(), rowVoices.front());
        EXPECT_EQ(b.host.title.voiceFileNames.back(), rowVoices.back());
        // NONE stands for no suit found. The loop searches the title's text for each suit's name,
        // and the voice check then makes sure the title says the suit it shows.
        TrumpType named = TrumpType::NONE;
        for (TrumpType suit : TrumpTypeUtils::All)
            if (b.host.title.text.find(TrumpTypeExtensionMethods::GetName(suit)) != std::string::npos) named = suit;
        ASSERT_NE(named, TrumpType::NONE) << b.host.title.text;
        EXPECT_EQ(b.host.title.voiceFileNames[1], TrumpTypeExtensionMethods::GetVoiceFileName(named));
        // Each card's label is its own suit's name; a tap says it and is no answer.
        for (Platform::Node* card : TrumpPatternFinders::Choices(b.root, "Cards")) {
            const std::string label = card->Find("Label")->GetComponent<Platform::TextMesh>()->text();
            EXPECT_EQ(suitNames.count(label), 1u) << label;
            const std::string suit = TrumpPatternFinders::SuitShown(card);
            // The finder returns English words while the label carries the game's own suit name,
            // so the two cannot be compared directly. They are matched by colour: a heart or
            // diamond label has to stand on a card showing a red suit, and no other label may.
            const bool red = suit == "heart" || suit == "diamond";
            EXPECT_EQ(label == TrumpTypeExtensionMethods::GetName(TrumpType::HEART) || label == TrumpTypeExtensionMethods::GetName(TrumpType::DIAMOND), red)
                << label << " on " << suit;
        }
        const size_t heard = b.host.answers.size();
        b.Tap(TrumpPatternFinders::Choices(b.root, "Cards").front());
        EXPECT_EQ(b.host.answers.size(), heard) << "a card's tap is no answer";
    };
    // Task 1: two cards; 41: six.
    for (const auto& [taskId, cards] : {std::pair{1, size_t{2}}, std::pair{41, size_t{6}}}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        // The expected set has both answers, so the callback has checked at least one same and one
        // different screen for each of the two grid sizes.
        EXPECT_EQ(PlayBothAnswers("trump_pattern_7", taskId, cards, onScreen), (std::set<std::string>{"same", "different"}));
    }
}

// Every task row of the three shipped works passes the load check against its template's grid, every
// task its missions play has a row, and every voice its title can say (with each suit named) is spoken.
TEST(TrumpPatternSameOrDifferentContent, EveryShippedTaskPassesTheLoadCheckAndEveryTitleVoiceIsSpoken) {
    // The grid limit is read from the controller once it is set up, so the rows are measured
    // against the shipped template and not against a number repeated here.
    for (const char* work : {"trump_pattern_2", "trump_pattern_3", "trump_pattern_7"})
        TrumpPatternTest::ExpectShippedTasksPlayable<Controller>(work, [](Controller& c) { return c.m_maxColumnRowData.Data().Count(); });
}

}  // namespace
}  // namespace MyProject::TrumpPattern
