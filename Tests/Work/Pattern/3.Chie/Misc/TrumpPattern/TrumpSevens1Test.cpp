// The card-row gap work: what a task draws (the board of distinct suits over the row's run, the hidden
// cells, the hidden cards with decoys), the load check of the task rows on a small card table, and the
// screen played on its shipped template and rows: a card on a slot it does not fit is one miss and
// goes back, each right card stays in its slot under the loose ones, the last one answers after the delay.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/UITestInput.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpSevensFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Master/Generated/Scripts/Runtime/WorkTrumpSevens1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpSevens1/TrumpSevens1Controller.h"

namespace MyProject::TrumpSevens::TrumpSevens1 {
namespace {

using Draw = TrumpSevens1Controller::Draw;
// All suits as a vector, the form the rows take; the default for both the board's suits and the
// decoys' suits.
const std::vector<TrumpType> kAll(TrumpTypeUtils::All.begin(), TrumpTypeUtils::All.end());

using TrumpPatternTest::CardTable;

// Builds a row that is always task 4, the number the refusals below must name. Hide and choices
// come before the suit lists, unlike in the row's own constructor, so that a case can leave the
// suits out.
WorkTrumpSevens1Master Row(int rows, std::vector<int> numbers, std::vector<int> decoys, int hide, int choices, std::vector<TrumpType> suits = kAll,
                           std::vector<TrumpType> decoySuits = kAll) {
    return WorkTrumpSevens1Master(4, rows, std::move(numbers), std::move(decoys), std::move(suits), std::move(decoySuits), hide, choices);
}

class TrumpSevens1Draw : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test and calls this before its body, so the engine
    // and the table already exist when the signal is sent.
    void SetUp() override { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
    // The draws hold pointers to this table's cards, so it has to live as long as they do.
    CardTable table;
};

TEST_F(TrumpSevens1Draw, TheBoardIsOneSuitARowOverTheRunAndTheChoicesHoldEveryHiddenCardOnce) {
    struct Case {
        int rows;
        std::vector<int> numbers;
        std::vector<int> decoys;
        int hide, choices;
    };
    // Boards of 1x3, 2x4 and 4x6 cells. In the first, the decoy numbers 3 to 7 include the run 4
    // to 6, so the hidden card is itself a possible decoy and must still be offered only once. The
    // last hides 6 of 24 cells and offers 8 cards, which leaves 2 decoys.
    for (const Case& c : std::vector<Case>{{1, {4, 5, 6}, {3, 4, 5, 6, 7}, 1, 2}, {2, {6, 7, 8, 9}, {5, 10}, 2, 4}, {4, {3, 4, 5, 6, 7, 8}, {2, 9}, 6, 8}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows");
        const WorkTrumpSevens1Master row = Row(c.rows, c.numbers, c.decoys, c.hide, c.choices);
        for (int draw = 0; draw < 8; ++draw) {
            const Draw d = TrumpSevens1Controller::DrawTask(row, table.cards);
            ASSERT_EQ(d.columns, static_cast<int>(c.numbers.size()));
            // The board is one flat list, row after row: the cell is r * columns + col. With 6
            // columns, row 2 and column 3 (both from 0) is cell 15.
            ASSERT_EQ(d.board.size(), c.numbers.size() * static_cast<size_t>(c.rows));
            std::set<TrumpType> suits;
            for (int r = 0; r < c.rows; ++r) {
                // The first card of a row sets the suit that the rest of the row is held to.
                const TrumpType suit = d.board[static_cast<size_t>(r * d.columns)]->GetTrumpType();
                EXPECT_TRUE(suits.insert(suit).second) << "row " << r << " repeats a suit";
                for (int col = 0; col < d.columns; ++col) {
                    const WorkTrumpSpriteMaster* cell = d.board[static_cast<size_t>(r * d.columns + col)];
                    EXPECT_EQ(cell->GetTrumpType(), suit);
                    EXPECT_EQ(cell->Number(), c.numbers[static_cast<size_t>(col)]);
                }
            }
            ASSERT_EQ(d.hidden.size(), static_cast<size_t>(c.hide));
            // Hidden entries are cell indexes into the board, not cards, so a repeated index would
            // mean fewer gaps than the row asks for.
            EXPECT_EQ(std::set<int>(d.hidden.begin(), d.hidden.end()).size(), d.hidden.size()) << "a cell hidden twice";
            ASSERT_EQ(d.choices.size(), static_cast<size_t>(c.choices));
            EXPECT_EQ(std::set<const WorkTrumpSpriteMaster*>(d.choices.begin(), d.choices.end()).size(), d.choices.size()) << "a card offered twice";
            for (int cell : d.hidden) {
                ASSERT_GE(cell, 0);
                ASSERT_LT(cell, static_cast<int>(d.board.size()));
                // Compared by pointer: the very card taken from the board has to be among the
                // choices, not just one of the same number.
                EXPECT_EQ(std::count(d.choices.begin(), d.choices.end(), d.board[static_cast<size_t>(cell)]), 1) << "cell " << cell;
            }
            for (const WorkTrumpSpriteMaster* card : d.choices) {
                // An offered card is either one of the hidden ones or a decoy. The hidden ones
                // were counted above, so only the others are held to the decoy numbers.
                const bool hiddenCard = std::any_of(d.hidden.begin(), d.hidden.end(), [&](int cell) { return d.board[static_cast<size_t>(cell)] == card; });
                if (!hiddenCard) {
                    EXPECT_NE(std::find(c.decoys.begin(), c.decoys.end(), card->Number()), c.decoys.end()) << "a decoy off the row's numbers";
                }
            }
        }
    }
}

TEST_F(TrumpSevens1Draw, TwoHiddenAndFourOfferedGiveTwoDecoysAndTheMissingCardsAtChangingPlaces) {
    // The decoy numbers 2, 9 and 10 lie outside the run 5 to 7, so a decoy can be told by its
    // number alone. 4 offered less 2 hidden leaves 2 decoys.
    const WorkTrumpSevens1Master row = Row(1, {5, 6, 7}, {2, 9, 10}, 2, 4);
    std::set<size_t> places;
    for (int draw = 0; draw < 30; ++draw) {
        const Draw d = TrumpSevens1Controller::DrawTask(row, table.cards);
        ASSERT_EQ(d.choices.size(), 4u);
        int decoys = 0;
        for (size_t i = 0; i < d.choices.size(); ++i) {
            // Notes where the first hidden cell's card stands among the four choices. An
            // unshuffled list would give the same place on every draw; at least three places have
            // to turn up.
            if (d.choices[i] == d.board[static_cast<size_t>(d.hidden[0])]) places.insert(i);
            const int n = d.choices[i]->Number();
            decoys += (n == 2 || n == 9 || n == 10);
        }
        EXPECT_EQ(decoys, 2);
    }
    EXPECT_GT(places.size(), 2u) << "the first missing card always at the same places";
}

// The message of the check's failure; empty when the rows pass.
std::string Refusal(const WorkTrumpSevens1Master& row, const CardTable& table, int maxChoices = 9) {
    // Only the check's own kind of exception is turned into a message. Any other one leaves this
    // function and fails the test.
    try {
        const std::vector<WorkTrumpSevens1Master> rows{row};
        // The default of 9 offered cards is the upper limit that the "4 to 9 cards" refusal below
        // names.
        TrumpSevens1Controller::Check("Master/t", rows, table.cards, maxChoices);
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

TEST(TrumpSevens1Rows, ARowIsRefusedWhenItsBoardOrChoicesCannotBeLaidOut) {
    const CardTable table;
    // Two suits allow at most two board rows, since each row needs a suit of its own.
    const std::vector<TrumpType> two{TrumpType::HEART, TrumpType::SPADE};
    const std::vector<TrumpType> one{TrumpType::CLUB};
    struct Case {
        const char* what;
        WorkTrumpSevens1Master row;
        const char* refusal;  // nullptr: taken
    };
    // The hidden cells can be at most rows times numbers, so 1 row of 2 numbers allows 2. The
    // offered cards run from the hidden count up to the hidden plus the remaining decoys, capped
    // by the grid: 1 hidden and 1 decoy give 2. In the last ChoiceCount case, 4 hidden and 2
    // numbers in 4 suits would give 12, so the grid's 9 is the limit.
    const std::vector<Case> cases{
        {"a playable row", Row(2, {3, 4, 5}, {2, 6}, 2, 5), nullptr},
        {"more rows than suits", Row(3, {3, 4, 5}, {2, 6}, 2, 4, two), "Row 3, the row's suits give 1 to 2"},
        {"a suit named twice counts once", Row(2, {3, 4}, {5}, 1, 2, {TrumpType::CLUB, TrumpType::CLUB}), "Row 2, the row's suits give 1 to 1"},
        {"no row", Row(0, {3, 4}, {5}, 1, 2), "Row 0"},
        {"every cell hidden", Row(1, {3, 4}, {5, 6}, 2, 3), nullptr},
        {"more hidden than cells", Row(1, {3, 4}, {5, 6}, 3, 3), "HideCount 3, the board has 1 to 2 cells"},
        {"nothing hidden", Row(1, {3, 4}, {5}, 0, 1), "HideCount 0"},
        // One decoy suit and number: a single decoy card beside the hidden one.
        {"offered: hidden and every decoy", Row(1, {3, 4, 5}, {9}, 1, 2, kAll, one), nullptr},
        {"offered beyond hidden and decoys", Row(1, {3, 4, 5}, {9}, 1, 3, kAll, one), "ChoiceCount 3, the task can offer 1 to 2 cards"},
        // The decoys are the run's own clubs: a hidden club leaves one fewer.
        {"a hidden card taken out of the decoys", Row(1, {3, 4}, {3, 4}, 1, 3, one, one), "ChoiceCount 3, the task can offer 1 to 2 cards"},
        {"fewer offered than hidden", Row(1, {3, 4, 5}, {9}, 2, 1), "ChoiceCount 1, the task can offer 2 to"},
        {"more offered than the grid holds", Row(4, {3, 4, 5}, {2, 6}, 4, 10), "ChoiceCount 10, the task can offer 4 to 9 cards"},
        {"a board card the table lacks", Row(1, {12, 13, 14}, {11}, 1, 2), "no card クラブ 14 for the board"},
        {"a decoy the table lacks", Row(1, {3, 4}, {0}, 1, 2), "no card クラブ 0 for the decoys"},
        {"no numbers", Row(1, {}, {2}, 1, 2), "no numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refusal = Refusal(c.row, table);
        // A case without an expected refusal must pass the check, which shows as an empty message.
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        // Names both the table and the task, so a refused row can be found; the 4 comes from Row.
        EXPECT_NE(refusal.find("Master/t task 4: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

const TestSupport::ShippedWorkRow& Shipped() {
    // Read on the first call and then shared by the tests below, which all get the same row by
    // reference.
    static const TestSupport::ShippedWorkRow row("trump_sevens_1");
    return row;
}

TrumpSevens1Controller* SetUpTask(AdditionCoreTest::Board& b, int taskId) {
    auto* screen = b.Make<TrumpSevens1Controller>(Shipped().Row().Kind().templatePath);
    // Leaves the failure to the caller, which asserts that it got a screen.
    if (!screen) return nullptr;
    // Five tasks make a mission: task 6 is mission 2, place 1, and task 36 is mission 8, place 1.
    auto setup = screen->SetupAsync(Shipped().Attach(
        WorkMixPatternSetupData(&b.host, WorkId("trump_sevens_1"), MissionNumber((taskId - 1) / 5 + 1), taskId, (taskId - 1) % 5 + 1, false, false)));
    // The setup has to finish before the board is run on for a second; the nodes are looked up
    // only after that.
    b.Await(setup);
    b.Seconds(1.0f);
    return screen;
}

// Every shipped task holds up under the load check with the screen's grid of offered cards, the runs
// of a mission all differ, and the title is heard.
TEST(TrumpSevens1Content, EveryShippedTaskPassesItsCheckAndNoMissionRepeatsARun) {
    AdditionCoreTest::Board b;
    // The screen is made only to read the size of its grid; no task is set up on it.
    auto* screen = b.Make<TrumpSevens1Controller>(Shipped().Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    const WorkRow& row = Shipped().Row();
    WorkRowTables tables(row);
    const auto& tasks = tables.Get<WorkTrumpSevens1Master>("tasks").All();
    const auto cards = WorkTrumpSpriteMasterExtensionMethods::AsCards(tables.Get<WorkTrumpSpriteMaster>("cards").All());
    // The limit comes from the shipped template's grid, so the rows are checked against what that
    // screen can show, not against the 9 used on the small table.
    EXPECT_NO_THROW(TrumpSevens1Controller::Check(row.TablePath("tasks"), tasks, cards, screen->m_trumpCardMaxColumnRowData.Data().Count()));
    std::map<int, std::set<std::vector<int>>> runs;
    std::set<int> ids;
    for (const WorkTrumpSevens1Master& t : tasks) {
        ids.insert(t.TaskId());
        // The key is the mission counted from 0: tasks 1 to 5 give 0, tasks 6 to 10 give 1. Whole
        // runs are compared, so 3 4 5 and 4 5 6 count as different though they share numbers.
        EXPECT_TRUE(runs[(t.TaskId() - 1) / 5].insert(t.Numbers()).second) << "task " << t.TaskId() << " repeats a run of its mission";
    }
    // Together with the two checks below this proves there is no gap: 50 different whole numbers
    // from 1 to 50 must be every one of them.
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 50);
    // Without this an empty list would skip the loop and pass.
    ASSERT_FALSE(row.Title().voices.empty());
    for (const std::string& voice : row.Title().voices) {
        const std::string heard = TestSupport::HeardVoice(voice);
        EXPECT_EQ(heard.find("(no voice"), std::string::npos) << heard;
        EXPECT_FALSE(heard.empty()) << voice;
    }
}

void Drop(AdditionCoreTest::Board& b, Platform::Node* card, Platform::Node* slot) {
    // For a drop whose outcome is looked at once it has settled: after the drag it waits 0.7
    // seconds and then until taps are let through, so the next drag is not lost.
    Platform::UITestInput::DragTo(card, slot, 10);
    b.Seconds(0.7f);
    b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 3'000);
}

// The order of an offered card's sorting group (on the card, the parent of its Sprite).
int SortingOrder(Platform::Node* sprite) { return sprite->Parent()->GetComponent<Platform::SortingGroup>()->sortingOrder(); }

TEST(TrumpSevens1Screen, AWrongSlotIsOneMissAndTheLastRightCardAnswersAfterTheDelay) {
    // Task 6 opens the mission of one row with two hidden cells; 36 that of four rows with four.
    for (const int taskId : {6, 36}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        // Paired with Leave at the end of the same pass, so each task's board has its own pair.
        WorkMiss::Enter(b.host);
        ASSERT_NE(SetUpTask(b, taskId), nullptr);
        EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
        EXPECT_EQ(b.host.title.voiceFileNames, Shipped().Row().Title().voices);
        // Taken while every gap is still open. The finder returns fewer slots as cards are placed,
        // so this list and its count are kept for the whole task; wanted[i] is the card for
        // slots[i].
        std::vector<Platform::Node*> slots = TrumpSevensFinders::EmptySlots(b.root);
        ASSERT_GE(slots.size(), 2u);
        const size_t hidden = slots.size();
        std::vector<std::string> wanted;
        for (Platform::Node* slot : slots) wanted.push_back(TrumpSevensFinders::CardFor(b.root, slot));
        // Searches the loose cards anew on each call and gives nullptr when none shows the name.
        auto cardShowing = [&](const std::string& name) -> Platform::Node* {
            for (Platform::Node* c : TrumpSevensFinders::LooseCards(b.root))
                if (TrumpSevensFinders::Shown(c) == name) return c;
            return nullptr;
        };
        for (const std::string& w : wanted) ASSERT_NE(cardShowing(w), nullptr) << w << " is not offered";

        // The second slot's card onto the first slot: right card, wrong slot.
        Platform::Node* second = cardShowing(wanted[1]);
        // The finders return the card's Sprite, while its parent is the node that moves, so the
        // place is read from the parent.
        const glm::vec3 home = second->Parent()->LocalPosition();
        Drop(b, second, slots[0]);
        // Exactly one miss is recorded, although the card itself is a right one for another slot.
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        EXPECT_EQ(TrumpSevensFinders::EmptySlots(b.root).size(), hidden) << "the slot stays empty";
        EXPECT_NEAR(second->Parent()->LocalPosition().x, home.x, 0.01f) << "the card goes back";

        for (size_t i = 0; i < hidden; ++i) {
            // Looked up again by name: the card dropped wrongly above must be loose once more, or
            // it would not be found here.
            Platform::Node* card = cardShowing(wanted[i]);
            ASSERT_NE(card, nullptr);
            // Dragged without the waits in Drop, because what happens shortly after the last card
            // lands is checked below.
            Platform::UITestInput::DragTo(card, slots[i], 10);
            if (i + 1 < hidden) {
                // Long enough for an early answer to show: the last card is checked at 0.8
                // seconds, this one at 1.5.
                b.Seconds(1.5f);
                EXPECT_EQ(b.host.Rights(), 0) << "slot " << i << " alone does not answer";
                // Sprite, then card, then slot: a placed card becomes a child of its slot.
                EXPECT_EQ(card->Parent()->Parent(), slots[i]) << "the card hangs under its slot";
                EXPECT_EQ(SortingOrder(card), -47) << "a placed card is drawn under the loose ones";
                for (Platform::Node* loose : TrumpSevensFinders::LooseCards(b.root)) EXPECT_GE(SortingOrder(loose), 25);
                continue;
            }
            b.Seconds(0.8f);
            EXPECT_EQ(b.host.Rights(), 0) << "the answer waits its delay";
            // The limit only ends a run in which no answer comes; the comparison below then fails.
            b.engine.RunUntil([&] { return b.host.Rights() > 0; }, 200'000);
            // The whole list is compared, so the right cards placed on the way must have added
            // neither a miss nor a second right answer.
            EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
            EXPECT_TRUE(b.host.blockedAtRightAnswer);
        }
        EXPECT_TRUE(TrumpSevensFinders::EmptySlots(b.root).empty());
        WorkMiss::Leave(b.host);
    }
}

}  // namespace
}  // namespace MyProject::TrumpSevens::TrumpSevens1
