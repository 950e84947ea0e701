// The place-word, place-counting drag and in-order-row works: the place plans, the counted panels and
// cells, the row orders, the load checks and the shipped tables, and two screens in their host.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Misc/NumberSelectOrderUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPosition/Scripts/NumberPosition/NumberPositionController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Master/Generated/WorkNumberSelectOrderGridTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/Common/NumberSelectOrderGridRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderGrid/Scripts/NumberSelectOrder7/NumberSelectOrder7Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Master/Generated/WorkNumberSelectOrderSmallTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/Common/NumberSelectOrderSmallRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/NumberSelectOrderSmall1/NumberSelectOrderSmall1Controller.h"

namespace {

using namespace MyProject;
using NumberSelectOrder::DirectionType;
using D = DirectionType;

// ---- Place words ----------------------------------------------------------------------------------

TEST(NumberPosition, ThePlanPutsTheAskedPlaceOnItsButtonAndTurnsTheFrontRoundFromMissionEight) {
    using P = NumberPosition::Places;
    // One expected plan. asked names the place: 0 for the first (front or left), 1 for the middle,
    // 2 for the last (back or right). index is the button on which that place must land, counted
    // from the left, and words are the buttons' labels in the same order.
    struct Case {
        P places;
        int mission;
        int asked;
        int index;
        std::vector<D> words;
        bool frontLeft;
    };
    // With the front on the left, asked 0, 1, 2 fall on buttons 0, 1, 2; turned round, they fall
    // on 2, 1, 0. Two pictures still use 0 and 2 for their ends, so asked 2 is button 1 in mission
    // 1 and button 0 in mission 9.
    const std::vector<Case> cases{
        // Mission 7 asks the front on the left, mission 8 on the right, mirrored, the words read backwards.
        {P::FRONT_BACK_MOST, 7, 0, 0, {D::MOST_FRONT, D::CENTER, D::MOST_BACK}, true},
        {P::FRONT_BACK_MOST, 8, 0, 2, {D::MOST_BACK, D::CENTER, D::MOST_FRONT}, false},
        {P::FRONT_BACK_MOST, 8, 2, 0, {D::MOST_BACK, D::CENTER, D::MOST_FRONT}, false},
        {P::FRONT_BACK_MOST, 10, 1, 1, {D::MOST_BACK, D::CENTER, D::MOST_FRONT}, false},
        {P::FRONT_BACK, 1, 0, 0, {D::FRONT, D::BACK}, true},
        {P::FRONT_BACK, 1, 2, 1, {D::FRONT, D::BACK}, true},
        {P::FRONT_BACK, 9, 0, 1, {D::BACK, D::FRONT}, false},
        {P::FRONT_BACK, 9, 2, 0, {D::BACK, D::FRONT}, false},
        // Left and right are the screen's in every mission.
        {P::LEFT_RIGHT, 10, 0, 0, {D::MOST_LEFT, D::CENTER, D::MOST_RIGHT}, true},
        {P::LEFT_RIGHT, 10, 2, 2, {D::MOST_LEFT, D::CENTER, D::MOST_RIGHT}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "places " << static_cast<int>(c.places) << " mission " << c.mission << " asked " << c.asked);
        const NumberPosition::PositionPlan plan = NumberPosition::Plan(c.places, c.mission, c.asked);
        EXPECT_EQ(plan.askedIndex, c.index);
        EXPECT_EQ(plan.words, c.words);
        EXPECT_EQ(plan.isFrontLeft, c.frontLeft);
    }
    // Two pictures have no middle.
    EXPECT_THROW(NumberPosition::Plan(P::FRONT_BACK, 1, 1), Platform::ArgumentOutOfRangeException);
    // Places run from 0 to 2, so 3 is refused even where a middle exists.
    EXPECT_THROW(NumberPosition::Plan(P::LEFT_RIGHT, 1, 3), Platform::ArgumentOutOfRangeException);
    // Left and right are asked only as leftmost and rightmost, so the plain LEFT has no title.
    EXPECT_THROW(NumberPosition::TitleCase(D::LEFT), Platform::ArgumentOutOfRangeException);
}

// Checks the shipped data against what the screens ask of it: titles for the place words,
// catalogue rows for the pictures and enough pictures in each category.
TEST(NumberPositionContent, EveryPlaceTitleHasItsPhraseAndEveryRowPictureIsShipped) {
    Platform::Engine engine;
    // Each asked word has a title naming the category between its phrase and the closing one.
    for (const char* work : {"number_select_order_3", "number_select_order_4", "number_select_order_5"}) {
        const TestSupport::ShippedWorkRow row(work);
        for (D word : {D::FRONT, D::BACK, D::MOST_FRONT, D::MOST_BACK, D::MOST_LEFT, D::MOST_RIGHT, D::CENTER}) {
            // A sample category stands in for the one a task would choose. Its name must turn up
            // in the text and its sound file among the voices.
            const WorkTitle title = row.Title({{"category", "いきもの", "common_sprite_category/001.ogg"}}, NumberPosition::TitleCase(word));
            // An assertion that stops the test, since the next line reads the second voice.
            ASSERT_EQ(title.voices.size(), 3u) << work;
            EXPECT_EQ(title.voices[1], "common_sprite_category/001.ogg");
            EXPECT_NE(title.text.find("いきものを"), std::string::npos) << title.text;
        }
    }
    // The row pictures are rows of the catalogue, and each category fills a row of three.
    for (const std::string& id : NumberSelectOrder::NumberSelectOrderUtils::COMMON_SPRITE_IDS)
        EXPECT_NE(CommonSpriteMasterTable::FindByCommonSpriteId(id), nullptr) << id;
    // The same work passes for rows of three pictures and is refused for rows of 40, so the check
    // does depend on the length asked for.
    EXPECT_NO_THROW(NumberPosition::CheckOrderCategories("number_select_order_5", 3));
    EXPECT_THROW(NumberPosition::CheckOrderCategories("number_select_order_5", 40), Platform::InvalidDataException);
}

// Mission 8 of the frontmost work in its host: the words run backmost to frontmost, every picture is
// mirrored, and a wrong tap pops its word, counts one miss and leaves the task open.
TEST(NumberPositionScreen, MissionEightTurnsTheRowAndAWrongTapIsOneMiss) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    // On failure the player's own reason is printed. The test stops here, because the lines below
    // need an open task.
    ASSERT_TRUE(player.Open(WorkId("number_select_order_5"), MissionNumber(8))) << player.Failure();
    auto* screen = player.TaskRoot()->GetComponentInChildren<NumberPosition::NumberPositionController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentPlan().words, (std::vector<D>{D::MOST_BACK, D::CENTER, D::MOST_FRONT}));
    for (SpriteButtonWithCheckmark* button : screen->Buttons()) EXPECT_TRUE(button->SpriteRenderer()->flipX());
    // The button after the asked one, wrapping at three, so the tap is wrong whichever place the
    // task asks.
    const int wrong = (screen->CurrentPlan().askedIndex + 1) % 3;
    Platform::Node* tapped = screen->Buttons()[static_cast<size_t>(wrong)]->GetNode();
    Platform::UITestInput::Tap(tapped);
    player.Step(120);
    EXPECT_EQ(player.MissCount(), 1);
    // Still the first task: the wrong tap has not moved the mission on.
    EXPECT_EQ(player.CurrentTaskNumber(), 1);
    const auto* label = tapped->Find("Label")->GetComponent<Platform::TextMesh>();
    // The label must carry the word of the tapped place, not of the asked one, so the word is
    // looked up with the wrong index.
    EXPECT_EQ(label->text(), NumberSelectOrder::DirectionTypeExtensionMethods::GetName(screen->CurrentPlan().words[static_cast<size_t>(wrong)]));
    Platform::Log::SetEcho(true);
}

// ---- Place counting ---------------------------------------------------------------------------------

TEST(NumberSelectOrderGridRows, TheCountRunsFromTheNamedSideAndEndsOnTheTarget) {
    namespace R = NumberSelectOrderGridRows;
    // Five panels, the second from the right: the fourth from the left, counted from the fifth.
    EXPECT_EQ(R::TargetIndex(5, true, 2), 3);
    // The list is in counting order: it starts at panel 4, the rightmost, and ends on the target,
    // 5 - 2 = 3.
    EXPECT_EQ(R::CountedPanels(5, true, 2), (std::vector<int>{4, 3}));
    // From the left the index is the place less one, so place 1 is panel 0.
    EXPECT_EQ(R::TargetIndex(5, false, 1), 0);
    EXPECT_EQ(R::CountedPanels(4, false, 3), (std::vector<int>{0, 1, 2}));

    // A 3 x 3 grid, the right column's top cell: third from the left, first from the top.
    const R::GridCell topRight = R::Cell(3, false, true, 2, 2);
    // The last two arguments are the column from the left and the row from the bottom, both from
    // 0. Row 2 from the bottom of three is therefore row 3 - 1 - 2 = 0 from the top, while across
    // and down count from 1.
    EXPECT_EQ(topRight.row, 0);
    EXPECT_EQ(topRight.across, 3);
    EXPECT_EQ(topRight.down, 1);
    // Cell numbers run row by row from the top left, so the top row is 0, 1, 2 and the count ends
    // on the target, cell 2.
    EXPECT_EQ(R::AcrossCells(3, false, topRight), (std::vector<int>{0, 1, 2}));
    // The target is already in the top row, so counting from the top takes one cell only.
    EXPECT_EQ(R::DownCells(3, true, topRight), (std::vector<int>{2}));
    // From the right and the bottom, the middle of a 4 x 4 grid's second row from the top.
    const R::GridCell cell = R::Cell(4, true, false, 1, 2);
    EXPECT_EQ(cell.row, 1);
    // Column 1 counted from the right of four is 4 - 1 = 3, and row 1 counted from the bottom is
    // likewise 3.
    EXPECT_EQ(cell.across, 3);
    EXPECT_EQ(cell.down, 3);
    // Row 1 holds cells 4 to 7. Counting from the right passes 7 and 6 and stops on the target, 1
    // * 4 + 1 = 5.
    EXPECT_EQ(R::AcrossCells(4, true, cell), (std::vector<int>{7, 6, 5}));
    // Going up a column takes 4 off the cell number at each step: 13, 9, 5.
    EXPECT_EQ(R::DownCells(4, false, cell), (std::vector<int>{13, 9, 5}));
}

// Reads a shipped table from the resources folder and lets the row type parse it. The path comes
// without its extension, which is added here. A file that cannot be opened gives the parser an
// empty text.
template <class Row>
std::vector<Row> ShippedTable(const std::string& path) {
    std::ifstream in(std::filesystem::path(Platform::Resources::DefaultRoot()) / (path + ".json"), std::ios::binary);
    return Row::ParseTable(std::string(std::istreambuf_iterator<char>(in), {}), path);
}

// Collects which task ids occur. Being a set, it ignores the order of the rows and any repeats.
template <class Row>
std::set<int> TaskIds(const std::vector<Row>& rows) {
    std::set<int> ids;
    for (const Row& row : rows) ids.insert(row.TaskId());
    return ids;
}

// The ids 1 to 50, both ends included.
std::set<int> AllTaskIds() {
    std::set<int> ids;
    for (int id = 1; id <= 50; ++id) ids.insert(id);
    return ids;
}

TEST(NumberSelectOrderContent, EveryTableHoldsTheFiftyTasksItsScreenCanPlay) {
    Platform::Engine engine;
    // The table's path is taken from the work's shipped row, so the test reads the table that the
    // row names.
    const auto path = [](const char* work) { return TestSupport::ShippedWorkRow(work).Row().TablePath("tasks"); };
    const auto line = ShippedTable<WorkNumberSelectOrder3Master>(path("number_select_order_7"));
    // The grid's table has the same row type as the line's. Only the largest count allowed
    // differs: 10 panels in a line, 5 cells along a side of the grid.
    const auto grid = ShippedTable<WorkNumberSelectOrder3Master>(path("number_select_order_8"));
    const auto rows = ShippedTable<WorkNumberSelectOrderSmall1Master>(path("number_select_order_small_1"));
    const auto order = ShippedTable<WorkNumberBeginnerPatternMaster>(path("number_select_order_small_2"));
    EXPECT_EQ(TaskIds(line), AllTaskIds());
    EXPECT_EQ(TaskIds(grid), AllTaskIds());
    EXPECT_EQ(TaskIds(rows), AllTaskIds());
    EXPECT_EQ(TaskIds(order), AllTaskIds());
    // The first argument is the name that opens the message when a row is refused, as the next
    // test shows.
    EXPECT_NO_THROW(NumberSelectOrderGridRows::Check("line", line, 10));
    EXPECT_NO_THROW(NumberSelectOrderGridRows::Check("grid", grid, 5));
    EXPECT_NO_THROW(NumberSelectOrderSmallRows::Check("rows", rows));
    EXPECT_NO_THROW(NumberSelectOrderSmallRows::Check("order", order));
    // The order screen's frame holds five slots.
    for (const auto& row : order) EXPECT_LE(row.Numbers().size(), 5u) << row.TaskId();
}

TEST(NumberSelectOrderRows, TheLoadChecksNameTheTaskThatCannotPlay) {
    // Task 1 is valid, so the check has to get past it and name task 2, the one with count 0.
    const std::vector<WorkNumberSelectOrder3Master> empty{WorkNumberSelectOrder3Master(1, 3, false, false), WorkNumberSelectOrder3Master(2, 0, true, false)};
    // A count of 6 fits the line's limit of 10 but not the grid's limit of 5, which is the one
    // passed below.
    const std::vector<WorkNumberSelectOrder3Master> wide{WorkNumberSelectOrder3Master(7, 6, false, true)};
    // These rows may repeat a number as long as two different values remain. Task 4 has only 3s,
    // which could not be put into a different order.
    const std::vector<WorkNumberSelectOrderSmall1Master> same{WorkNumberSelectOrderSmall1Master(1, {1, 2}), WorkNumberSelectOrderSmall1Master(4, {3, 3, 3})};
    // The rule is stricter for this row type: 2, 2, 4 holds two different values, but the repeated
    // 2 is enough to refuse it.
    const std::vector<WorkNumberBeginnerPatternMaster> twice{WorkNumberBeginnerPatternMaster(9, {2, 2, 4})};
    const std::vector<WorkNumberBeginnerPatternMaster> one{WorkNumberBeginnerPatternMaster(3, {5})};
    // Runs a check and returns the text of its exception. A check that lets the rows through gives
    // "not refused", so the comparison fails with a readable text. Exceptions of other types are
    // not caught here.
    const auto message = [](auto check) -> std::string {
        try {
            check();
        } catch (const Platform::InvalidDataException& e) {
            return e.what();
        }
        return "not refused";
    };
    EXPECT_EQ(message([&] { NumberSelectOrderGridRows::Check("t", empty, 10); }), "t task 2: count 0 is not within 1 to 10");
    EXPECT_EQ(message([&] { NumberSelectOrderGridRows::Check("t", wide, 5); }), "t task 7: count 6 is not within 1 to 5");
    EXPECT_EQ(message([&] { NumberSelectOrderSmallRows::Check("t", same); }), "t task 4: the numbers hold fewer than two different values");
    EXPECT_EQ(message([&] { NumberSelectOrderSmallRows::Check("t", twice); }), "t task 9: the numbers must be two or more different ones");
    EXPECT_EQ(message([&] { NumberSelectOrderSmallRows::Check("t", one); }), "t task 3: the numbers must be two or more different ones");
}

// The line in its host, mission 2 (three panels counted from the right): after the right drop the
// panels from the right up to the target show 1, 2, ... and the others stay blank.
TEST(NumberSelectOrderScreen, ARightDropCountsThePanelsFromTheRightUpToTheTarget) {
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("number_select_order_7"), MissionNumber(2))) << player.Failure();
    auto* screen = player.TaskRoot()->GetComponentInChildren<NumberSelectOrder7::NumberSelectOrder7Controller>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Panels().size(), 3u);
    // Place counts from the right starting at 1, so place 1 is panel 2 and place 3 is panel 0.
    // Reading it from the screen keeps the test independent of which task comes up.
    EXPECT_EQ(screen->TargetIndex(), 3 - screen->Place());
    Platform::UITestInput::DragTo(screen->Card()->GetNode(), screen->Panels()[static_cast<size_t>(screen->TargetIndex())]->GetNode()->Find("Drop"), 20);
    // The correct delay and the numbers spoken 0.325 s apart.
    player.Step(60 * 3);
    for (int i = 0; i < 3; ++i) {
        CorrectNumberEffect* effect = screen->Panels()[static_cast<size_t>(i)]->GetCorrectNumberEffect();
        // With the target at panel 1, panels 2 and 1 are counted and panel 0 is not.
        const bool counted = i >= screen->TargetIndex();
        SCOPED_TRACE(i);
        EXPECT_EQ(effect->GetNode()->ActiveSelf(), counted);
        if (counted) {
            // The numbers grow from right to left: panel 2 shows 3 - 2 = 1, panel 1 shows 2.
            EXPECT_EQ(effect->GetNode()->GetComponent<Platform::TextMesh>()->text(), std::to_string(3 - i));
        }
    }
    EXPECT_EQ(player.MissCount(), 0);
    Platform::Log::SetEcho(true);
}

// ---- In-order rows ------------------------------------------------------------------------------------

TEST(NumberSelectOrderSmall, EvenPlacesOfEachFiveAskLargestFirstAndTheMixedRowAlwaysDiffers) {
    // The order depends on the place within each group of five tasks, not on the id being even.
    // Task 6 opens the second group, so it counts as place 1 and asks smallest first, while 7 and
    // 9 are places 2 and 4 and ask largest first.
    for (int taskId : {1, 3, 5, 6, 8, 10, 11, 46}) EXPECT_FALSE(NumberSelectOrderSmall1::IsDescending(taskId)) << taskId;
    for (int taskId : {2, 4, 7, 9, 12, 14, 49}) EXPECT_TRUE(NumberSelectOrderSmall1::IsDescending(taskId)) << taskId;
    EXPECT_EQ(NumberSelectOrderSmall1::Ordered({2, 3, 1}, false), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(NumberSelectOrderSmall1::Ordered({2, 3, 1}, true), (std::vector<int>{3, 2, 1}));
    // Fifty rounds, because a single mixed row that differs would not show that each call gives
    // one.
    for (int k = 0; k < 50; ++k) {
        // Two numbers have one other order only; a repeated number still leaves one.
        for (const std::vector<int>& ordered : {std::vector<int>{1, 2}, std::vector<int>{1, 2, 3}, std::vector<int>{2, 2, 5}}) {
            std::vector<int> mixed = NumberSelectOrderSmall1::Mixed(ordered);
            // Compared before the sort below, which puts the numbers back in order. After the sort
            // the same comparison shows that no number was lost or changed.
            EXPECT_NE(mixed, ordered);
            std::sort(mixed.begin(), mixed.end());
            EXPECT_EQ(mixed, ordered);
        }
    }
    // Three equal numbers have one order only, so there is no differing row to return and the call
    // must throw.
    EXPECT_THROW(NumberSelectOrderSmall1::Mixed({4, 4, 4}), Platform::InvalidDataException);
}

}  // namespace
