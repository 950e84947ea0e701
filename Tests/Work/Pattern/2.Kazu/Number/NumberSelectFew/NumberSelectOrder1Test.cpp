// The ordinal number work: the buttons it offers, the places it asks over the run, the rows it refuses,
// and the row on the board: the arrow, the places a tap shows and the count-up of a right answer.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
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
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrder/Master/Generated/WorkNumberSelectOrderTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrder/Scripts/NumberSelectOrder1/NumberSelectOrder1Controller.h"

namespace {

using namespace MyProject;
using NumberSelectOrder1::NumberSelectOrder1Controller;
using Row = WorkNumberSelectOrderMaster;

// The buttons are a random draw, so the rules are checked over 30 runs. With the numbers {4, 1,
// 3}, three buttons and the place 2, a draw such as {1, 2, 4} is valid: the place is added to two
// of the others and the result is sorted.
TEST(NumberSelectOrder1, ButtonsHoldThePlaceAndOthersInAscendingOrder) {
    for (int k = 0; k < 30; ++k) {
        const std::vector<int> choices = NumberSelectOrder1Controller::ChoiceNumbers({4, 1, 3}, 3, 2);
        ASSERT_EQ(choices.size(), 3u);
        EXPECT_TRUE(std::is_sorted(choices.begin(), choices.end()));
        // The place has to be there exactly once, or the task would have no right button or two of
        // them.
        EXPECT_EQ(std::count(choices.begin(), choices.end(), 2), 1);
        EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 3u);
        for (int n : choices) EXPECT_TRUE(n == 1 || n == 2 || n == 3 || n == 4);
    }
    // The place among the choice numbers is not offered twice.
    EXPECT_EQ(NumberSelectOrder1Controller::ChoiceNumbers({1, 2}, 2, 2), (std::vector<int>{1, 2}));
}

// The two functions are inverses: one turns a place into an index from the left, the other turns
// that index back into the place. Checking both on the same case keeps them from drifting apart.
TEST(NumberSelectOrder1, TheAskedPictureStandsAtItsPlaceFromTheAskedSide) {
    struct Case {
        int count, place;
        bool isRight;
        int index;
    };
    // From the right the index is count - place, so the second of five is 5 - 2 = 3 and the fifth
    // is 0. From the left it is place - 1, so the ninth of nine is 8.
    for (const Case& c : {Case{5, 2, true, 3}, Case{5, 1, false, 0}, Case{5, 5, true, 0}, Case{9, 9, false, 8}}) {
        EXPECT_EQ(NumberSelectOrder1Controller::IndexFromLeft(c.count, c.place, c.isRight), c.index);
        EXPECT_EQ(NumberSelectOrder1::SpriteButtonWithNumberLayout::PlaceOf(c.index, c.count, c.isRight), c.place);
    }
}

TEST(NumberSelectOrder1, PlacesAreNotAskedAgainUntilTheRowsAreUsedUp) {
    // The used places are shared state that outlives one call, taken here by reference. They are
    // cleared before the test, so earlier draws cannot count, and again at the end, so these draws
    // do not reach a later test.
    UsedValues& used = NumberSelectOrder1Controller::UsedCorrectNumbers();
    used.Clear();
    const std::vector<int> places{1, 2, 3};
    std::vector<int> asked;
    for (int k = 0; k < 3; ++k) asked.push_back(used.Get(places, 0));
    // Three draws from three places can only give the full set if none of them was repeated.
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()), std::set<int>(places.begin(), places.end()));
    // The fourth task starts over but never repeats the third's place.
    EXPECT_NE(used.Get(places, 0), asked.back());
    used.Clear();
}

TEST(NumberSelectOrder1Rows, RefusesRowsTheScreenCannotPlayNamingTheTableAndTask) {
    struct Case {
        Row row;
        const char* message;
    };
    // Places run from 1 to the length of the row, both included, which is why task 1 may ask 1 and
    // 5 in a row of 5 while 0 and 5 are refused in a row of 4. In task 5 the place 2 is itself
    // among {1, 2, 3}, leaving only 1 and 3 beside it: three buttons at most, not 4.
    const std::vector<Case> cases{
        {Row(1, 5, {1, 5}, 3, {1, 2, 3, 4, 5}, true), nullptr},
        {Row(2, 5, {}, 3, {1, 2, 3}, false), "Master/o: task 2 asks no place"},
        {Row(3, 4, {5}, 3, {1, 2, 3, 4, 5}, false), "Master/o: task 3 asks the place 5 in a row of 4"},
        {Row(4, 4, {0}, 3, {1, 2, 3, 4}, false), "Master/o: task 4 asks the place 0 in a row of 4"},
        {Row(5, 4, {2}, 4, {1, 2, 3}, false), "Master/o: task 5 has too few other numbers for 4 buttons beside the place 2"},
        {Row(6, 13, {2}, 3, {1, 2, 3}, false), "Master/o: task 6 stands 13 pictures in a row, but a category holds only 12"},
    };
    // The last argument is the number of pictures a category holds, so 12 is the longest row that
    // can be filled and task 6 with 13 is refused.
    for (const Case& c : cases) {
        const std::vector<Row> rows{c.row};
        TestSupport::ExpectRefusal([&] { NumberSelectOrder1::CheckRows("Master/o", rows, 12); }, c.message);
    }
}

TEST(NumberSelectOrder1Content, TheWorkShipsFiftyTasksTheScreenCanPlay) {
    Platform::Engine engine;
    TestSupport::ShippedWorkRow work{"number_select_order_1"};
    const std::string path = work.Row().TablePath("tasks");
    const std::vector<Row> rows = NumberSelectFewTest::ShippedRows<Row>(path);
    // Several rows may share a task id, so the ids are counted in a set. Fifty different ids with
    // 1 as the lowest and 50 as the highest leave no gap between them.
    std::set<int> ids;
    for (const Row& row : rows) ids.insert(row.TaskId());
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 50);
    // The smallest picture category of the row (animals, insects, ...) holds at least 12 pictures.
    EXPECT_NO_THROW(NumberSelectOrder1::CheckRows(path, rows, 12));
}

class OrdinalBoard : public NumberSelectFewTest::TaskBoard<NumberSelectOrder1Controller> {
protected:
    OrdinalBoard() : TaskBoard("number_select_order_1", "Work/Common/NumberSelectFew/NumberSelectOrder1") {}
    // Opens the task and hands back the row layout found under the board's root, through which the
    // tests reach the pictures and the arrow.
    NumberSelectOrder1::SpriteButtonWithNumberLayout* SetUpRow(int taskId) {
        SetUpTask(taskId);
        return board->root->GetComponentInChildren<NumberSelectOrder1::SpriteButtonWithNumberLayout>(true);
    }
    // Reads the number on a picture as the child sees it: a hidden number gives an empty string,
    // whatever text it still holds.
    static std::string Shown(SpriteButtonWithNumberSimple* picture) {
        Platform::Node* number = picture->NumberEffect()->GetNode();
        return number->ActiveInHierarchy() ? picture->NumberEffect()->Text()->text() : std::string();
    }
    // The place the arrow marks, read off the row: the picture under the arrow.
    static size_t Marked(NumberSelectOrder1::SpriteButtonWithNumberLayout* layout) {
        // The index stays 0 when no picture lies within 0.01 of the arrow's x, so 0 stands for the
        // leftmost picture and also for no match.
        size_t best = 0;
        for (size_t i = 0; i < layout->SpriteButtons().size(); ++i)
            if (std::fabs(layout->SpriteButtons()[i]->GetNode()->LocalPosition().x - layout->Arrow()->LocalPosition().x) < 0.01f) best = i;
        return best;
    }
};

// Task 21 stands five pictures counted from the right: the leftmost is fifth, tapped twice it stays fifth.
TEST_F(OrdinalBoard, ATapShowsThePlaceFromTheAskedSideAndAWrongNumeralIsOneMiss) {
    auto* layout = SetUpRow(21);
    ASSERT_EQ(layout->SpriteButtons().size(), 5u);
    SpriteButtonWithNumberSimple* leftmost = layout->SpriteButtons().front();
    // The number a tap shows is the picture's place, not a running count. The same picture tapped
    // twice keeps 5, and the rightmost, tapped third, shows 1.
    board->Tap(leftmost->GetNode());
    EXPECT_EQ(Shown(leftmost), "5");
    board->Tap(leftmost->GetNode());
    EXPECT_EQ(Shown(leftmost), "5");
    board->Tap(layout->SpriteButtons().back()->GetNode());
    EXPECT_EQ(Shown(layout->SpriteButtons().back()), "1");

    // Marked counts from the left starting at 0 and the task counts from the right starting at 1.
    // With five pictures, index 4 is place 1 and index 0 is place 5.
    const int place = 5 - static_cast<int>(Marked(layout));
    Platform::Node* buttons = board->root->Find("Buttons");
    ASSERT_NE(buttons, nullptr);
    // The loop below picks the variable to assign by comparing each button's numeral with the
    // place. Any one of the wrong buttons will do, and the assertions after it make sure that both
    // kinds were found before they are tapped.
    NumberButton* wrong = nullptr;
    NumberButton* right = nullptr;
    for (NumberButton* button : buttons->GetComponentsInChildren<NumberButton>(false))
        (std::stoi(button->NumberText()->text()) == place ? right : wrong) = button;
    ASSERT_NE(wrong, nullptr);
    ASSERT_NE(right, nullptr);
    // The wrong button goes first, since the right one ends the task. The miss must not count as
    // an answer.
    board->Tap(wrong->GetNode());
    EXPECT_EQ(board->host.Misses(), 1);
    EXPECT_EQ(board->host.Rights(), 0);

    // The right numeral counts 1, 2, ... from the right up to the marked picture, then answers.
    board->Tap(right->GetNode());
    // The count-up runs picture by picture, so the answer and the final numbers are read only
    // after it has had time to end.
    board->Seconds(4.0f);
    EXPECT_EQ(board->host.Rights(), 1);
    for (size_t i = 0; i < 5; ++i) {
        // With place 3, the pictures at index 4, 3 and 2 show 1, 2 and 3, and those at 0 and 1
        // show nothing. The 5 tapped onto the leftmost picture earlier must therefore be gone
        // unless the place is 5.
        const int fromRight = 5 - static_cast<int>(i);
        EXPECT_EQ(Shown(layout->SpriteButtons()[i]), fromRight <= place ? std::to_string(fromRight) : std::string()) << "picture " << i;
    }
}

}  // namespace
