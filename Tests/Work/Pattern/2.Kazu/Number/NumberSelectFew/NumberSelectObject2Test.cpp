// The select-by-count object work 2: the rows and colour tables it refuses, the centring of the shown
// squares, and the grid on the board: counting each colour by touch, a wrong and a right colour.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectObject/Scripts/NumberSelectObject2/NumberSelectObject2Controller.h"

namespace {

using namespace MyProject;
using NumberSelectObject2::NumberSelectObject2Controller;
using Row = WorkNumberBeginnerPatternMaster;
using Colors = WorkWisdomDrawSquare2ColorPatternMaster;
// This name picks both the shipped work row that the first test reads and the one the board
// fixture opens, so the two stay on the same content.
constexpr const char* kWork = "number_select_number_object_2";

template <class T>
std::vector<T> Shipped(const std::string& path) {
    return NumberSelectFewTest::ShippedRows<T>(path);
}

TEST(NumberSelectObject2Rows, RefusesRowsTheGridCannotHoldNamingTheTableAndTask) {
    Platform::Engine engine;
    TestSupport::ShippedWorkRow work{kWork};
    const std::vector<Colors> colors = Shipped<Colors>(work.Row().TablePath("colors"));
    // Each row breaks one rule only, so the expected text can come from no other check. The row
    // with a null message sits on the edge of what fits.
    struct Case {
        Row row;
        const char* message;
    };
    // A screen shows two of a row's numbers, so the two largest decide whether it fits, not the
    // sum of the row. In task 1, 5 + 7 = 12 just fills the grid although all three add up to 15;
    // in task 4, 6 + 7 = 13 is one too many.
    const std::vector<Case> cases{
        {Row(1, {3, 5, 7}), nullptr},
        {Row(2, {4, 4}), "Master/q: task 2 has fewer than two different numbers"},
        {Row(3, {0, 2}), "Master/q: task 3 has a count below 1"},
        {Row(4, {2, 6, 7}), "Master/q: task 4 may show 13 squares on a grid of 12"},
    };
    for (const Case& c : cases) {
        // Every row goes in as a table of its own, so a refusal cannot come from a neighbouring
        // row.
        const std::vector<Row> rows{c.row};
        TestSupport::ExpectRefusal([&] { NumberSelectObject2::CheckRows("Master/q", rows, 12, "Master/k", colors); }, c.message);
    }
    // The row {1, 2} is valid by itself, so the refusal has to come from the empty colour table
    // and must name Master/k, not Master/q.
    const std::vector<Colors> none;
    const std::vector<Row> rows{Row(1, {1, 2})};
    TestSupport::ExpectRefusal([&] { NumberSelectObject2::CheckRows("Master/q", rows, 12, "Master/k", none); }, "Master/k: no row of two colours");
    // The shipped rows fit the shipped grid of 24.
    EXPECT_NO_THROW(NumberSelectObject2::CheckRows(work.Row().TablePath("tasks"), Shipped<Row>(work.Row().TablePath("tasks")), 24,
                                                   work.Row().TablePath("colors"), colors));
    EXPECT_EQ(Shipped<Row>(work.Row().TablePath("tasks")).size(), 50u);
}

TEST(NumberSelectObject2, TheShownSquaresAreCentredWhateverCellsTheyFallOn) {
    // The offset moves the middle of the bounding box to zero, not the average of the cells. Here
    // x runs from -3 to 1 with its middle at -1, giving 1, and y runs from -1 to 2 with its middle
    // at 0.5, giving -0.5.
    EXPECT_EQ(NumberSelectObject2Controller::CentreOffset({{-3, 2}, {1, 2}, {1, -1}}), glm::vec2(1.0f, -0.5f));
    EXPECT_EQ(NumberSelectObject2Controller::CentreOffset({{2, 2}}), glm::vec2(-2.0f, -2.0f));
}

class SquareBoard : public NumberSelectFewTest::TaskBoard<NumberSelectObject2Controller> {
protected:
    SquareBoard() : TaskBoard(kWork, "Work/Common/NumberSelectFew/NumberSelectObject2") {}
    // Gives an empty string while the number is hidden, so a test can compare what is seen without
    // first asking whether it is active.
    static std::string Shown(NumberSelectObject2::ColorSquare* square) {
        return square->NumberEffect()->GetNode()->ActiveInHierarchy() ? square->NumberEffect()->Text()->text() : std::string();
    }
    // Finds an answer button by comparing the colour of its Key sprite with the fill of the first
    // asked square. With asked true it returns the first match, with false the first button of
    // another colour, and null if there is none. There must be at least one asked square.
    NumberSelectObject2::AnswerButton* Key(NumberSelectObject2Controller* screen, bool asked) {
        for (auto* button : board->root->GetComponentsInChildren<NumberSelectObject2::AnswerButton>(false))
            if ((button->GetNode()->Find("Key")->GetComponent<Platform::SpriteRenderer>()->color() ==
                 screen->AskedSquares().front()->Fill()->color()) == asked)
                return button;
        return nullptr;
    }
};

TEST_F(SquareBoard, EachColourCountsOnItsOwnAWrongKeyIsAMissAndTheRightOneCountsTheAskedSquares) {
    auto* screen = SetUpTask(28);
    const auto& asked = screen->AskedSquares();
    const auto& others = screen->OtherSquares();
    ASSERT_GE(asked.size(), 1u);
    ASSERT_GE(others.size(), 1u);
    // Equal groups would make both colours right for the same count, so the two sizes must differ.
    EXPECT_NE(asked.size(), others.size());
    EXPECT_EQ(board->host.title.text, work->Title({{"count", std::to_string(asked.size()), ""}}).text);
    // Only the two groups show, centred on the board.
    std::vector<glm::vec2> shown;
    int visible = 0;
    for (auto* square : board->root->GetComponentsInChildren<NumberSelectObject2::ColorSquare>(false)) {
        ++visible;
        // Positions are taken relative to the Board node, so the centring check below does not
        // depend on where the board stands on the screen.
        shown.push_back(glm::vec2(square->GetNode()->Position() - board->root->Find("Board")->Position()));
    }
    EXPECT_EQ(visible, static_cast<int>(asked.size() + others.size()));
    // Squares that are already centred need no further shift, so the offset computed from their
    // real positions must be almost zero.
    EXPECT_LT(glm::length(NumberSelectObject2Controller::CentreOffset(shown)), 0.01f);

    // One square of each colour is touched in turn. Both must show 1; a counter shared by the
    // colours would give the second one 2.
    board->Tap(others[0]->GetNode());
    board->Tap(asked[0]->GetNode());
    EXPECT_EQ(Shown(others[0]), "1");
    EXPECT_EQ(Shown(asked[0]), "1");
    board->Tap(Key(screen, false)->GetNode());
    EXPECT_EQ(board->host.Misses(), 1);
    EXPECT_EQ(Shown(others[0]), "1") << "a miss keeps the counting numbers";

    board->Tap(Key(screen, true)->GetNode());
    // The right answer plays out over time, so the checks on scale and numbers wait until it has
    // finished.
    board->Seconds(5.0f);
    EXPECT_EQ(board->host.Rights(), 1);
    EXPECT_EQ(board->host.Misses(), 1);
    for (auto* other : others) EXPECT_LT(other->GetNode()->LocalScale().x, 0.05f);
    // After the answer the asked squares are numbered by reading order, whatever order they were
    // touched in. The square tapped earlier as 1 may therefore carry another number now.
    const auto order = NumberSelectObject2Controller::ReadingOrder(asked);
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(Shown(order[i]), std::to_string(i + 1));
}

}  // namespace
