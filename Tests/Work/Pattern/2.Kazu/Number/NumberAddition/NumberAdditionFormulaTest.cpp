// The formula works and the make-the-formula work: the task rows they ship and the rows they refuse, the formula buttons' texts,
// and the two screens of their own played through the event system.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/AdditionWorkMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Resources/Resources.h"
#include "Support/TempFolder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/CardScreenBoard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/FormulaButton/FormulaButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionAnd/NumberAdditionAnd4/NumberAdditionAnd4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/Common/NumberAdditionFormulaPicks.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/NumberAdditionFormula1/NumberAdditionFormula1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionFormula/NumberAdditionFormula3/NumberAdditionFormula3Controller.h"

namespace {

using namespace MyProject;
using namespace AdditionCoreTest;
using Formula1 = NumberAdditionFormula::NumberAdditionFormula1::NumberAdditionFormula1Controller;
using Formula3 = NumberAdditionFormula::NumberAdditionFormula3::NumberAdditionFormula3Controller;
using And4 = NumberAdditionAnd::NumberAdditionAnd4::NumberAdditionAnd4Controller;
using NumberAdditionFormula::NumberAdditionFormula1::FormulaButton;
using NumberAdditionFormula::NumberAdditionFormula1::MakeFormulaText;

const std::string kTasks = "Master/work_number_addition_formula_1";
const std::string kProblems = "Master/work_number_addition_no_zero_pattern";


// Every shipped task of every formula work has its row, and every total it can draw is a one-digit
// total with a problem: the adapters' screens (formula builder up to 9, choices within 1 to 9) can
// ask it and the child can answer it.
TEST(NumberAdditionFormulaContent, EveryShippedTaskHasARowWhoseTotalsTheScreensCanAsk) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto tasks = WorkNumberAdditionFormula1Master::LoadTableObject(kTasks);
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(kProblems);
    EXPECT_NO_THROW(NumberAdditionFormula::CheckTaskRows(tasks->All(), *problems, kTasks));
    std::set<int> rowIds;
    for (const auto& row : tasks->All()) EXPECT_TRUE(rowIds.insert(row.TaskId()).second) << "task " << row.TaskId() << " twice";
    for (int n = 1; n <= 5; ++n) {
        const std::string workId = "number_addition_formula_" + std::to_string(n);
        const std::set<int> ids = MissionTaskIds(workId);
        EXPECT_EQ(ids.size(), 50u) << workId;
        for (int id : ids) EXPECT_TRUE(rowIds.count(id)) << workId << " task " << id << " has no row";
    }
}

// The make-the-formula work reads the And family's tasks (its row's tables): each of its tasks has a
// row, and each total a problem.
TEST(NumberAdditionFormulaContent, EveryTaskOfTheMakeTheFormulaWorkHasARowAndProblems) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow work("number_addition_and_4_1");
    const auto tasks = WorkNumberAddition1Master::LoadTableObject(work.Row().TablePath("tasks"));
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(work.Row().TablePath("problems"));
    const std::set<int> ids = MissionTaskIds("number_addition_and_4");
    EXPECT_EQ(ids.size(), 50u);
    for (int id : ids) {
        const auto* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), id);
        ASSERT_NE(row, nullptr) << "task " << id;
        ASSERT_FALSE(row->TotalNumbers().empty()) << "task " << id;
        for (int total : row->TotalNumbers()) {
            EXPECT_LE(total, 10) << "task " << id << ": a group of more than ten does not fit its place";
            EXPECT_NE(NumberAdditionProblemPicker::FindByTotal(*problems, total), nullptr) << "task " << id << " total " << total;
        }
    }
}

TEST(NumberAdditionFormulaContent, ARowThatLeavesATaskUnaskableIsRefusedByName) {
    const WorkNumberAddition1PatternMasterTableObject problems(std::vector<WorkNumberAddition1PatternMaster>{{1, 2, 3}, {4, 5, 9}, {6, 6, 12}});
    struct Case { std::vector<int> totals; int maxTotal; const char* says; };
    for (const Case& c : {Case{{}, 9, "task 7: no totals"}, Case{{3, 12}, 9, "task 7: total 12 is outside 1 to 9"},
                          Case{{0}, 9, "task 7: total 0 is outside"}, Case{{3, 5}, 9, "task 7: no problem has the total 5"},
                          Case{{13}, 20, "task 7: no problem has the total 13"}}) {
        const std::vector<WorkNumberAdditionFormula1Master> rows{{1, {3}}, {7, c.totals}};
        try {
            NumberAdditionFormula::CheckTaskRows(rows, problems, "Master/test_tasks", c.maxTotal);
            ADD_FAILURE() << c.says << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Master/test_tasks ") + c.says), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(NumberAdditionFormula::CheckTaskRows({{1, {3, 9}}, {2, {12}}}, problems, "t", 20)) << "the buttons take two-digit totals";
}

// A number of two digits is one term: it hops and is read as one number.
TEST(NumberAdditionFormula1, AFormatBecomesItsTextWithOneTermPerNumber) {
    struct Case { const char* format; int a, b; const char* text; std::vector<std::vector<int>> terms; };
    for (const Case& c : {Case{"{0}+{1}", 3, 4, "3+4", {{0}, {1}, {2}}}, Case{"{0}+{1}", 12, 3, "12+3", {{0, 1}, {2}, {3}}},
                          Case{"{1}-{0}", 3, 14, "14-3", {{0, 1}, {2}, {3}}}, Case{"{0}{1}", 2, 2, "22", {{0}, {1}}},
                          Case{"{1}", 5, 6, "6", {{0}}}}) {
        const auto formula = MakeFormulaText(c.format, c.a, c.b);
        EXPECT_EQ(formula.text, c.text) << c.format;
        EXPECT_EQ(formula.terms, c.terms) << c.format << " " << c.a << " " << c.b;
    }
}


std::string FormulaOf(FormulaButton* button) {
    std::string out;
    for (auto* t : button->Texts()) out += t->text();
    return out;
}

// Tasks 1 and 2 show two buttons, 3 and 4 four, 5 six; the plus is on exactly one. A wrong tap is a
// miss and leaves the rest working; the right one is answered.
TEST(NumberAdditionFormula1, TheButtonsGrowWithTheTaskAndOnlyThePlusIsRight) {
    for (const auto& [taskNumber, count] : std::vector<std::pair<int, size_t>>{{1, 2}, {2, 2}, {3, 4}, {4, 4}, {5, 6}}) {
        SCOPED_TRACE(taskNumber);
        CardBoard board;
        Formula1* work = board.Make<Formula1>("Work/Common/NumberAddition/NumberAdditionFormula1");
        auto setup = work->SetupAsync(board.Data(50, taskNumber));
        board.Await(setup);
        const auto buttons = Shown<FormulaButton>(board.root);
        ASSERT_EQ(buttons.size(), count);
        FormulaButton* right = nullptr;
        FormulaButton* wrong = nullptr;
        for (FormulaButton* b : buttons) (FormulaOf(b).find('+') != std::string::npos ? right : wrong) = b;
        int plus = 0;
        for (FormulaButton* b : buttons) plus += FormulaOf(b).find('+') != std::string::npos ? 1 : 0;
        ASSERT_EQ(plus, 1);
        board.Tap(wrong->GetNode());
        EXPECT_EQ(board.host.Misses(), 1);
        EXPECT_EQ(board.host.Rights(), 0);
        board.Tap(right->GetNode());
        board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 60 * 15);
        EXPECT_EQ(board.host.Rights(), 1);
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        EXPECT_TRUE(right->GetNode()->Find("Checkmark")->ActiveSelf());
    }
}

// 12 + 3: the two characters of 12 hop together while twelve is read, and the plus waits its turn.
TEST(NumberAdditionFormula1, ATwoDigitNumberHopsAsOneTerm) {
    CardBoard board;
    TestSupport::TempFolder tables;
    std::filesystem::create_directories(tables.Path() / "Master");
    std::ofstream(tables.Path() / "Master" / "formula_two_digit_tasks.json") << R"({"m_all": [{"a": 1, "b": [15]}]})";
    std::ofstream(tables.Path() / "Master" / "formula_two_digit_problems.json")
        << R"({"m_all": [{"a": 12, "b": 3, "c": 15, "a1": [12, 3, 15], "b1": [12, 3], "c1": "12+3", "d1": "12+3=15",)"
        << R"( "e1": ["number_basic/012_number_basic.ogg", "common/040_common.ogg", "number_basic/003_number_basic.ogg"],)"
        << R"( "f1": ["number_basic/012_number_basic.ogg", "common/040_common.ogg", "number_basic/003_number_basic.ogg", "common/041_common.ogg",)"
        << R"( "number_basic/015_number_basic.ogg"]}]})";
    Platform::Resources::AddSearchRoot(tables.Path().string());
    Formula1* work = board.Make<Formula1>("Work/Common/NumberAddition/NumberAdditionFormula1");
    // The shipped row with the two tables of the test.
    const MyProject::WorkRow& shipped = board.kindRow->Row();
    const MyProject::WorkRow row(shipped.Id(), shipped.Name(), &shipped.Kind(), {},
                                 {{"tasks", "Master/formula_two_digit_tasks"}, {"problems", "Master/formula_two_digit_problems"}}, {{"", shipped.Title()}},
                                 "test");
    MyProject::WorkRowTables rowTables(row);
    MyProject::WorkMixPatternSetupData data = board.Data(1, 1);
    data.SetRow(&row, &rowTables);
    auto setup = work->SetupAsync(data);
    board.Await(setup);
    FormulaButton* right = nullptr;
    for (FormulaButton* b : Shown<FormulaButton>(board.root))
        if (FormulaOf(b) == "12+3") right = b;
    ASSERT_NE(right, nullptr);
    const auto& texts = right->Texts();
    Platform::UITestInput::Tap(right->GetNode());
    // The whole button hops as one while the check plays; the read-aloud then hops term by term.
    ASSERT_EQ(texts.size(), 4u);
    const auto lift = [&](size_t i) { return texts[i]->AsComponent()->GetNode()->LocalPosition().y; };
    ASSERT_TRUE(board.engine.RunUntil([&] { return std::abs(lift(0) - lift(2)) > 1e-3f; }, 60 * 4)) << "the terms never hop apart";
    EXPECT_GT(lift(0), 0.0f);
    EXPECT_FLOAT_EQ(lift(1), lift(0)) << "both digits of 12 hop as one";
    EXPECT_FLOAT_EQ(lift(2), 0.0f) << "the plus waits for twelve";
    EXPECT_FLOAT_EQ(lift(3), 0.0f);
    ASSERT_TRUE(board.engine.RunUntil([&] { return lift(2) > 0.0f; }, 60 * 2));
    EXPECT_FLOAT_EQ(lift(3), 0.0f) << "three waits for the plus";
    board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 60 * 15);
    EXPECT_EQ(board.host.Rights(), 1);
}

// The top card alone can be dragged; a wrong number is a miss; a placed card is fixed and the next
// card of the column opens; the third card ends the task.
TEST(NumberAdditionFormula3, CardsGoOntoTheFormulaTopFirstAndStayPlaced) {
    CardBoard board;
    Formula3* work = board.Make<Formula3>("Work/Common/NumberAddition/NumberAdditionFormula3");
    auto setup = work->SetupAsync(board.Data(1, 1));
    board.Await(setup);
    const auto& cards = work->NumberCards();
    ASSERT_EQ(cards.size(), 3u);
    const int numbers[3] = {std::stoi(TextOf(board.root->Find("Formula/Left")->GetComponent<Platform::TextBase>())),
                            std::stoi(TextOf(board.root->Find("Formula/Right")->GetComponent<Platform::TextBase>())),
                            std::stoi(TextOf(board.root->Find("Formula/Total")->GetComponent<Platform::TextBase>()))};
    EXPECT_EQ(numbers[0] + numbers[1], numbers[2]);
    auto drop = [&](int k) { return board.root->Find("Drops/Drop" + std::to_string(k)); };
    auto slotOf = [&](int number, const std::set<int>& taken) {
        for (int k = 0; k < 3; ++k)
            if (numbers[k] == number && !taken.count(k)) return k;
        return -1;
    };
    // The second card cannot be picked up before the first is placed.
    const glm::vec3 secondHome = cards[1]->GetNode()->Position();
    board.Drop(cards[1]->GetNode()->Find("Plate"), drop(slotOf(cards[1]->Number(), {})));
    EXPECT_EQ(cards[1]->GetNode()->Position(), secondHome);
    int wrongSlot = -1;
    for (int k = 0; k < 3; ++k)
        if (numbers[k] != cards[0]->Number()) wrongSlot = k;
    ASSERT_GE(wrongSlot, 0);
    board.Drop(cards[0]->GetNode()->Find("Plate"), drop(wrongSlot));
    EXPECT_EQ(board.cardMisses, 1);
    std::set<int> taken;
    for (size_t i = 0; i < cards.size(); ++i) {
        const int slot = slotOf(cards[i]->Number(), taken);
        ASSERT_GE(slot, 0);
        taken.insert(slot);
        board.Drop(cards[i]->GetNode()->Find("Plate"), drop(slot));
        if (i == 0) {
            const glm::vec3 placed = cards[0]->GetNode()->Position();
            board.Drop(cards[0]->GetNode()->Find("Plate"), drop(wrongSlot));
            EXPECT_EQ(cards[0]->GetNode()->Position(), placed) << "a placed card cannot be dragged off";
        }
    }
    board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 60 * 30);
    EXPECT_EQ(board.host.Rights(), 1);
    EXPECT_EQ(board.cardMisses, 1);
    EXPECT_EQ(board.host.Misses(), 0) << "card misses go through their signal, not the host";
}

// The make-the-formula work: the top card alone moves; a card on a slot of another count is a miss
// and shakes that group; each card then goes to a slot of its count, and from the third drop until
// the answer the taps stay blocked.
TEST(NumberAdditionAnd4, CardsFillTheSlotsByTheGroupsCountsTopFirst) {
    CardBoard board;
    And4* work = board.Make<And4>("Work/Common/NumberAddition/NumberAdditionAnd4");
    auto setup = work->SetupAsync(board.Data(50, 1));
    board.Await(setup);
    const auto& cards = work->NumberCards();
    ASSERT_EQ(cards.size(), 3u);
    int counts[3];
    const char* groups[3] = {"Groups/Left", "Groups/Right", "Groups/Total"};
    for (int k = 0; k < 3; ++k) counts[k] = static_cast<int>(Shown<SpriteButtonWithNumberSimple>(board.root->Find(groups[k])).size());
    EXPECT_EQ(counts[0] + counts[1], counts[2]);
    auto slot = [&](int k) { return board.root->Find("Formula/Drop" + std::to_string(k)); };
    const glm::vec3 lowerHome = cards[2]->GetNode()->Position();
    board.Drop(cards[2]->GetNode()->Find("Plate"), slot(2));
    EXPECT_EQ(cards[2]->GetNode()->Position(), lowerHome) << "only the top card can be dragged";
    int wrong = -1;
    for (int k = 0; k < 3; ++k)
        if (counts[k] != cards[0]->Number()) wrong = k;
    ASSERT_GE(wrong, 0);
    board.Drop(cards[0]->GetNode()->Find("Plate"), slot(wrong));
    EXPECT_EQ(board.cardMisses, 1);
    std::set<int> taken;
    for (DraggableNumberCard* card : cards) {
        int k = 0;
        while (k < 3 && (taken.count(k) || counts[k] != card->Number())) ++k;
        ASSERT_LT(k, 3) << "no free slot for " << card->Number();
        taken.insert(k);
        board.Drop(card->GetNode()->Find("Plate"), slot(k));
    }
    board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 60 * 40);
    EXPECT_EQ(board.host.Rights(), 1);
    EXPECT_TRUE(board.host.blockedAtRightAnswer) << "taps stay blocked through the closing count";
    EXPECT_EQ(board.cardMisses, 1);
}

}  // namespace
