// The word problems answered by writing a number by hand or by setting the formula with spinners, on
// their shipped templates with the built picture and pattern bundles: what each asks and shows, that a
// neighbouring digit or a wrong formula is never a miss, the right answer's show and the one right
// answer, and the rows refused on the first task for numbers these widgets cannot take.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/HandwritingCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore13/NumberAdditionSubtractSentenceCore13Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore15/NumberAdditionSubtractSentenceCore15Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore2/NumberAdditionSubtractSentenceCore2Controller.h"

namespace {

using namespace MyProject;
using namespace MyProject::NumberAdditionSubtractSentenceCore;
using AdditionCoreTest::HandwritingBoard;
using AdditionCoreTest::TextOf;

// The first shipped sentence row of the family with the category, loaded once.
const IWorkNumberAdditionSubtractSentencePatternMaster& Sentence(bool isSubtract, int category) {
    static const auto additions = WorkNumberAdditionSentence1PatternMaster::LoadTableObject("Master/work_number_addition_sentence_1_pattern");
    static const auto subtractions = WorkNumberSubtractSentence1PatternMaster::LoadTableObject("Master/work_number_subtract_sentence_1_pattern");
    if (isSubtract) {
        for (const auto& row : subtractions->All())
            if (row.Category() == category) return row;
    } else {
        for (const auto& row : additions->All())
            if (row.Category() == category) return row;
    }
    throw Platform::KeyNotFoundException("no sentence row of category " + std::to_string(category));
}

// A formula row of either family: l + r or l - r.
struct Formula {
    int left, right;
    bool isSubtract;
    WorkNumberAddition1PatternMaster addition() const { return {left, right, left + right}; }
    WorkNumberSubtract1PatternMaster subtraction() const { return {left, right, left - right}; }
    int result() const { return isSubtract ? left - right : left + right; }
    std::string Name() const { return std::to_string(left) + (isSubtract ? "-" : "+") + std::to_string(right); }
};

// The shipped row of the core's kind and sign (the titles and template are every such row's).
std::string RowOf(int core, bool isSubtract) {
    return std::string(isSubtract ? "number_subtract_sentence_" : "number_addition_sentence_") + std::to_string(core) + "_1";
}

// The core set up with the formula and a story that grows (or takes away); the rows live as long as the board.
template <class Core, class... Extra>
Core* Build(HandwritingBoard& board, const TestSupport::ShippedWorkRow& work, const Formula& f, Extra... extra) {
    Core* core = board.Make<Core>(work.Row().Kind().templatePath);
    static std::vector<WorkNumberAddition1PatternMaster> additions;
    static std::vector<WorkNumberSubtract1PatternMaster> subtractions;
    additions.assign(1, f.addition());
    subtractions.assign(1, f.subtraction());
    const auto& addition = additions.front();
    const auto& subtraction = subtractions.front();
    const IWorkNumberAdditionSubtractPatternMaster& formula = f.isSubtract ? static_cast<const IWorkNumberAdditionSubtractPatternMaster&>(subtraction)
                                                                           : static_cast<const IWorkNumberAdditionSubtractPatternMaster&>(addition);
    Platform::Task<> setup = core->SetupAsync(work.Attach(board.Setup()), formula, Sentence(f.isSubtract, 1), extra...);
    board.Await(setup);
    return core;
}

// A digit the canvas tells from the asked one (its neighbours compete with it).
int Neighbour(int asked) { return asked == 9 ? 8 : asked + 1; }

std::string Shown(Platform::Node* root, const std::string& path) {
    Platform::Node* node = root->Find(path);
    return node ? TextOf(node->GetComponent<Platform::TextBase>()) : "<none>";
}

bool IsRed(Platform::Node* root, const std::string& path) {
    return root->Find(path)->GetComponent<Platform::TextMesh>()->color() == CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED);
}

// ---------------------------------------------------------------------------------------------------
// Writing an operand: the question box stands over the asked operand, the canvas asks for it, a
// neighbouring digit only clears the sheet, and the asked number written shows red in the box.
TEST(NumberSentenceWriteOperand, TheBoxStandsOverTheAskedOperandAndTheWrittenNumberAnswersOnce) {
    struct Case {
        Formula formula;
        std::vector<int> hideIndexes;
    };
    using Core2 = NumberAdditionSubtractSentenceCore2Controller;
    for (const Case& c : {Case{{5, 2, true}, {1}}, Case{{3, 4, false}, {0}}, Case{{9, 7, true}, {0}}, Case{{6, 3, false}, {0, 1}}, Case{{4, 3, true}, {}}}) {
        SCOPED_TRACE(c.formula.Name());
        HandwritingBoard board;
        const TestSupport::ShippedWorkRow work(RowOf(2, c.formula.isSubtract));
        Core2* core = Build<Core2>(board, work, c.formula, c.hideIndexes);
        const int hidden = core->HideIndex();
        if (c.hideIndexes.empty()) {
            EXPECT_EQ(hidden, 0) << "an empty list asks the left operand";
        } else {
            EXPECT_NE(std::find(c.hideIndexes.begin(), c.hideIndexes.end(), hidden), c.hideIndexes.end());
        }
        const int asked = hidden == 0 ? c.formula.left : c.formula.right;
        Platform::Node* root = board.root;
        EXPECT_EQ(Shown(root, "Formula/Left"), std::to_string(c.formula.left));
        EXPECT_EQ(Shown(root, "Formula/Right"), std::to_string(c.formula.right));
        EXPECT_EQ(Shown(root, "Formula/Symbol"), c.formula.isSubtract ? "-" : "+");
        EXPECT_EQ(Shown(root, "Formula/QuestionBase/Question"), "?");
        const float operandX = root->Find(hidden == 0 ? "Formula/Left" : "Formula/Right")->LocalPosition().x;
        EXPECT_FLOAT_EQ(root->Find("Formula/QuestionBase")->LocalPosition().x, operandX) << "the box covers the asked operand";
        EXPECT_EQ(board.Model(), std::to_string(asked)) << "the canvas asks for the hidden operand";
        EXPECT_EQ(board.host.title.text, work.Row().Title().text);
        EXPECT_EQ(board.host.title.voiceFileNames, work.Row().Title().voices);
        EXPECT_EQ(Shown(root, "Sentence"), core->Screen().Sentence());

        board.Write(Neighbour(asked), false);
        EXPECT_TRUE(board.host.answers.empty()) << "a neighbouring digit is never a miss";
        EXPECT_EQ(Shown(root, "Formula/QuestionBase/Question"), "?");

        board.Write(asked);
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        EXPECT_EQ(Shown(root, "Formula/QuestionBase/Question"), std::to_string(asked));
        EXPECT_TRUE(IsRed(root, "Formula/QuestionBase/Question"));
    }
}

// Writing the result: the canvas asks for it; on the right one the "?" fades and the result shows red.
TEST(NumberSentenceWriteResult, TheResultIsAskedAndShownRedInPlaceOfTheFadedQuestion) {
    using Core15 = NumberAdditionSubtractSentenceCore15Controller;
    for (const Formula& f : {Formula{3, 4, false}, Formula{9, 8, true}, Formula{1, 1, false}, Formula{13, 5, true}}) {
        SCOPED_TRACE(f.Name());
        HandwritingBoard board;
        const TestSupport::ShippedWorkRow work(RowOf(15, f.isSubtract));
        Build<Core15>(board, work, f);
        Platform::Node* root = board.root;
        EXPECT_EQ(Shown(root, "Formula/Left") + Shown(root, "Formula/Symbol") + Shown(root, "Formula/Right") + Shown(root, "Formula/Equal"),
                  f.Name() + "=");
        EXPECT_EQ(Shown(root, "Formula/Result"), "");
        EXPECT_EQ(board.Model(), std::to_string(f.result()));

        board.Write(Neighbour(f.result()), false);
        EXPECT_TRUE(board.host.answers.empty());
        EXPECT_EQ(Shown(root, "Formula/Result"), "");

        board.Write(f.result());
        EXPECT_EQ(board.host.answers, (std::vector<bool>{true}));
        EXPECT_EQ(Shown(root, "Formula/Result"), std::to_string(f.result()));
        EXPECT_TRUE(IsRed(root, "Formula/Result"));
        EXPECT_LT(root->Find("Formula/AnswerPlace/Question")->GetComponent<Platform::TextMesh>()->color().a, 0.01f) << "the question has faded";
    }
}

// ---------------------------------------------------------------------------------------------------
// The spinners: each press steps one number within 1 to 9 and is judged at once; only the story's
// formula (an addition in either order) ends the task, and nothing else is ever a miss.
TEST(NumberSentenceSpinner, OnlyTheStorysFormulaEndsTheTaskAndNoPressIsAMiss) {
    using Core13 = NumberAdditionSubtractSentenceCore13Controller;
    struct Press {
        const char* button;
        int times;
    };
    struct Case {
        const char* what;
        Formula formula;
        std::vector<Press> presses;
        std::array<int, 3> shown;  // after the presses
        bool solved;
    };
    const std::vector<Case> cases{
        {"one press on the result's plus", {1, 1, false}, {{"ResultPlus", 1}}, {1, 1, 2}, true},
        {"an addition set the other way round", {4, 2, false}, {{"LeftPlus", 1}, {"RightPlus", 3}, {"ResultPlus", 5}}, {2, 4, 6}, true},
        {"a subtraction set the other way round", {5, 2, true}, {{"LeftPlus", 1}, {"RightPlus", 4}, {"ResultPlus", 2}}, {2, 5, 3}, false},
        {"a subtraction as told", {5, 2, true}, {{"LeftPlus", 4}, {"RightPlus", 1}, {"ResultPlus", 2}}, {5, 2, 3}, true},
        {"minus at 1 and plus at 9 keep the number", {3, 5, false}, {{"LeftMinus", 2}, {"RightPlus", 10}}, {1, 9, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandwritingBoard board;
        const TestSupport::ShippedWorkRow work(RowOf(13, c.formula.isSubtract));
        Core13* core = Build<Core13>(board, work, c.formula);
        Platform::Node* root = board.root;
        EXPECT_EQ(Shown(root, "Formula/Left") + Shown(root, "Formula/Symbol") + Shown(root, "Formula/Right"),
                  std::string("1") + (c.formula.isSubtract ? "-" : "+") + "1");
        EXPECT_EQ(board.host.title.text, work.Row().Title().text);
        for (const Press& press : c.presses)
            for (int k = 0; k < press.times; ++k) board.Tap(root->Find(std::string("Formula/") + press.button));
        EXPECT_EQ(core->CurrentNumbers(), c.shown);
        EXPECT_EQ(Shown(root, "Formula/Left") + Shown(root, "Formula/Right") + Shown(root, "Formula/Result"),
                  std::to_string(c.shown[0]) + std::to_string(c.shown[1]) + std::to_string(c.shown[2]));
        EXPECT_EQ(board.host.answers, c.solved ? std::vector<bool>{true} : std::vector<bool>{}) << "never a miss";
        EXPECT_EQ(IsRed(root, "Formula/Result"), c.solved);
    }
}

// ---------------------------------------------------------------------------------------------------
// A row whose tables give these screens a number they cannot take fails on the first task, naming the
// task row and the formula, before anything is shown.
class NumberSentenceWriteLimits : public ::testing::Test {
protected:
    // The shipped row of the kind with a task table of one row (task 1) in place of its own.
    template <class Core>
    void Refused(const std::string& shippedRow, const std::string& taskRow, const std::vector<std::string>& named) {
        SCOPED_TRACE(shippedRow + " " + taskRow);
        std::filesystem::create_directories(folder.Path() / "Master");
        std::ofstream(folder.Path() / "Master/h_limit_tasks.json") << R"({"m_all": [)" << taskRow << "]}";
        const WorkRow& shipped = *WorkRows::FindShipped(shippedRow);
        std::map<std::string, std::string, std::less<>> tables = shipped.Tables();
        tables["tasks"] = "Master/h_limit_tasks";
        const WorkRow row(shipped.Id(), shipped.Name(), &shipped.Kind(),
                          std::map<std::string, WorkParamValue, std::less<>>{{"sign", WorkParamValue(shipped.String("sign"))}}, tables,
                          std::map<std::string, WorkRowTitle, std::less<>>{{"", shipped.Title()}}, shipped.Source());
        WorkRowTables rowTables(row);
        HandwritingBoard board;
        Platform::Resources::AddSearchRoot(folder.Path().string());
        Core* core = board.Make<Core>(shipped.Kind().templatePath);
        ASSERT_NE(core, nullptr);
        WorkMixPatternSetupData data = board.Setup(true);
        data.SetRow(&row, &rowTables);
        Platform::Task<> setup = core->SetupAsync(data);
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 10'000));
        try {
            setup.GetResult();
            ADD_FAILURE() << "the row was kept";
        } catch (const Platform::InvalidOperationException& e) {
            for (const std::string& name : named) EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_TRUE(board.host.answers.empty());
    }
    TestSupport::TempFolder folder;
};

TEST_F(NumberSentenceWriteLimits, ANumberTheCanvasOrTheSpinnersCannotTakeIsRefused) {
    // The rows' own formula tables: a minuend of 12 asked, 1 + 9 making 10, 10 - 1 reaching past 9.
    // No hide index asks the left operand, here the minuend 12.
    Refused<NumberAdditionSubtractSentenceCore2Controller>("number_subtract_sentence_2_1", R"({"a": 1, "b": 1, "c": [12], "d": []})",
                                                            {"task row 1", "12-", "hidden number 12"});
    Refused<NumberAdditionSubtractSentenceCore2Controller>("number_addition_sentence_2_1", R"({"a": 1, "b": 1, "c": [5], "d": [0, 2]})",
                                                            {"task row 1", "hide index 2"});
    Refused<NumberAdditionSubtractSentenceCore2Controller>("number_subtract_sentence_2_1", R"({"a": 1, "b": 1, "c": [12], "d": [1, 0]})",
                                                            {"task row 1", "12-", "hidden number 12"});
    Refused<NumberAdditionSubtractSentenceCore15Controller>("number_addition_sentence_15_1", R"({"a": 1, "b": 1, "c": [10], "d": [0, 1]})",
                                                             {"task row 1", "=10", "result 10"});
    Refused<NumberAdditionSubtractSentenceCore13Controller>("number_subtract_sentence_13_1", R"({"a": 1, "b": 1, "c": [10], "d": [0, 1]})",
                                                             {"task row 1", "10-", "number 10"});
}

}  // namespace
