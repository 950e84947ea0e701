// The order-by-count panel work: the direction of each task, the order and size class of its counts, the
// rows it refuses, and the panels on the board: a wrong turn, a panel chosen again, the last panel.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelectFew/NumberSelectFewBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/Common/OrderDirection.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew2/NumberSelectOrderFew2Controller.h"

namespace {

using namespace MyProject;
using NumberSelectOrderFew2::NumberSelectOrderFew2Controller;
using Row = WorkNumberBeginnerPatternMaster;

// The direction depends only on where the task stands in its group of five. Task 7 is the second
// of 6 to 10 and 49 the fourth of 46 to 50, so both start with the most; 10 is a fifth and 46 a
// first, so both start with the fewest.
TEST(NumberSelectOrderFew, TheSecondAndFourthTaskOfEveryFiveStartWithTheMost) {
    for (int taskId : {1, 3, 5, 6, 8, 10, 46}) EXPECT_FALSE(NumberSelectOrderFew::IsMostFirst(taskId)) << taskId;
    for (int taskId : {2, 4, 7, 9, 49}) EXPECT_TRUE(NumberSelectOrderFew::IsMostFirst(taskId)) << taskId;
}

TEST(NumberSelectOrderFew2, PanelsAreChosenFromTheNamedEndAndLargeCountsTakeSmallerPictures) {
    // The input is in neither order, so a result that was only copied or reversed would fail in
    // one of the two directions.
    EXPECT_EQ(NumberSelectOrderFew2Controller::CorrectNumbers({3, 8, 5}, true), (std::vector<int>{8, 5, 3}));
    EXPECT_EQ(NumberSelectOrderFew2Controller::CorrectNumbers({3, 8, 5}, false), (std::vector<int>{3, 5, 8}));
    // The two rows lie on either side of the limit: {7, 3} still takes class 1, while one picture
    // more, {8, 3}, moves the whole row to class 0, the smaller pictures.
    EXPECT_EQ(NumberSelectOrderFew2Controller::SizeIndex({8, 3}), 0u);
    EXPECT_EQ(NumberSelectOrderFew2Controller::SizeIndex({7, 3}), 1u);
}

TEST(NumberSelectOrderFew2Rows, RefusesRowsThatLeaveNoSingleOrderNamingTheTableAndTask) {
    struct Case {
        Row row;
        const char* message;
    };
    // A panel holds from 1 to 10 pictures, and task 1 uses both ends of that range, while 0 and 11
    // lie just outside it. Unlike the card work, one repeated number is enough to refuse a row
    // here, as two equal panels would both fit the same turn.
    const std::vector<Case> cases{
        {Row(1, {1, 10}), nullptr},
        {Row(2, {4}), "Master/f: task 2 has fewer than two numbers"},
        {Row(3, {2, 3, 3}), "Master/f: task 3 lists a number twice, so two panels could share a turn"},
        {Row(4, {0, 3}), "Master/f: task 4 has 0, which no panel shows"},
        {Row(5, {3, 11}), "Master/f: task 5 has 11, which no panel shows"},
    };
    for (const Case& c : cases) {
        // Checking one row at a time ties the task number in the message to the row under test.
        const std::vector<Row> rows{c.row};
        TestSupport::ExpectRefusal([&] { NumberSelectOrderFew2::CheckRows("Master/f", rows); }, c.message);
    }
}

TEST(NumberSelectOrderFew2Content, TheWorkShipsFiftyTasksAndCategoriesWithNarrowPicturesForThem) {
    Platform::Engine engine;
    TestSupport::ShippedWorkRow work{"number_select_order_few_2"};
    const std::string path = work.Row().TablePath("tasks");
    const std::vector<Row> rows = NumberSelectFewTest::ShippedRows<Row>(path);
    EXPECT_EQ(rows.size(), 50u);
    EXPECT_NO_THROW(NumberSelectOrderFew2::CheckRows(path, rows));
    // At least two categories, so the one drawn last can be avoided.
    int usable = 0;
    // Not every category is usable for the panels, so the table is filtered with the screen's own
    // test instead of just counting its rows.
    for (const CommonSpriteCategoryMaster& category : CommonSpriteCategoryMasterTable::All())
        usable += NumberSelectOrderFew2Controller::IsUsableCategory(category) ? 1 : 0;
    EXPECT_GE(usable, 2);
}

class PanelBoard : public NumberSelectFewTest::TaskBoard<NumberSelectOrderFew2Controller> {
protected:
    PanelBoard() : TaskBoard("number_select_order_few_2", "Work/Common/NumberSelectFew/NumberSelectOrderFew2") {}
    // An inactive number reads as an empty string, so text left in a hidden label is not mistaken
    // for a shown count.
    static std::string Shown(SpriteButtonWithNumberSimple* picture) {
        return picture->NumberEffect()->GetNode()->ActiveInHierarchy() ? picture->NumberEffect()->Text()->text() : std::string();
    }
};

// Task 17 (the second of mission 4, most first) shows three panels, of 2, 4 and 6 pictures.
TEST_F(PanelBoard, AWrongTurnIsAMissAChosenPanelAgainIsNoneAndTheLastPanelAnswers) {
    auto* screen = SetUpTask(17);
    // The pointers are copied into a list of their own, because sorting must not disturb the order
    // in which the screen holds its panels.
    std::vector<NumberSelectOrderFew2::CountPanel*> order(screen->Panels().begin(), screen->Panels().end());
    ASSERT_EQ(order.size(), 3u);
    // The panels stand in any order on the board. After sorting by picture count, order[0] has 6
    // pictures, order[1] has 4 and order[2] has 2, which is the order they must be chosen in.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->SpriteButtons().size() > b->SpriteButtons().size(); });
    EXPECT_EQ(board->host.title.text, work->Title({}, "most").text);

    // The pictures count by touch over the panel's own tap area: 1, then 2 for the next one touched.
    const auto& pictures = order[0]->SpriteButtons();
    // The second picture is touched before the first, so the numbers 1 and 2 can only follow the
    // order of touch and not the position in the panel. The taps count as neither a choice of the
    // panel nor a miss.
    board->Tap(pictures[1]->GetNode());
    board->Tap(pictures[0]->GetNode());
    EXPECT_EQ(Shown(pictures[1]), "1");
    EXPECT_EQ(Shown(pictures[0]), "2");

    board->Tap(order[2]->AnswerButton()->GetNode());
    EXPECT_EQ(board->host.Misses(), 1) << "the fewest is not first";
    board->Tap(order[0]->AnswerButton()->GetNode());
    EXPECT_TRUE(order[0]->NumberEffect()->GetNode()->ActiveInHierarchy()) << "the chosen panel shows its count";
    EXPECT_EQ(board->host.Misses(), 1);
    board->Tap(order[0]->AnswerButton()->GetNode());
    EXPECT_EQ(board->host.Misses(), 1) << "a panel chosen again is no miss";
    // The turn now belongs to order[1]. Had the repeated tap moved it on, order[2] would be right
    // at this point and no miss would be added.
    board->Tap(order[2]->AnswerButton()->GetNode());
    EXPECT_EQ(board->host.Misses(), 2) << "nor does choosing it again move the turn on";
    board->Tap(order[1]->AnswerButton()->GetNode());
    // Two of three panels are chosen, and the two misses so far change nothing: the answer must
    // wait for the last panel.
    EXPECT_EQ(board->host.Rights(), 0);
    board->Tap(order[2]->AnswerButton()->GetNode());
    // The answer is given some time after the last tap, so it is read only after this wait.
    board->Seconds(2.0f);
    EXPECT_EQ(board->host.Rights(), 1);
    EXPECT_EQ(board->host.Misses(), 2);
}

}  // namespace
