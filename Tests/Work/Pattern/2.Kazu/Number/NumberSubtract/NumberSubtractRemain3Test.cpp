// The remain formula-building screen on problems of its own: the three cards into the formula's slots,
// one at a time in column order, equal numbers fitting either of their slots, and the hand hint.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain3/NumberSubtractRemain3Controller.h"

namespace MyProject {
namespace {

using NumberSubtractRemain::NumberSubtractRemain3::NumberSubtractRemain3Controller;

// The shipped row of the screen, reading a task table with one left number and one subtraction of it.
class Remain3Board : public AdditionCoreTest::Board {
public:
    // The row's kind and title come from the shipped row, while its tables are replaced by two
    // small files. With one left number and one problem to draw from, the test decides which
    // formula appears.
    Remain3Board(int left, int right, int result) : m_shipped("number_subtract_remain_3_1") {
        Platform::Resources::AddSearchRoot(m_folder.Path().string());
        // The task entry lists the left number and the problem entry holds the full subtraction,
        // so both have to carry the same left number.
        Write("remain3_tasks", "{\"a\": 1, \"b\": [" + std::to_string(left) + "]}");
        Write("remain3_problems", WorkNumberSubtract1PatternMaster(left, right, result).ToString());
        const WorkRow& shipped = m_shipped.Row();
        // The table names repeat the folder and file names that Write uses, without the ending.
        // Renaming a file means changing it here as well.
        m_row = std::make_unique<WorkRow>(shipped.Id(), shipped.Name(), &shipped.Kind(), std::map<std::string, WorkParamValue, std::less<>>{},
                                          std::map<std::string, std::string, std::less<>>{{"tasks", "Master/remain3_tasks"}, {"problems", "Master/remain3_problems"}},
                                          std::map<std::string, WorkRowTitle, std::less<>>{{"", shipped.Title()}}, "test");
        m_tables = std::make_unique<WorkRowTables>(*m_row);
    }
    // Sets the task up in the mission, as its task number in it; the cards in column order, top first.
    std::vector<DraggableNumberCard*> Build(int mission = 7, int taskNumber = 2) {
        screen = Make<NumberSubtractRemain3Controller>(m_shipped.Row().Kind().templatePath);
        // The defaults, mission 7 and task 2, lie outside the missions and tasks that show the
        // hand, so the other tests run without it.
        WorkMixPatternSetupData data(&host, WorkId("number_subtract_remain_3"), MissionNumber(mission), 1, taskNumber, false, false);
        // The row and its tables are passed as plain pointers and stay owned by the board, so the
        // board has to outlive the screen's use of them.
        data.SetRow(m_row.get(), m_tables.get());
        auto setup = screen->SetupAsync(data);
        Await(setup);
        std::vector<DraggableNumberCard*> cards = AdditionCoreTest::Shown<DraggableNumberCard>(root);
        // Sorting by height, highest first, gives the column order whatever order the search found
        // the cards in. The tests rely on it because the top card is the first that can be
        // dragged.
        std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->GetNode()->Position().y > b->GetNode()->Position().y; });
        return cards;
    }
    // Slots 0, 1 and 2 stand for left, right and result. The picture groups are numbered the same
    // way.
    Platform::Node* Slot(int k) const { return root->Find("Formula/Drop" + std::to_string(k)); }
    std::vector<SpriteButtonWithNumberSimple*> Group(int k) const {
        return AdditionCoreTest::Shown<SpriteButtonWithNumberSimple>(root->Find("Groups/Group" + std::to_string(k)));
    }
    // Drags the card onto the slot and waits until taps are free again.
    void Drop(DraggableNumberCard* card, int slot) {
        Platform::UITestInput::DragTo(card->GetNode()->Find("Plate"), Slot(slot), 20);
        // The steps before the wait give the drop time to begin blocking taps. Without them the
        // wait could find taps free at once and return before the card had settled.
        engine.Step(25);
        engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 6'000);
        engine.Step(10);
    }
    // Only the distance across the screen counts, so a card may lie at another depth than its
    // slot.
    bool Placed(DraggableNumberCard* card, int slot) const {
        return glm::length(glm::vec2(card->GetNode()->Position() - Slot(slot)->Position())) < 0.05f;
    }

    NumberSubtractRemain3Controller* screen = nullptr;
    int cardMisses = 0;
    // The callback holds a pointer to this board and raises the counter, which is declared before
    // it and so is ready first.
    TestSupport::MissRecorder misses{[this] { ++cardMisses; }};

private:
    void Write(const std::string& name, const std::string& rows) {
        std::filesystem::create_directories(m_folder.Path() / "Master");
        // The rows are wrapped in the "m_all" list of a table file. The stream is a temporary that
        // closes at the end of the statement, so the file is complete before the tables are read.
        std::ofstream(m_folder.Path() / "Master" / (name + ".json")) << "{\"m_all\": [" << rows << "]}";
    }
    // The order of these members matters, as they are destroyed from the last to the first: the
    // tables go before the row they were built from, and the row before the shipped row whose kind
    // it points to.
    TestSupport::TempFolder m_folder;
    TestSupport::ShippedWorkRow m_shipped;
    std::unique_ptr<WorkRow> m_row;
    std::unique_ptr<WorkRowTables> m_tables;
};

// A card takes a drag while its collider is on.
bool Draggable(const DraggableNumberCard* card) {
    // One enabled collider anywhere under the card is enough. A card without a collider counts as
    // fixed.
    for (auto* collider : card->GetNode()->GetComponentsInChildren<Platform::Collider2D>(true))
        if (collider->Enabled()) return true;
    return false;
}

// Pictures that were taken shrink but stay in the group, so they are told apart by scale and not
// by the size of the list.
int ShownPictures(const std::vector<SpriteButtonWithNumberSimple*>& group) {
    return static_cast<int>(std::count_if(group.begin(), group.end(), [](auto* p) { return p->GetNode()->LocalScale().x > 0.05f; }));
}

// Each card goes to a slot of its number, a shared number to the later of its slots first; the screen
// answers once, after the third card, with the taken pictures gone from the first group.
TEST(NumberSubtractRemain3, EveryCardFitsASlotOfItsNumberAndTheThirdEndsTheTask) {
    struct Case {
        int left, right, result;
    };
    // In 4 - 2 = 2 the right number and the result are equal, in 3 - 3 = 0 the left and right
    // numbers are, and in 5 - 1 = 4 all three differ. The second case also has an empty result
    // group.
    for (const Case c : {Case{4, 2, 2}, Case{3, 3, 0}, Case{5, 1, 4}}) {
        SCOPED_TRACE(std::to_string(c.left) + " - " + std::to_string(c.right) + " = " + std::to_string(c.result));
        Remain3Board board(c.left, c.right, c.result);
        const std::vector<DraggableNumberCard*> cards = board.Build();
        ASSERT_EQ(cards.size(), 3u);
        std::vector<int> numbers;
        for (auto* card : cards) numbers.push_back(card->Number());
        std::vector<int> samples{c.left, c.right, c.result};
        // Both lists are sorted because the order of the cards in the column is not fixed by the
        // formula. Equal numbers still have to appear as often as the formula has them.
        std::sort(numbers.begin(), numbers.end());
        std::sort(samples.begin(), samples.end());
        EXPECT_EQ(numbers, samples) << "the cards hold the formula's numbers";
        for (int k = 0; k < 3; ++k) EXPECT_EQ(static_cast<int>(board.Group(k).size()), (std::vector<int>{c.left, c.right, c.result}[k])) << k;

        const std::vector<int> formula{c.left, c.right, c.result};
        auto slotFor = [&](int number, const std::vector<bool>& filled) {
            // Searching from the end sends the first card of a shared number to the later slot. In
            // 4 - 2 = 2 the first 2 goes to slot 2 and the other to slot 1, which is still free.
            for (int k = 2; k >= 0; --k)
                if (!filled[k] && formula[k] == number) return k;
            return -1;
        };
        std::vector<bool> filled(3, false);
        for (int i = 0; i < 3; ++i) {
            const int slot = slotFor(cards[i]->Number(), filled);
            ASSERT_GE(slot, 0);
            // This is checked before every drop, so it covers both the cards still waiting and
            // those already placed: neither may be dragged.
            for (int j = 0; j < 3; ++j) EXPECT_EQ(Draggable(cards[j]), j == i) << "only the next card of the column moves; card " << j;
            board.Drop(cards[i], slot);
            EXPECT_TRUE(board.Placed(cards[i], slot)) << "card " << i << " into slot " << slot;
            filled[slot] = true;
            if (i < 2) {
                EXPECT_TRUE(board.host.answers.empty()) << "the task waits for all three";
            }
        }
        // The answer may come some time after the third card has landed, so the test waits for it
        // before looking at the pictures.
        ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 6'000));
        EXPECT_EQ(board.host.answers, std::vector<bool>{true});
        EXPECT_EQ(board.cardMisses, 0);
        // For 4 - 2 two pictures remain in the first group. The second group, which shows the
        // number taken, has to be gone completely.
        EXPECT_EQ(ShownPictures(board.Group(0)), c.result) << "the taken pictures shrank away";
        EXPECT_EQ(ShownPictures(board.Group(1)), 0);
    }
}

// A card dropped on a slot of another number is a miss and comes back; the same card then still fits.
TEST(NumberSubtractRemain3, ACardOnASlotOfAnotherNumberIsAMissAndCanBeTriedAgain) {
    // The three numbers must differ here. With a shared number, the slot chosen as wrong could fit
    // the card after all.
    Remain3Board board(5, 1, 4);
    const std::vector<DraggableNumberCard*> cards = board.Build();
    ASSERT_EQ(cards.size(), 3u);
    const std::vector<int> formula{5, 1, 4};
    const int right = static_cast<int>(std::find(formula.begin(), formula.end(), cards[0]->Number()) - formula.begin());
    // Takes the next slot and wraps around, so a card that belongs in slot 2 is tried on slot 0.
    const int wrong = (right + 1) % 3;
    board.Drop(cards[0], wrong);
    EXPECT_EQ(board.cardMisses, 1);
    EXPECT_FALSE(board.Placed(cards[0], wrong));
    board.Drop(cards[0], right);
    EXPECT_TRUE(board.Placed(cards[0], right));
    // The count stays at one, so the second try, on the fitting slot, added no miss.
    EXPECT_EQ(board.cardMisses, 1);
}

TEST(NumberSubtractRemain3, TheTitleAsksForTheSubtractionFormulaWithItsVoice) {
    Remain3Board board(4, 2, 2);
    ASSERT_EQ(board.Build().size(), 3u);
    // The title is written out instead of being taken from the shipped row, so a change of its
    // wording, spacing or marks shows up here.
    EXPECT_EQ(board.host.title.text, "かずに  あう  すうじを  <style=em>ゆびで  うごかして</style>\n<style=em>ひきざんの  しき</style>を  つくってね");
    EXPECT_EQ(board.host.title.voiceFileNames, std::vector<std::string>{"work_header_kazu_1/064_work_header_kazu_1.ogg"});
}

// The hand shows in missions 1 to 5 on their first task only, from the top card to the first slot of
// its number.
TEST(NumberSubtractRemain3, TheHandShowsOnTheFirstTaskOfMissionsOneToFive) {
    struct Case {
        int mission, taskNumber;
        bool shown;
    };
    // The cases stand on the edges of the rule: mission 5 is the last with the hand and 6 the
    // first without, and a second task hides it even in mission 1.
    for (const Case c : {Case{1, 1, true}, Case{5, 1, true}, Case{6, 1, false}, Case{1, 2, false}, Case{5, 5, false}}) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + ", task " + std::to_string(c.taskNumber));
        Remain3Board board(4, 2, 2);
        const std::vector<DraggableNumberCard*> cards = board.Build(c.mission, c.taskNumber);
        ASSERT_EQ(cards.size(), 3u);
        auto* tutorial = board.root->Find("DragTutorial")->GetComponent<DragTutorial>();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->IsPlaying(), c.shown);
        if (!c.shown) continue;
        const std::vector<int> formula{4, 2, 2};
        // The search runs from the front, so a card with 2 gives slot 1 and not slot 2, although
        // both would accept it.
        const int slot = static_cast<int>(std::find(formula.begin(), formula.end(), cards[0]->Number()) - formula.begin());
        Platform::Node* hand = tutorial->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>(true)->GetNode();
        float nearest[3] = {1e9f, 1e9f, 1e9f};
        // The hand keeps moving, so its least distance to each slot is gathered over 240 frames
        // instead of being read at one moment.
        for (int frame = 0; frame < 240; ++frame) {
            board.engine.Step();
            for (int k = 0; k < 3; ++k)
                nearest[k] = std::min(nearest[k], glm::length(glm::vec2(hand->Position() - board.Slot(k)->Position())));
        }
        EXPECT_LT(nearest[slot], 0.05f) << "the hand reaches slot " << slot;
        for (int k = 0; k < 3; ++k)
            if (k != slot) {
                // The hand may not touch another slot at any sampled frame, which also rules out a
                // visit to the second slot of a shared number.
                EXPECT_GT(nearest[k], 0.05f) << "not slot " << k;
            }
    }
}

}  // namespace
}  // namespace MyProject
