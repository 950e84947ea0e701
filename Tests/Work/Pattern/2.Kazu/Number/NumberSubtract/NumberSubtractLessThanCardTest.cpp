// The less-than card screen: the rows it ships, the rows it refuses naming them, and a task of the card
// screen's kind played through the event system on each row that ships it (the greater-than one too).
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/CardScreenBoard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DroppableNumberPanel.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractLessThan/Common/NumberSubtractLessThanPicks.h"
#include "Work/Scripts/Common/Core/NumberCompareCards/NumberCompareCardsController.h"

namespace {

using namespace AdditionCoreTest;
using MyProject::DraggableNumberCard;
using MyProject::WorkNumberSubtractLessThan1Master;
namespace LessThan = MyProject::NumberSubtractLessThan;

const std::string kTasks = "Master/work_number_subtract_less_than_4";
const std::string kProblems = "Master/work_number_subtract_1_pattern";

TEST(NumberSubtractLessThanCardContent, EveryShippedTaskHasARowWithTwoPanelsForEachAmount) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = MyProject::WorkNumberSubtract1PatternMasterTableObject::Load(kProblems);
    const auto tasks = WorkNumberSubtractLessThan1Master::LoadTableObject(kTasks);
    EXPECT_NO_THROW(LessThan::CheckCardTasks(tasks->All(), kTasks, *problems));
    std::set<int> rowIds;
    for (const auto& row : tasks->All()) rowIds.insert(row.TaskId());
    const std::set<int> ids = MissionTaskIds("number_subtract_less_than_4");
    EXPECT_EQ(ids.size(), 50u);
    for (int id : ids) EXPECT_TRUE(rowIds.count(id)) << "task " << id << " has no row";
}

TEST(NumberSubtractLessThanCardContent, ARowThatLeavesATaskWithoutTwoAnswersIsRefusedNamingTheRow) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = MyProject::WorkNumberSubtract1PatternMasterTableObject::Load(kProblems);
    struct Case { std::vector<int> lefts, amounts; const char* says; };
    for (const Case& c : {Case{{3, 4}, {}, "has no amount"}, Case{{3, 4}, {-1}, "has no amount"},
                          Case{{3, 4, 5}, {1, 4}, "may draw the amount 4"},  // only 5 - 4 leaves something
                          Case{{4, 4}, {1}, "may draw the amount 1"},        // one left number twice is one panel
                          Case{{3, 4}, {0}, "may draw the amount 0"}}) {
        SCOPED_TRACE(c.says);
        const std::vector<WorkNumberSubtractLessThan1Master> tasks{WorkNumberSubtractLessThan1Master(1, {3, 4}, {1}),
                                                                   WorkNumberSubtractLessThan1Master(7, c.lefts, c.amounts)};
        try {
            LessThan::CheckCardTasks(tasks, "Master/test_tasks", *problems);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Master/test_tasks: task 7 ") + c.says), std::string::npos) << e.what();
        }
    }
}

// The card screen on both rows that ship it: the greater-than row's cards are the amount larger than
// their panels and it shows no line, the less-than row's the amount smaller, with the line. Both cards can
// be picked up; a card on the wrong panel is a miss; after the first right drop only the card still to
// place opens again, and the placed one cannot be dragged off; the second ends the task.
TEST(NumberCompareCards, EachCardGoesOntoThePanelTheAmountAwayAndStaysThere) {
    struct Case { const char* patternId; int cardOverPanel; bool line; };
    for (const Case& c : {Case{"number_addition_greater_than_4_1", 1, false}, Case{"number_subtract_less_than_4_1", -1, true}}) {
        for (int taskId : {1, 50}) {
            SCOPED_TRACE(std::string(c.patternId) + " task " + std::to_string(taskId));
            CardBoard board;
            const TestSupport::ShippedWorkRow row(c.patternId);
            auto* work = board.Make<MyProject::NumberCompareCards::NumberCompareCardsController>(row.Row().Kind().templatePath);
            auto setup = work->SetupAsync(row.Attach(board.Data(taskId, 1)));
            board.Await(setup);
            const auto& cards = work->NumberCards();
            const auto& panels = work->NumberPanels();
            ASSERT_EQ(cards.size(), 2u);
            ASSERT_EQ(panels.size(), 2u);
            EXPECT_EQ(work->GetNode()->Find("NumberLine")->ActiveSelf(), c.line);
            const int shown[2] = {std::stoi(TextOf(panels[0]->GetNode()->Find("Number")->GetComponent<Platform::TextBase>())),
                                  std::stoi(TextOf(panels[1]->GetNode()->Find("Number")->GetComponent<Platform::TextBase>()))};
            EXPECT_NE(shown[0], shown[1]) << "the panels never show the same number";
            EXPECT_NE(cards[0]->Number(), cards[1]->Number());
            auto over = [&](DraggableNumberCard* card, int k) { return (card->Number() - shown[k]) * c.cardOverPanel; };
            const int amount = over(cards[0], 0) == over(cards[1], 1) ? over(cards[0], 0) : over(cards[0], 1);
            EXPECT_GE(amount, 1);
            const MyProject::WorkTitle title = row.Title({{"amount", std::to_string(amount), MyProject::VoiceUtils::GetVoiceFileName(amount)}});
            EXPECT_EQ(board.host.title.text, title.text);
            EXPECT_EQ(board.host.title.voiceFileNames, title.voices);
            auto panelFor = [&](DraggableNumberCard* card, bool right) {
                for (int k = 0; k < 2; ++k)
                    if ((over(card, k) == amount) == right) return panels[static_cast<size_t>(k)]->DropComponent()->GetNode();
                return static_cast<Platform::Node*>(nullptr);
            };
            ASSERT_NE(panelFor(cards[0], true), panelFor(cards[1], true)) << "each card has a panel of its own";
            // The lower card first: both are free from the start.
            board.Drop(cards[1]->GetNode()->Find("Plate"), panelFor(cards[1], false));
            EXPECT_EQ(board.cardMisses, 1);
            board.Drop(cards[1]->GetNode()->Find("Plate"), panelFor(cards[1], true));
            const glm::vec3 placed = cards[1]->GetNode()->Position();
            board.Drop(cards[1]->GetNode()->Find("Plate"), panelFor(cards[0], true));
            EXPECT_EQ(cards[1]->GetNode()->Position(), placed) << "a placed card stays";
            EXPECT_EQ(board.host.Rights(), 0);
            board.Drop(cards[0]->GetNode()->Find("Plate"), panelFor(cards[0], true));
            board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 60 * 10);
            EXPECT_EQ(board.host.Rights(), 1);
            EXPECT_EQ(board.cardMisses, 1);
            EXPECT_TRUE(board.host.blockedAtRightAnswer);
        }
    }
}

}  // namespace
