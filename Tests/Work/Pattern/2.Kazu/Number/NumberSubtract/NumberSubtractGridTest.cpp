#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractRowBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractFormulaBoard.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore1/NumberGridCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore2/NumberGridCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore4/NumberGridCore4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridRowPicker.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace {

using namespace MyProject;
using namespace MyProject::NumberSubtractGrid;
using AdditionCoreTest::Shown;
using Row = WorkNumberSubtract1PatternMaster;
using Grid = WorkNumberSubtractGrid1Master;
using Core1 = NumberGrid::NumberGridCore1::NumberGridCore1Controller;
using Core2 = NumberGrid::NumberGridCore2::NumberGridCore2Controller;
using Core4 = NumberGrid::NumberGridCore4::NumberGridCore4Controller;
namespace GridTable = NumberGrid::GridTable;

Row Fact(int left, int right) { return Row(left, right, left - right); }

// The first pattern's right number heads the first column and its left number the first row; the
// diagonal holds the patterns' own results, the other cells the crossed differences, row-major.
TEST(NumberSubtractGridTable, TwoPatternsMakeATwoByTwoTableOnCentredPlaces) {
    const GridTable::Table table = ProblemOf(Grid(1, {7, 9}, 1, 3, 2, 2), {Fact(7, 2), Fact(9, 3)}).table;
    EXPECT_EQ(table.horizontalNumbers, (std::vector<int>{2, 3}));
    EXPECT_EQ(table.verticalNumbers, (std::vector<int>{7, 9}));
    EXPECT_EQ(table.answerNumbers, (std::vector<int>{5, 4, 7, 6}));
    EXPECT_EQ(table.LeftNumberOf(2), 9);
    EXPECT_EQ(table.TopNumberOf(2), 2);

    const GridTable::Places places = GridTable::Positions(2, 2, 2.0f);
    EXPECT_EQ(places.corner, glm::vec2(-2, 2));
    EXPECT_EQ(places.top, (std::vector<glm::vec2>{{0, 2}, {2, 2}}));
    EXPECT_EQ(places.left, (std::vector<glm::vec2>{{-2, 0}, {-2, -2}}));
    EXPECT_EQ(places.inner, (std::vector<glm::vec2>{{0, 0}, {2, 0}, {0, -2}, {2, -2}}));

    EXPECT_THROW(GridTable::Make(3, 2, {2, 3}, {7, 9}, GridTable::Sign::Minus), Platform::ArgumentException) << "more columns than patterns";
    EXPECT_THROW(GridTable::Make(0, 1, {2}, {7}, GridTable::Sign::Minus), Platform::ArgumentException);
}

// Every inner cell is as likely to be asked as any other, whatever values repeat.
TEST(NumberSubtractGridTable, EveryCellCanBeAsked) {
    Platform::Engine engine;
    std::set<int> asked;
    NumberGrid::GridProblem problem;
    problem.table.answerNumbers = {5, 5, 5, 3};
    for (int k = 0; k < 200; ++k) asked.insert(NumberGrid::ChooseAskedIndex(problem));
    EXPECT_EQ(asked, (std::set<int>{0, 1, 2, 3}));
}

// The wrong numbers the three screens may offer stay in their bounds and never repeat the answer.
TEST(NumberSubtractGridCores, WrongNumbersStayWithinTheirBounds) {
    struct Case1 { int correct, max; std::vector<int> wrong; };
    for (const Case1& c : {Case1{1, 10, {2, 3}}, Case1{9, 10, {7, 8}}, Case1{0, 10, {1, 2}}, Case1{5, 10, {3, 4, 6, 7}}, Case1{18, 20, {16, 17, 19}}})
        EXPECT_EQ(Core1::WrongCandidates(c.correct, c.max), c.wrong) << c.correct;
    Platform::Engine engine;
    struct Case2 { int correct, max; std::set<int> wrong; };
    for (const Case2& c : {Case2{9, 10, {8}}, Case2{1, 10, {2}}, Case2{0, 10, {1}}, Case2{5, 10, {4, 6}}, Case2{19, 20, {18}}}) {
        std::set<int> seen;
        for (int k = 0; k < 40; ++k) seen.insert(Core2::ChooseWrongValue(c.correct, c.max));
        EXPECT_EQ(seen, c.wrong) << c.correct;
    }
    struct Case4 { std::vector<int> hidden; int max; std::vector<int> wrong; };
    for (const Case4& c : {Case4{{5}, 9, {3, 4, 6, 7}}, Case4{{0, 0}, 9, {1, 2}}, Case4{{10}, 9, {8, 9}}, Case4{{4, 6}, 9, {2, 3, 5, 7, 8}}})
        EXPECT_EQ(Core4::WrongCandidates(c.hidden, c.max), c.wrong);
}

// A row whose asked cells and offered numbers cannot fill every button or card, or whose table the
// two patterns cannot make, is refused when the table is read, naming the row.
TEST(NumberSubtractGridRows, RowsThatCannotFillTheScreenAreRefusedByTaskId) {
    struct Case { Grid row; GridRows::Screen screen; bool ok; };
    const std::vector<Case> cases{
        {Grid(1, {5}, 1, 3, 2, 2), GridRows::Screen::Tap, true},
        {Grid(2, {5}, 1, 2, 2, 2), GridRows::Screen::Tap, true},
        {Grid(3, {5}, 2, 3, 2, 2), GridRows::Screen::Tap, false},   // two asked cells, one "?"
        {Grid(4, {5}, 1, 4, 2, 2), GridRows::Screen::Tap, false},   // three wrong numbers are not always there
        {Grid(5, {5}, 1, 1, 2, 2), GridRows::Screen::Tap, false},   // nothing to choose from
        {Grid(6, {5}, 2, 4, 2, 2), GridRows::Screen::Drag, true},
        {Grid(7, {5}, 4, 4, 2, 2), GridRows::Screen::Drag, true},
        {Grid(8, {5}, 5, 6, 2, 2), GridRows::Screen::Drag, false},  // more hidden cells than the table has
        {Grid(9, {5}, 1, 4, 2, 2), GridRows::Screen::Drag, false},
        {Grid(10, {5}, 1, 3, 3, 2), GridRows::Screen::WrongCell, false},  // three columns from two patterns
        {Grid(11, {}, 1, 3, 2, 2), GridRows::Screen::Handwriting, false},
        {Grid(12, {5}, 1, 9, 2, 2), GridRows::Screen::WrongCell, true},
    };
    for (const Case& c : cases) {
        const std::vector<Grid> table{Grid(90, {3}, 1, 3, 2, 2), c.row};
        if (c.ok) {
            EXPECT_NO_THROW(GridRows::Check(table, c.screen)) << c.row.TaskId();
            continue;
        }
        try {
            GridRows::Check(table, c.screen);
            ADD_FAILURE() << "row " << c.row.TaskId() << " was taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("task row " + std::to_string(c.row.TaskId()) + " "), std::string::npos) << e.what();
        }
    }
}

PatternRows Pointers(const std::vector<Row>& rows) {
    PatternRows out;
    for (const Row& row : rows) out.push_back(&row);
    return out;
}

// Within ten a single left number still gives two patterns (another right number); up to nineteen
// both numbers must differ, so the pair falls back to one pattern twice. A pool whose crossed
// differences fall below 1 also shows one pattern twice.
TEST(NumberSubtractGridUtils, PairsKeepTheCrossedCellsAboveZeroOrFallBackToOnePattern) {
    Platform::Engine engine;
    const std::vector<Row> fives{Fact(5, 1), Fact(5, 2)};
    const std::vector<Row> fallback{Fact(8, 3), Fact(5, 4)};
    std::set<int> firstRights;
    for (int k = 0; k < 40; ++k) {
        const auto pair = PickPair(Pointers(fives), {5}, false, Pointers(fallback));
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_NE(pair[0].RightNumber(), pair[1].RightNumber());
        firstRights.insert(pair[0].RightNumber());
    }
    EXPECT_EQ(firstRights, (std::set<int>{1, 2})) << "either pattern comes first";
    const auto both = PickPair(Pointers(fives), {5}, true, Pointers(fallback));
    EXPECT_EQ(both[0].NumbersWithoutResult(), (std::vector<int>{5, 4})) << "the fallback row with the left number";
    EXPECT_EQ(both[1].NumbersWithoutResult(), (std::vector<int>{5, 4}));
    const std::vector<Row> close{Fact(2, 2), Fact(3, 3)};
    const auto same = PickPair(Pointers(close), {2, 3}, false, Pointers(close));
    EXPECT_EQ(same[0].NumbersWithoutResult(), same[1].NumbersWithoutResult()) << "3 - 3 beside 2 - 2 would make 2 - 3";
    EXPECT_THROW(PickPair(Pointers(close), {7}, false, Pointers(close)), Platform::InvalidOperationException);
}

// The shipped row of each grid core, for the title the host hands it.
constexpr const char* kCore1Row = "number_subtract_grid_1_1";
constexpr const char* kCore2Row = "number_subtract_grid_2_1";
constexpr const char* kCore4Row = "number_subtract_grid_4_1";

struct GridBoard : AdditionCoreTest::Board {
    template <class Core>
    void Build(const char* rowId, Core* core, const Grid& row, const std::vector<Row>& patterns, int maxNumber) {
        work = std::make_unique<TestSupport::ShippedWorkRow>(rowId);
        const NumberGrid::GridProblem problem = ProblemOf(row, patterns);
        auto setup = core->SetupAsync(work->Attach(Setup()), problem, maxNumber);
        Await(setup);
    }
    void Finale() { engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 6'000); }
    std::unique_ptr<TestSupport::ShippedWorkRow> work;
};

template <class Text>
std::vector<Text*> Cells(Platform::Node* root) {
    std::vector<Text*> out;
    for (Text* t : Shown<Text>(root->Find("Table"))) out.push_back(t);
    return out;
}

// One cell shows "?": a wrong button is a miss and stays tappable; the right one fills the cell.
TEST(NumberSubtractGridCore1, TheMissingNumberIsTappedAmongTheButtons) {
    GridBoard board;
    Core1* core = board.Make<Core1>("Work/Common/NumberGrid/NumberGridCore1");
    board.Build(kCore1Row, core, Grid(1, {7, 9}, 1, 3, 2, 2), {Fact(7, 2), Fact(9, 3)}, 10);
    EXPECT_EQ(board.host.title.voiceFileNames, board.work->Title({}).voices);
    std::vector<std::string> texts;
    Platform::TextMesh* question = nullptr;
    for (Platform::TextMesh* t : Cells<Platform::TextMesh>(board.root)) {
        texts.push_back(t->text());
        if (t->text() == "?") question = t;
    }
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "?"), 1);
    std::vector<int> shown;
    for (const std::string& t : texts)
        if (t != "?" && t != "−" && t != "=") shown.push_back(std::stoi(t));
    // Headings 2, 3, 7, 9 and three of the cells 5, 4, 7, 6: the asked one is the cell left out.
    std::vector<int> all{2, 3, 7, 9, 5, 4, 7, 6};
    for (int n : shown) all.erase(std::find(all.begin(), all.end(), n));
    ASSERT_EQ(all.size(), 1u);
    const int asked = all.front();

    const std::vector<NumberButton*> buttons = Shown<NumberButton>(board.root);
    ASSERT_EQ(buttons.size(), 3u);
    NumberButton* right = AdditionCoreTest::ButtonShowing(board.root, asked);
    ASSERT_NE(right, nullptr);
    NumberButton* wrong = buttons[0] == right ? buttons[1] : buttons[0];
    board.Tap(wrong->GetNode());
    board.Tap(wrong->GetNode());
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(question->text(), "?");
    board.Tap(right->GetNode());
    board.Finale();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(question->text(), std::to_string(asked));
}

// The headings cannot be tapped; a true cell is a miss; the wrong cell answers and then shows its
// true value.
TEST(NumberSubtractGridCore2, OnlyTheWrongCellAnswers) {
    GridBoard board;
    Core2* core = board.Make<Core2>("Work/Common/NumberGrid/NumberGridCore2");
    board.Build(kCore2Row, core, Grid(1, {7, 9}, 1, 3, 2, 2), {Fact(7, 2), Fact(9, 3)}, 10);
    const std::vector<ClickableCharacterText*> cells = Cells<ClickableCharacterText>(board.root);
    ASSERT_EQ(cells.size(), 8u);  // two top, two left, four inner
    const std::vector<int> truth{5, 4, 7, 6};
    int wrongCell = -1;
    for (int i = 0; i < 4; ++i)
        if (cells[4 + static_cast<size_t>(i)]->Text()->text() != std::to_string(truth[static_cast<size_t>(i)])) {
            EXPECT_EQ(wrongCell, -1) << "one wrong cell";
            wrongCell = i;
        }
    ASSERT_GE(wrongCell, 0);
    const int shownWrong = std::stoi(cells[4 + static_cast<size_t>(wrongCell)]->Text()->text());
    EXPECT_EQ(std::abs(shownWrong - truth[static_cast<size_t>(wrongCell)]), 1);

    board.Tap(cells[0]->GetNode());
    board.Tap(cells[2]->GetNode());
    EXPECT_TRUE(board.host.answers.empty()) << "headings are not answers";
    const size_t trueCell = 4 + static_cast<size_t>((wrongCell + 1) % 4);
    board.Tap(cells[trueCell]->GetNode());
    board.Tap(cells[trueCell]->GetNode());
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false}));
    board.Tap(cells[4 + static_cast<size_t>(wrongCell)]->GetNode());
    board.Finale();
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(cells[4 + static_cast<size_t>(wrongCell)]->Text()->text(), std::to_string(truth[static_cast<size_t>(wrongCell)]));
}

using Misses = TestSupport::MissRecorder;

// Two hidden cells of the same value: two cards of it, either fits either box, a filled box takes no
// other card and a wrong card is a miss the card reports; the task ends after the second box.
TEST(NumberSubtractGridCore4, EqualHiddenCellsTakeEitherCard) {
    GridBoard board;
    Misses misses;
    Core4* core = board.Make<Core4>("Work/Common/NumberGrid/NumberGridCore4");
    board.Build(kCore4Row, core, Grid(1, {7}, 2, 4, 2, 2), {Fact(7, 2), Fact(7, 2)}, 9);
    EXPECT_EQ(board.host.title.voiceFileNames, board.work->Title({}, "all").voices) << "two hidden cells: the title for all of them";
    const std::vector<DraggableNumberCard*> cards = core->NumberCards();
    ASSERT_EQ(cards.size(), 4u);
    std::vector<int> numbers;
    for (const DraggableNumberCard* card : cards) numbers.push_back(card->Number());
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 5), 2);
    for (int n : numbers) EXPECT_TRUE(n == 5 || (n >= 3 && n <= 7)) << n;
    const std::vector<DropComponent*> boxes = core->HidePanels();
    ASSERT_EQ(boxes.size(), 2u);

    std::vector<DraggableNumberCard*> fives, others;
    for (DraggableNumberCard* card : cards) (card->Number() == 5 ? fives : others).push_back(card);
    SubtractTest::FormulaBoard::DragTo(board.engine, others[0]->GetNode()->Find("Plate"), boxes[0]->GetNode());
    EXPECT_EQ(misses.count, 1);
    SubtractTest::FormulaBoard::DragTo(board.engine, fives[0]->GetNode()->Find("Plate"), boxes[1]->GetNode());
    SubtractTest::FormulaBoard::DragTo(board.engine, fives[1]->GetNode()->Find("Plate"), boxes[1]->GetNode());
    EXPECT_TRUE(board.host.answers.empty()) << "a filled box takes no other card";
    SubtractTest::FormulaBoard::DragTo(board.engine, fives[1]->GetNode()->Find("Plate"), boxes[0]->GetNode());
    board.Finale();
    EXPECT_EQ(misses.count, 1);
    EXPECT_EQ(board.host.answers, std::vector<bool>{true});
}

// The hand shows the drag only for the task row with id 6.
TEST(NumberSubtractGridCore4, TheHandShowsOnlyForTaskSix) {
    for (int taskId : {6, 5}) {
        GridBoard board;
        Core4* core = board.Make<Core4>("Work/Common/NumberGrid/NumberGridCore4");
        const TestSupport::ShippedWorkRow work(kCore4Row);
        const WorkMixPatternSetupData data(&board.host, WorkId("number_subtract_grid_test"), MissionNumber(2), taskId, 1, false, false);
        const NumberGrid::GridProblem problem = ProblemOf(Grid(taskId, {7}, 1, 3, 2, 2), {Fact(7, 2), Fact(9, 3)});
        auto setup = core->SetupAsync(work.Attach(data), problem, 9);
        board.Await(setup);
        board.engine.Step(90);
        EXPECT_EQ(board.root->Find("DragTutorial")->GetComponent<DragTutorial>()->IsPlaying(), taskId == 6) << taskId;
    }
}

// Every row of the grid cores sets up tasks of the first, a middle and the last mission from its own
// tables: the row's title (the drag screen's by how many cells it hides), and on the wrong-cell screen
// headings down the left that are left numbers of the task's row.
TEST(NumberSubtractGridCores, EachRowSetsUpItsTasksFromItsTables) {
    SubtractRowBoard::ForEachRowTask<GridBoard>(
        {"NumberGridCore1", "NumberGridCore2", "NumberGridCore4"}, {1, 26, 50}, [](GridBoard& board, const WorkRow& row, int taskId) {
            const TestSupport::ShippedWorkRow work(row.Id());
            const std::string& title = board.host.title.text;
            if (row.Kind().name == "NumberGridCore4")
                EXPECT_TRUE(title == work.Title({}, "one").text || title == work.Title({}, "all").text) << title;
            else
                EXPECT_EQ(title, work.Title({}).text);
            // The addition rows on these kinds read addition tables.
            if (row.Kind().name != "NumberGridCore2" || row.Is("sign", "plus")) return;
            WorkRowTables tables(row);
            const Grid* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tables.Get<Grid>("tasks").All(), taskId);
            ASSERT_NE(task, nullptr);
            const std::vector<ClickableCharacterText*> cells = Cells<ClickableCharacterText>(board.root);
            ASSERT_EQ(cells.size(), 8u);
            for (size_t k : {2u, 3u}) {
                const int left = std::stoi(cells[k]->Text()->text());
                EXPECT_NE(std::find(task->LeftNumbers().begin(), task->LeftNumbers().end(), left), task->LeftNumbers().end()) << left;
            }
        });
}

}  // namespace
