// The select-by-count object work 1: the rows it refuses, its size classes and layouts, and the screen on
// the board: the pictures of the first task, counting each kind by touch, a wrong and a right numeral.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/Random/SequenceRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelectFew/NumberSelectFewBoard.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectObject/Scripts/NumberSelectObject1/NumberSelectObject1Controller.h"

namespace {

using namespace MyProject;
using Number::NumberSelectObject1::NumberSelectObject1Controller;
using Row = WorkNumberSelectObject1Master;
// The content test and the board both use this id, so the rows checked and the screen played
// belong to the same work.
constexpr const char* kWork = "number_select_number_object_1";

// The cases sit at the limits: totals of 2 and 10 pass while 1 and 11 are refused. The button
// count is tested apart from the rows, with a total of 4 that is fine in itself.
TEST(NumberSelectObject1Rows, RefusesRowsAndButtonsNoTaskCanFillNamingTheTableAndTask) {
    struct Case {
        Row row;
        size_t buttons;
        const char* message;
    };
    // In task 3 the total 4 is good and the 1 after it is not, so every total of a row has to be
    // looked at, not just the first.
    const std::vector<Case> cases{
        {Row(1, {2, 10}), 3, nullptr},
        {Row(2, {}), 3, "Master/s: task 2 has no totals"},
        {Row(3, {4, 1}), 3, "Master/s: task 3 shows 1 pictures, too few for two kinds"},
        {Row(4, {11}), 3, "Master/s: task 4 shows 11 pictures, more than the numerals offer"},
        {Row(5, {4}), 4, "Master/s: the screen has 4 numeral buttons; a task fills 2 to 3"},
    };
    for (const Case& c : cases) {
        const std::vector<Row> rows{c.row};
        TestSupport::ExpectRefusal([&] { Number::NumberSelectObject1::CheckRows("Master/s", rows, c.buttons); }, c.message);
    }
}

// Joins the shipped rows to the layouts: a total without a layout in its grid would leave a task
// that cannot be drawn.
TEST(NumberSelectObject1Content, EveryTaskHasALayoutWithinTheGridOfItsSizeClass) {
    Platform::Engine engine;
    TestSupport::ShippedWorkRow work{kWork};
    const std::string path = work.Row().TablePath("tasks");
    const std::vector<Row> rows = NumberSelectFewTest::ShippedRows<Row>(path);
    EXPECT_EQ(rows.size(), 50u);
    EXPECT_NO_THROW(Number::NumberSelectObject1::CheckRows(path, rows, 3));
    // The grids of the shipped template: index 0 for totals of 6 and more, 1 below.
    const ColumnRowData grids[2] = {ColumnRowData(5, 4), ColumnRowData(3, 3)};
    // Five and six are the two sides of the border between the size classes.
    EXPECT_EQ(NumberSelectObject1Controller::SizeIndex(5), 1u);
    EXPECT_EQ(NumberSelectObject1Controller::SizeIndex(6), 0u);
    // Many tasks share a total, so each different one is looked up once.
    std::set<int> totals;
    for (const Row& row : rows) totals.insert(row.TotalCounts().begin(), row.TotalCounts().end());
    // A total of 5 is looked up within 3 x 3 and a total of 6 within 5 x 4.
    for (int total : totals) EXPECT_NE(CommonLayoutLoaderStatic::Load(total, grids[NumberSelectObject1Controller::SizeIndex(total)]), nullptr) << total;
    // The board test below expects the name of picture 103 in the title of the first task.
    EXPECT_NE(CommonSpriteMasterTable::FindByCommonSpriteId("103"), nullptr);
    EXPECT_NE(CommonSpriteMasterTable::FindByCommonSpriteId("100"), nullptr);
}

// Sets up this screen with the draws fixed by the task id, so a task shows the same pictures on
// every run, and adds ways to read a counting number and to find a numeral button.
class ObjectBoard : public NumberSelectFewTest::TaskBoard<NumberSelectObject1Controller> {
protected:
    ObjectBoard() : TaskBoard(kWork, "Work/Common/NumberSelectFew/NumberSelectObject1") {}
    // A picture not counted yet gives an empty string, so comparing with "1" tests both that the
    // number is visible and what it says.
    static std::string Shown(SpriteButtonWithNumberSimple* picture) {
        return picture->NumberEffect()->GetNode()->ActiveInHierarchy() ? picture->NumberEffect()->Text()->text() : std::string();
    }
    // With equal set, finds the button of that number; without it, the first button of some other
    // number, which serves as a wrong answer. Null means no button fits, so callers assert before
    // tapping.
    NumberButton* Button(int number, bool equal) {
        for (NumberButton* button : board->root->Find("Buttons")->GetComponentsInChildren<NumberButton>(false))
            if ((std::stoi(button->NumberText()->text()) == number) == equal) return button;
        return nullptr;
    }
};

// The steps build on each other: counting by touch, then a miss that must leave the counting as it
// was, then the right answer that ends the task.
TEST_F(ObjectBoard, TheFirstTaskOfMissionOneMixesTheTwoFirstPicturesAndEachKindCountsOnItsOwn) {
    auto* screen = SetUpTask(1, true);
    const auto& asked = screen->AskedPictures();
    const auto& others = screen->OtherPictures();
    ASSERT_GE(asked.size(), 1u);
    ASSERT_GE(others.size(), 1u);
    const int total = static_cast<int>(asked.size() + others.size());
    EXPECT_TRUE(total == 3 || total == 4) << "mission 1 shows 3 or 4 pictures";
    EXPECT_EQ(board->host.title.text, work->Title({{"picture", CommonSpriteMasterTable::FindByCommonSpriteId("103")->Name(), ""}}).text);
    // Both kinds show their own picture.
    EXPECT_NE(asked[0]->SpriteRenderer()->sprite(), others[0]->SpriteRenderer()->sprite());

    // One picture of each kind is tapped in turn. With a counter shared by both kinds, the second
    // would show 2.
    board->Tap(asked[0]->GetNode());
    board->Tap(others[0]->GetNode());
    EXPECT_EQ(Shown(asked[0]), "1");
    EXPECT_EQ(Shown(others[0]), "1");
    // The asked kind may have a single picture, and then there is no second one to count.
    if (asked.size() > 1) {
        board->Tap(asked[1]->GetNode());
        EXPECT_EQ(Shown(asked[1]), "2");
    }
    board->Tap(asked[0]->GetNode());
    EXPECT_EQ(Shown(asked[0]), "1") << "a picture tapped again keeps its number";

    // The number of asked pictures is the right answer, so any button with another numeral has to
    // be a miss.
    NumberButton* wrong = Button(static_cast<int>(asked.size()), false);
    ASSERT_NE(wrong, nullptr);
    board->Tap(wrong->GetNode());
    EXPECT_EQ(board->host.Misses(), 1);
    EXPECT_EQ(Shown(asked[0]), "1") << "a miss keeps the counting numbers";

    NumberButton* right = Button(static_cast<int>(asked.size()), true);
    ASSERT_NE(right, nullptr);
    board->Tap(right->GetNode());
    // The other kind takes time to scale away and the numbers to settle, so the checks below wait
    // for the end of it.
    board->Seconds(5.0f);
    EXPECT_EQ(board->host.Rights(), 1);
    EXPECT_EQ(board->host.Misses(), 1);
    // The other kind has scaled away; the asked pictures are numbered in reading order.
    for (SpriteButtonWithNumberSimple* other : others) EXPECT_LT(other->GetNode()->LocalScale().x, 0.05f);
    // The closing numbers follow the places on the screen, whatever order the pictures were tapped
    // in, so they are compared along ReadingOrder and not along the list itself.
    const auto order = NumberSelectObject1Controller::ReadingOrder(asked);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(Shown(order[i]), std::to_string(i + 1));
}

// Whatever total and count a task draws, both kinds are on the screen with two different pictures.
TEST_F(ObjectBoard, OtherTasksNeverLeaveAKindOut) {
    // With five tasks to a mission, these ids fall in missions 1, 3, 7 and 10, so small and large
    // totals are both drawn.
    for (int taskId : {2, 12, 33, 48}) {
        SCOPED_TRACE(taskId);
        auto* screen = SetUpTask(taskId, false);
        ASSERT_FALSE(screen->AskedPictures().empty());
        ASSERT_FALSE(screen->OtherPictures().empty());
        EXPECT_NE(screen->AskedPictures()[0]->SpriteRenderer()->sprite(), screen->OtherPictures()[0]->SpriteRenderer()->sprite());
        // The screen was made on this board, so the pointer is not used past this point; the next
        // round builds a new board.
        board.reset();
    }
}

}  // namespace
