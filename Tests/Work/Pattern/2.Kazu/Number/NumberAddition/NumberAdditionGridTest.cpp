#include <algorithm>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/AdditionTableMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTableMasters.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore1/NumberGridCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore2/NumberGridCore2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberGrid/NumberGridCore4/NumberGridCore4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionGrid/Common/NumberAdditionGridUtils.h"

namespace {

using namespace MyProject;
using namespace MyProject::NumberAdditionGrid;
using Row = WorkNumberAddition1PatternMaster;
using Grid = WorkNumberAdditionGrid1Master;
using NumberGrid::Screen;
using Core1 = NumberGrid::NumberGridCore1::NumberGridCore1Controller;
using Core2 = NumberGrid::NumberGridCore2::NumberGridCore2Controller;
using Core4 = NumberGrid::NumberGridCore4::NumberGridCore4Controller;
using Pair = std::pair<int, int>;

AdditionRows Pointers(const std::vector<Row>& rows) {
    AdditionRows out;
    for (const Row& row : rows) out.push_back(&row);
    return out;
}

// Two rows drawn together, whatever their order.
std::set<Pair> Drawn(Pair a, Pair b) { return std::set<Pair>{a, b}; }

std::set<std::set<Pair>> PairsDrawn(const std::vector<Row>& pool, const std::vector<int>& totals, int limit, int draws = 60) {
    std::set<std::set<Pair>> out;
    for (int k = 0; k < draws; ++k) {
        const auto pair = PickPair(Pointers(pool), totals, limit, 1);
        out.insert(Drawn({pair[0]->LeftNumber(), pair[0]->RightNumber()}, {pair[1]->LeftNumber(), pair[1]->RightNumber()}));
    }
    return out;
}

// The pairs a table is built from: both numbers differ, the crossed sums stay below the limit, and
// rows of one total are a pair as well.
TEST(NumberAdditionGridUtils, PairsDifferInBothNumbersAndKeepTheCrossedSumsBelowTheLimit) {
    Platform::Engine engine;
    struct Case {
        std::vector<Row> pool;
        std::vector<int> totals;
        int limit;
        std::set<std::set<Pair>> pairs;  // empty: no table can be made
    };
    const std::vector<Case> cases{
        {{Row(2, 5), Row(4, 3)}, {7}, 10, {Drawn({2, 5}, {4, 3})}},  // one total, crossed 2 + 3 and 4 + 5
        {{Row(2, 5), Row(2, 6), Row(4, 3)}, {7, 8}, 10, {Drawn({2, 5}, {4, 3})}},  // 4 + 6 is not below 10
        {{Row(2, 5), Row(2, 6), Row(4, 3)}, {7, 8}, 20, {Drawn({2, 5}, {4, 3}), Drawn({2, 6}, {4, 3})}},  // 2 + 5 and 2 + 6 share the left number
        {{Row(3, 4), Row(6, 2)}, {7, 8}, 10, {}},  // 6 + 4 is not below 10
        {{Row(3, 4), Row(6, 2)}, {7, 8}, 20, {Drawn({3, 4}, {6, 2})}},
        {{Row(3, 4), Row(6, 2), Row(5, 5)}, {7, 8}, 10, {}},  // 5 + 5 is not among the totals
        {{Row(1, 3), Row(3, 3)}, {4, 6}, 10, {}},              // the same right number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.totals) + " below " + std::to_string(c.limit));
        if (c.pairs.empty()) {
            try {
                PickPair(Pointers(c.pool), c.totals, c.limit, 17);
                ADD_FAILURE() << "a pair was drawn";
            } catch (const Platform::InvalidOperationException& e) {
                EXPECT_NE(std::string(e.what()).find("task row 17"), std::string::npos) << e.what();
            }
            continue;
        }
        EXPECT_EQ(PairsDrawn(c.pool, c.totals, c.limit), c.pairs);
    }
    const std::vector<Row> noTotal{Row(2, 5)};
    EXPECT_THROW(PickPair(Pointers(noTotal), {9}, 10, 3), Platform::InvalidOperationException) << "no problem has a total of the task";
}

// Either row may head the table.
TEST(NumberAdditionGridUtils, EitherRowComesFirst) {
    Platform::Engine engine;
    const std::vector<Row> pool{Row(2, 5), Row(4, 3)};
    int twoFirst = 0;
    for (int k = 0; k < 200; ++k) twoFirst += PickPair(Pointers(pool), {7}, 10, 1)[0]->LeftNumber() == 2;
    EXPECT_GT(twoFirst, 60);
    EXPECT_LT(twoFirst, 140);
}

// The header row takes the rows' left numbers, the header column their right numbers, each cell the
// sum; only the written table limits the asked sums to the task's totals.
TEST(NumberAdditionGridUtils, TheTableAddsTheLeftHeadingsToTheTopOnes) {
    Platform::Engine engine;
    const Row first(2, 5), second(4, 3);
    const NumberGrid::GridProblem problem = ProblemOf(Grid(4, {7}, 1, 3, 2, 2), {&first, &second}, Screen::Handwriting);
    EXPECT_EQ(problem.table.horizontalNumbers, (std::vector<int>{2, 4}));
    EXPECT_EQ(problem.table.verticalNumbers, (std::vector<int>{5, 3}));
    EXPECT_EQ(problem.table.answerNumbers, (std::vector<int>{7, 9, 5, 7}));
    EXPECT_EQ(problem.table.LeftNumberOf(1), 5) << "the read-out starts with the row's number";
    EXPECT_EQ(problem.table.TopNumberOf(1), 4);
    std::set<int> asked;
    for (int k = 0; k < 60; ++k) asked.insert(NumberGrid::ChooseAskedIndex(problem));
    EXPECT_EQ(asked, (std::set<int>{0, 3})) << "only the cells of the total 7";

    const NumberGrid::GridProblem tapped = ProblemOf(Grid(4, {7}, 1, 3, 2, 2), {&first, &second}, Screen::Tap);
    EXPECT_TRUE(tapped.askable.empty());
    EXPECT_EQ(ProblemOf(Grid(4, {7}, 1, 3, 2, 1), {&first, &second}, Screen::Tap).table.answerNumbers, (std::vector<int>{7, 9}));
}

// A sum asked once in a work scene is not asked again while the table holds another.
TEST(NumberAdditionGridUtils, AnAskedSumWaitsUntilTheOthersWereAsked) {
    Platform::Engine engine;
    const Row first(1, 2), second(3, 4);
    const NumberGrid::GridProblem problem = ProblemOf(Grid(1, {3, 7}, 1, 3, 2, 2), {&first, &second}, Screen::Tap);
    ASSERT_EQ(problem.table.answerNumbers, (std::vector<int>{3, 5, 5, 7}));
    std::multiset<int> asked;
    for (int k = 0; k < 3; ++k) asked.insert(problem.table.answerNumbers[static_cast<size_t>(NumberGrid::ChooseAskedIndex(problem))]);
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()), (std::set<int>{3, 5, 7}));
}

// A task row that cannot fill its screen is refused when the table is read, naming the row.
TEST(NumberAdditionGridRows, RowsThatCannotFillTheScreenAreRefusedByTaskId) {
    struct Case {
        Grid row;
        Screen screen;
        bool ok;
    };
    const std::vector<Case> cases{
        {Grid(1, {5}, 1, 3, 2, 2), Screen::Tap, true},
        {Grid(2, {5}, 1, 3, 2, 1), Screen::Tap, true},
        {Grid(3, {5}, 1, 3, 3, 2), Screen::Tap, false},        // a third column reads a third problem
        {Grid(4, {5}, 1, 3, 2, 3), Screen::WrongCell, false},  // a third row
        {Grid(5, {5}, 2, 4, 2, 2), Screen::Tap, false},        // one "?", two asked cells
        {Grid(6, {5}, 1, 4, 2, 2), Screen::Tap, false},        // three wrong numbers are not always there
        {Grid(7, {5}, 4, 6, 2, 2), Screen::Drag, true},
        {Grid(8, {5}, 2, 5, 2, 2), Screen::Drag, false},       // a wrong card more than the pool may hold
        {Grid(9, {5}, 3, 4, 2, 1), Screen::Drag, false},       // more hidden cells than the table has
        {Grid(10, {}, 1, 3, 2, 2), Screen::WrongCell, false},  // no totals
        {Grid(11, {3, 9}, 1, 1, 2, 2), Screen::Handwriting, true},
        {Grid(12, {3, 10}, 1, 1, 2, 2), Screen::Handwriting, false},  // 10 is two written digits
        {Grid(13, {3, 10}, 1, 3, 2, 2), Screen::Tap, true},
    };
    for (const Case& c : cases) {
        const std::vector<Grid> table{Grid(90, {3}, 1, 3, 2, 2), c.row};
        if (c.ok) {
            EXPECT_NO_THROW(Check(table, c.screen)) << c.row.TaskId();
            continue;
        }
        try {
            Check(table, c.screen);
            ADD_FAILURE() << "row " << c.row.TaskId() << " was taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("task row " + std::to_string(c.row.TaskId()) + " "), std::string::npos) << e.what();
        }
    }
}

// The bound of each screen: the tap screens offer numbers from 1 below 10 or 20, the drag screen
// cards from 1 up to 9 or 19, both near the answer.
TEST(NumberAdditionGridCores, WrongNumbersOfTheAdditionBounds) {
    struct Case1 {
        int correct, max;
        std::vector<int> wrong;
    };
    for (const Case1& c : {Case1{1, 10, {2, 3}}, Case1{9, 10, {7, 8}}, Case1{9, 20, {7, 8, 10, 11}}, Case1{19, 20, {17, 18}}})
        EXPECT_EQ(Core1::WrongCandidates(c.correct, c.max), c.wrong) << c.correct;
    Platform::Engine engine;
    for (int k = 0; k < 20; ++k) EXPECT_EQ(Core2::ChooseWrongValue(19, 20), 18);
    struct Case4 {
        std::vector<int> hidden;
        int max;
        std::vector<int> wrong;
    };
    for (const Case4& c : {Case4{{9}, 9, {7, 8}}, Case4{{9}, 19, {7, 8, 10, 11}}, Case4{{1}, 9, {2, 3}}, Case4{{19}, 19, {17, 18}}})
        EXPECT_EQ(Core4::WrongCandidates(c.hidden, c.max), c.wrong) << c.hidden.front();
}

// The cells of a table a shipped row sets up, read in the order the screen lays them out.
std::vector<std::string> TableTexts(Platform::Node* root) {
    std::vector<std::string> out;
    for (Platform::TextMesh* t : AdditionCoreTest::Shown<Platform::TextMesh>(root->Find("Table"))) out.push_back(t->text());
    return out;
}

// Through the grid kind's own set-up: the row's sign shows in the corner, every cell is the sum of
// its headings and the title is the addition row's.
TEST(NumberAdditionGridCore1, TheShippedRowShowsAnAdditionTable) {
    AdditionCoreTest::Board board;
    const TestSupport::ShippedWorkRow work("number_addition_grid_1_1");
    auto* core = board.Make<IWorkMixPatternBase>(work.Row().Kind().templatePath);
    ASSERT_NE(core, nullptr);
    auto setup = core->SetupAsync(work.Attach(WorkMixPatternSetupData(&board.host, WorkId("number_addition_grid_1"), MissionNumber(3), 12, 2, false, false)));
    board.Await(setup);
    EXPECT_EQ(board.host.title.text, work.Title({}).text);
    EXPECT_EQ(board.host.title.voiceFileNames, work.Title({}).voices);
    EXPECT_EQ(board.root->Find("Table/Sign")->GetComponent<Platform::TextMesh>()->text(), "+");
    // Two top, two left, four cells, "+" and "=": the one "?" is the cell whose heading sum is missing.
    std::vector<int> numbers;
    for (const std::string& t : TableTexts(board.root))
        if (t != "+" && t != "=" && t != "?") numbers.push_back(std::stoi(t));
    ASSERT_EQ(numbers.size(), 7u);
    const int top0 = numbers[0], top1 = numbers[1], left0 = numbers[2], left1 = numbers[3];
    std::multiset<int> sums{left0 + top0, left0 + top1, left1 + top0, left1 + top1};
    for (size_t k = 4; k < numbers.size(); ++k) sums.erase(sums.find(numbers[k]));
    ASSERT_EQ(sums.size(), 1u);
    const int asked = *sums.begin();
    EXPECT_LE(asked, 9) << "below ten";
    WorkRowTables tables(work.Row());
    const Grid* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tables.Get<Grid>("tasks").All(), 12);
    ASSERT_NE(task, nullptr);
    for (int sum : {left0 + top0, left1 + top1}) EXPECT_TRUE(std::count(task->TotalNumbers().begin(), task->TotalNumbers().end(), sum)) << sum;

    NumberButton* right = AdditionCoreTest::ButtonShowing(board.root, asked);
    ASSERT_NE(right, nullptr);
    for (NumberButton* button : AdditionCoreTest::Shown<NumberButton>(board.root))
        if (button != right) {
            board.Tap(button->GetNode());
            break;
        }
    board.Tap(right->GetNode());
    board.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 6'000);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{false, true}));
}

// How often a node rises to a peak and comes down again, frame by frame until the routine ends.
int HopsUntilAnswered(AdditionCoreTest::Board& board, Platform::Node* node) {
    const float rest = node->LocalPosition().y;
    int hops = 0;
    bool up = false;
    for (int frame = 0; frame < 900 && (board.host.answers.empty() || TapBlocker::IsBlock()); ++frame) {
        board.engine.Step();
        const float y = node->LocalPosition().y;
        if (!up && y > rest + 0.05f) up = true;
        if (up && y < rest + 0.01f) {
            up = false;
            ++hops;
        }
    }
    return hops;
}

// The wrong cell, found: it hops at the tap, and once it shows the true sum it hops again as the tap
// did (the answered picture's hop, twice up and down), not the read-out's single jump.
TEST(NumberAdditionGridCore2, TheCorrectedCellHopsAsAnAnsweredOne) {
    AdditionCoreTest::Board board;
    const TestSupport::ShippedWorkRow work("number_addition_grid_2_1");
    auto* core = board.Make<Core2>("Work/Common/NumberGrid/NumberGridCore2");
    ASSERT_NE(core, nullptr);
    const Row first(2, 5), second(4, 3);
    const NumberGrid::GridProblem problem = ProblemOf(Grid(1, {7}, 1, 3, 2, 2), {&first, &second}, Screen::WrongCell);
    auto setup = core->SetupAsync(work.Attach(board.Setup()), problem, 10);
    board.Await(setup);
    std::vector<ClickableCharacterText*> cells = AdditionCoreTest::Shown<ClickableCharacterText>(board.root->Find("Table"));
    ASSERT_EQ(cells.size(), 8u);  // two top, two left, four inner
    const std::vector<int> truth = problem.table.answerNumbers;
    ClickableCharacterText* wrong = nullptr;
    for (size_t i = 0; i < truth.size(); ++i)
        if (cells[4 + i]->Text()->text() != std::to_string(truth[i])) wrong = cells[4 + i];
    ASSERT_NE(wrong, nullptr);
    Platform::UITestInput::Tap(wrong->GetNode());
    EXPECT_EQ(HopsUntilAnswered(board, wrong->GetNode()), 4);
    EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
}

int MissionOf(int taskId) { return (taskId - 1) / 5 + 1; }

// Every addition-table row: its task table passes the screen's check, the rows a task may draw first
// mostly have a partner in the pool of its mission, the tables drawn keep every cell below the limit (ten or
// twenty) and leave the screen its wrong numbers, and its title voices are spoken.
TEST(NumberAdditionGridContent, EveryTaskRowDrawsTablesItsScreenCanShow) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    std::ifstream in(MasterTest::RepoDir() / "Resources/Voice/voice_table.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json voices = nlohmann::json::parse(text.str())["voices"];
    const std::map<std::string, Screen> screens{
        {"NumberGridCore1", Screen::Tap}, {"NumberGridCore2", Screen::WrongCell}, {"NumberGrid3", Screen::Handwriting}, {"NumberGridCore4", Screen::Drag}};
    int rows = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        if (row.Id().rfind("number_addition_grid_", 0) != 0) continue;
        ++rows;
        SCOPED_TRACE(row.Id());
        const Screen screen = screens.at(row.Kind().name);
        EXPECT_EQ(row.String("sign"), "plus");
        for (const std::string& variant : {std::string(), std::string("one"), std::string("all")}) {
            if (row.Kind().name == "NumberGridCore4" ? variant.empty() : !variant.empty()) continue;
            for (const std::string& voice : row.Title(variant).voices)
                EXPECT_TRUE(voices.contains(voice.substr(0, voice.rfind(".ogg")))) << "a silent title voice " << voice;
        }
        WorkRowTables tables(row);
        const auto& tasks = tables.Get<Grid>("tasks").All();
        EXPECT_NO_THROW(Check(tasks, screen));
        const int limit = row.Int("sum_limit");
        for (int taskId = 1; taskId <= 50; ++taskId) {
            const Grid* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, taskId);
            ASSERT_NE(task, nullptr) << taskId;
            const auto& problems = tables.GetObject<WorkNumberAddition1PatternMasterTableObject>(MissionOf(taskId) <= 5 ? "problems" : "later_problems");
            AdditionRows pool;
            for (const Row& p : problems.All()) pool.push_back(&p);
            // The draw gives up after 10 first rows without a partner: at most a quarter of the first rows it
            // may take are without one (1 + 8 beside the totals 7 and 8), so giving up stays below one in a million.
            int firsts = 0, alone = 0;
            for (const Row* first : pool) {
                if (!std::count(task->TotalNumbers().begin(), task->TotalNumbers().end(), first->TotalNumber())) continue;
                ++firsts;
                alone += std::none_of(pool.begin(), pool.end(), [&](const Row* q) {
                    return std::count(task->TotalNumbers().begin(), task->TotalNumbers().end(), q->TotalNumber()) &&
                           q->LeftNumber() != first->LeftNumber() && q->RightNumber() != first->RightNumber() &&
                           q->LeftNumber() + first->RightNumber() < limit && first->LeftNumber() + q->RightNumber() < limit;
                });
            }
            EXPECT_LE(4 * alone, firsts) << "task " << taskId << ": " << alone << " of " << firsts << " first rows have no partner";
            for (int draw = 0; draw < 8; ++draw) {
                const NumberGrid::GridProblem problem = ProblemOf(*task, PickPair(pool, task->TotalNumbers(), limit, taskId), screen);
                for (int cell : problem.table.answerNumbers) {
                    EXPECT_LT(cell, limit) << "task " << taskId;
                    if (screen == Screen::Handwriting) continue;
                    if (screen == Screen::Drag) {
                        EXPECT_GE(static_cast<int>(Core4::WrongCandidates({cell}, row.Int("max_number")).size()), task->ChoiceCount() - task->AnswerCount());
                    } else {
                        EXPECT_GE(static_cast<int>(Core1::WrongCandidates(cell, row.Int("max_number")).size()), task->ChoiceCount() - task->AnswerCount());
                    }
                }
                if (screen == Screen::Drag) {
                    EXPECT_LE(*std::max_element(problem.table.answerNumbers.begin(), problem.table.answerNumbers.end()), row.Int("max_number"))
                        << "a card for every hidden sum";
                }
            }
        }
    }
    EXPECT_EQ(rows, 7);
}

// The numbers a task's table shows, read together, its asked cell left out.
std::multiset<int> ShownNumbers(const NumberGrid::GridProblem& problem) {
    const NumberGrid::GridTable::Table& table = problem.table;
    std::multiset<int> shown(table.horizontalNumbers.begin(), table.horizontalNumbers.end());
    shown.insert(table.verticalNumbers.begin(), table.verticalNumbers.end());
    for (size_t i = 0; i < table.answerNumbers.size(); ++i)
        if (static_cast<int>(i) != problem.askedIndex) shown.insert(table.answerNumbers[i]);
    return shown;
}

// The first missions draw from a few small problems, which make the same table again: each screen's
// mission shows five tables that differ in the numbers they show, the asked cell among the askable ones.
TEST(NumberAdditionGridPick, AMissionShowsNoTableTwice) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const struct {
        const char* work;
        Screen screen;
    } cases[] = {{"number_addition_grid_3", Screen::Handwriting}, {"number_addition_grid_1", Screen::Tap}, {"number_addition_grid_4", Screen::Drag}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work);
        const TestSupport::ShippedWorkRow work(std::string(c.work) + "_1");
        for (int round = 0; round < 4; ++round) {
            Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
            std::set<std::multiset<int>> tables;
            for (int taskId = 1; taskId <= 5; ++taskId) {
                const NumberGrid::GridProblem problem =
                    NumberGrid::Pick(work.Attach(WorkMixPatternSetupData(nullptr, WorkId(c.work), MissionNumber(1), taskId, taskId, false, taskId == 1)), c.screen);
                EXPECT_EQ(problem.askedIndex >= 0, c.screen != Screen::Drag);
                if (problem.askedIndex >= 0 && !problem.askable.empty()) {
                    const int asked = problem.table.answerNumbers.at(static_cast<size_t>(problem.askedIndex));
                    EXPECT_TRUE(std::count(problem.askable.begin(), problem.askable.end(), asked)) << asked;
                }
                tables.insert(ShownNumbers(problem));
            }
            EXPECT_EQ(tables.size(), 5u) << "round " << round;
        }
    }
}

}  // namespace
