// The shape works answered by tapping: the load check of the task rows, what a task draws (the asked
// shape from the run's picker, distractors other than it, pictures all different), and both screens
// played on their shipped templates and rows.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Shape/SelectShapeFinders.h"
#include "Tests/Work/Pattern/3.Chie/Shape/ShapeBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Master/Generated/Scripts/Runtime/WorkSelectShape1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/Common/SelectShapeRules.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeTap/SelectShapeTapController.h"

namespace MyProject::SelectShape {
namespace {

using Draw = SelectShapeTapController::Draw;
constexpr ShapeType C = ShapeType::CIRCLE, T = ShapeType::TRIANGLE, S = ShapeType::SQUARE, R = ShapeType::STAR, H = ShapeType::HEART;
// The draw tests count on there being five shapes here: the first five draws must cover the list.
const std::vector<ShapeType> kAll{C, T, S, R, H};

// Asks the table itself, so the expectation about pictures of things follows the master data when
// rows are added or removed.
bool HasThing(ShapeType shape) {
    const auto& rows = ShapeSpriteMasterTable::All();
    return std::any_of(rows.begin(), rows.end(), [&](const ShapeSpriteMaster& r) { return r.HasName() && r.GetShapeType() == shape; });
}

// The message of the check's failure; empty when the row passes.
std::string Refusal(const std::string& rule, const WorkSelectShape1Master& row, int maxChoices) {
    // Only the check's own exception type becomes text; an exception of another type leaves this
    // function and fails the test instead of passing for a refusal.
    try {
        const std::vector<WorkSelectShape1Master> rows{row};
        Check("Master/t", rows, SelectShapeTapController::Needs(rule, maxChoices));
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

TEST(SelectShapeTapRows, ARowTheScreenCannotPlayIsRefusedNamingTableAndTask) {
    // The counts are lists, and a single number is a fixed count that the message prints as a
    // range: {5} reads "choices 5 to 5". The refusal is a fragment to look for, not the whole
    // message.
    struct Case {
        const char* what;
        const char* rule;
        std::vector<int> correct;
        std::vector<int> total;
        std::vector<ShapeType> asked;
        std::vector<ShapeType> wrong;
        const char* refusal;  // nullptr: taken
    };
    // The pool is judged after the asked shape is taken out. Asking C with the pool {C} leaves
    // nothing for the two wrong buttons of a three-button row, so it is refused; the same pool
    // passes with three right pictures out of three, as no wrong one is needed.
    const std::vector<Case> cases{
        {"four buttons of all shapes", "name", {1}, {4}, kAll, kAll, nullptr},
        {"fewer distractors than wrong buttons show fewer buttons", "name", {1}, {4}, {C, T}, {C, T, S}, nullptr},
        {"the asked shape is no distractor of itself", "name", {1}, {3}, {C}, {C}, "an empty distractor pool besides the asked shape 1"},
        {"more buttons than the screen has", "name", {1}, {5}, kAll, kAll, "choices 5 to 5, the screen takes 2 to 4"},
        {"one button answers nothing", "name", {1}, {1}, kAll, kAll, "choices 1 to 1"},
        {"no shape to ask", "name", {1}, {2}, {}, kAll, "no shape to ask"},
        {"a grid with distractors", "all", {2}, {4}, {C, T}, {C, T, S}, nullptr},
        {"an empty distractor pool", "all", {1}, {3}, {C}, {C}, "an empty distractor pool besides the asked shape 1"},
        {"every picture right needs no pool", "all", {3}, {3}, {C}, {C}, nullptr},
        {"more right pictures than pictures", "all", {4}, {3}, kAll, kAll, "right answers 4 to 4 among 3 choices"},
        {"no count of right pictures", "all", {}, {3}, kAll, kAll, "no count of right answers"},
        {"more pictures than the grid holds", "all", {1}, {9}, kAll, kAll, "choices 9 to 9, the screen takes 1 to 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The limit goes with the rule, four buttons or eight pictures. One side of the comparison
        // is made a std::string because comparing two char pointers would compare addresses. The
        // task number 7 is there to be found in the message below.
        const std::string refusal = Refusal(c.rule, WorkSelectShape1Master(7, c.correct, c.total, c.asked, c.wrong), c.rule == std::string("name") ? 4 : 8);
        if (!c.refusal) {
            EXPECT_EQ(refusal, "");
            // A taken row has no fragment, and the null pointer must not reach the find below.
            continue;
        }
        EXPECT_NE(refusal.find("Master/t task 7: "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

// The pickers' memory of the run and of the scene is the engine's.
class SelectShapeTapDraw : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so what was drawn in one test does not reach
    // the next. The engine is a member and therefore exists before this signal is sent.
    void SetUp() override { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
};

// With a single shape in the list there is no other to turn to, so avoiding the last one asked has
// to give way: six draws under each rule must all give S.
TEST_F(SelectShapeTapDraw, OneShapeToAskIsAskedEveryTime) {
    const WorkSelectShape1Master row(1, {2}, {4}, {S}, kAll);
    for (const std::string rule : {"name", "all"}) {
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(SelectShapeTapController::DrawTask(rule, row).asked, S) << rule;
        }
    }
}

TEST_F(SelectShapeTapDraw, NoShapeIsAskedAgainUntilEveryShapeWasAskedAcrossTheRules) {
    const WorkSelectShape1Master row(1, {1}, {3}, kAll, kAll);
    // The picker is the run's: the two screens take turns on it.
    std::vector<ShapeType> asked;
    // Even draws use the grid rule and odd ones the naming rule, both on the same row. Forty draws
    // go through the five shapes eight times, so the seam between two rounds is crossed seven
    // times.
    for (int k = 0; k < 40; ++k) asked.push_back(SelectShapeTapController::DrawTask(k % 2 ? "name" : "all", row).asked);
    // Five draws with a repeat, such as C, T, C, S, R, would leave only four entries in the set.
    EXPECT_EQ(std::set<ShapeType>(asked.begin(), asked.begin() + 5).size(), 5u) << "every shape once before any twice";
    for (size_t k = 1; k < asked.size(); ++k) {
        EXPECT_NE(asked[k], asked[k - 1]) << "draw " << k << ": the shape asked last is not asked again as the list starts over";
    }
}

TEST_F(SelectShapeTapDraw, TheButtonsShowTheAskedShapeOnceAmongDifferentDistractors) {
    for (const int total : {2, 3, 4}) {
        // H is missing from the distractors, so asking H leaves four of them and asking another
        // shape leaves three. Three is just enough for the wrong buttons of the largest count,
        // four, so no row here is cut short.
        const WorkSelectShape1Master row(1, {1}, {total}, kAll, {C, T, S, R});
        for (int k = 0; k < 8; ++k) {
            const Draw d = SelectShapeTapController::DrawTask("name", row);
            ASSERT_EQ(d.choices.size(), static_cast<size_t>(total));
            EXPECT_EQ(std::count(d.choices.begin(), d.choices.end(), d.asked), 1);
            EXPECT_EQ(std::set<ShapeType>(d.choices.begin(), d.choices.end()).size(), d.choices.size()) << "no shape twice";
            // Stops the test here on a wrong count, since the next lines read the first picture.
            ASSERT_EQ(d.pictures.size(), 1u);
            EXPECT_EQ(d.pictures[0]->GetShapeType(), d.asked) << "the thing has the asked shape";
            EXPECT_EQ(d.pictures[0]->HasName(), HasThing(d.asked)) << "a picture of a thing wherever the table holds one of the shape";
        }
    }
}

TEST_F(SelectShapeTapDraw, ARowOfFewerDistractorsThanWrongButtonsShowsEachOnceAndFewerButtons) {
    const WorkSelectShape1Master row(1, {1}, {4}, {C}, {C, T, S});
    for (int k = 0; k < 6; ++k) {
        const Draw d = SelectShapeTapController::DrawTask("name", row);
        // Taking C out of the pool leaves T and S, so three buttons appear although the row says
        // four. The multiset ignores the order but still notices a repeated shape or an extra
        // button.
        EXPECT_EQ(std::multiset<ShapeType>(d.choices.begin(), d.choices.end()), (std::multiset<ShapeType>{C, T, S}));
    }
}

TEST_F(SelectShapeTapDraw, TheGridHoldsTheRightCountOfTheAskedShapeAndDifferentPictures) {
    // Three of the eight pictures are right, and the other five come from two shapes: T and R when
    // C is asked. Shapes must therefore repeat among the wrong pictures, while the pictures
    // themselves must not.
    const WorkSelectShape1Master row(1, {3}, {8}, {C, T}, {C, T, R});
    for (int k = 0; k < 10; ++k) {
        const Draw d = SelectShapeTapController::DrawTask("all", row);
        ASSERT_EQ(d.choices.size(), 8u);
        EXPECT_EQ(std::count(d.choices.begin(), d.choices.end(), d.asked), 3);
        for (ShapeType s : d.choices) {
            EXPECT_TRUE(s == d.asked || s == C || s == T || s == R) << static_cast<int>(s);
        }
        ASSERT_EQ(d.pictures.size(), d.choices.size());
        for (size_t i = 0; i < d.pictures.size(); ++i) {
            EXPECT_EQ(d.pictures[i]->GetShapeType(), d.choices[i]) << "picture " << i;
        }
        // Compares the addresses of the rows, so two pictures of one shape count as different as
        // long as they come from different rows.
        EXPECT_EQ(std::set<const ShapeSpriteMaster*>(d.pictures.begin(), d.pictures.end()).size(), d.pictures.size()) << "every picture differs";
    }
}

// Both rows are built on the first call, whichever is asked for, and live until the program ends,
// so the returned reference stays good across tests. Any id other than select_shape_1 gets the row
// of select_shape_6.
const TestSupport::ShippedWorkRow& Shipped(const std::string& workId) {
    static const TestSupport::ShippedWorkRow name("select_shape_1");
    static const TestSupport::ShippedWorkRow all("select_shape_6");
    return workId == "select_shape_1" ? name : all;
}

// The task id must be one of the shipped rows, because the row found is used straight away.
const WorkSelectShape1Master& ShippedTask(const std::string& workId, int taskId) {
    const WorkMixPatternSetupData data =
        Shipped(workId).Attach(WorkMixPatternSetupData(nullptr, WorkId(workId), MissionNumber(1), taskId, 1, false, false));
    const auto& rows = data.Tables().Get<WorkSelectShape1Master>("tasks").All();
    return *std::find_if(rows.begin(), rows.end(), [&](const WorkSelectShape1Master& r) { return r.TaskId() == taskId; });
}

std::vector<float> Xs(const std::vector<Platform::Node*>& nodes) {
    std::vector<float> xs;
    for (Platform::Node* n : nodes) xs.push_back(n->LocalPosition().x);
    return xs;
}

TEST(SelectShapeTapScreen, TheNamingButtonsStandByTheirCountAndAWrongTapIsOneMiss) {
    // Task 1 shows two buttons, 11 three, 31 four (as the shipped rows give them).
    for (const int taskId : {1, 11, 31}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        const WorkSelectShape1Master& row = ShippedTask("select_shape_1", taskId);
        ASSERT_EQ(row.TotalCounts().size(), 1u);
        const size_t total = static_cast<size_t>(row.TotalCounts()[0]);
        AdditionCoreTest::Board b;
        ASSERT_NE(ShapeBoard::SetUpTask<SelectShapeTapController>(b, Shipped("select_shape_1"), taskId), nullptr);
        EXPECT_EQ(b.host.title.text, Shipped("select_shape_1").Row().Title("one").text);
        const std::vector<Platform::Node*> buttons = SelectShapeFinders::AnswerButtons(b.root);
        ASSERT_EQ(buttons.size(), total);
        const std::vector<float> xs = Xs(buttons);
        // Only the three-button layout moves a button to the middle, and it is the third. With two
        // or four buttons none may stand at x 0, so a layout left in the three-button form would
        // show up here.
        if (total == 3) {
            EXPECT_EQ(xs[2], 0.0f) << "the third button stands under the middle";
            EXPECT_NE(xs[0], 0.0f);
        } else {
            for (float x : xs) {
                EXPECT_NE(x, 0.0f) << "every button keeps its place";
            }
        }
        const std::string thing = SelectShapeFinders::ShapeShown(b.root->Find("Thing/ScaleBase/Picture"));
        std::set<std::string> shapes;
        for (Platform::Node* button : buttons) shapes.insert(SelectShapeFinders::ShapeShown(button->Find("Shape")));
        // The set drops repeats, so it reaches the button count only when each button shows a
        // shape of its own.
        EXPECT_EQ(shapes.size(), total) << "a shape per button";
        EXPECT_TRUE(shapes.contains(thing)) << thing;

        // The thing speaks its shape and answers nothing.
        b.Tap(b.root->Find("Thing"));
        EXPECT_TRUE(b.host.answers.empty());
        const WorkPlayerSupport::AnswerFinder finder = SelectShapeFinders::NameTheShape();
        // Both buttons are picked while the screen is still untouched, so the two taps below do
        // not depend on what the first one changes.
        Platform::Node* wrong = finder.wrong(b.root);
        Platform::Node* right = finder.right(b.root);
        ASSERT_NE(wrong, nullptr);
        ASSERT_NE(right, nullptr);
        b.Tap(wrong);
        // The miss is noted at once and leaves no checkmark, and the task goes on: the right tap
        // below adds its answer after this one.
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        EXPECT_FALSE(SelectShapeFinders::Found(wrong));
        b.Tap(right);
        b.Seconds(4.0f);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
        EXPECT_TRUE(b.host.blockedAtRightAnswer) << "taps stay blocked through the answer";
        EXPECT_TRUE(SelectShapeFinders::Found(right));
    }
}

TEST(SelectShapeTapScreen, EveryPictureOfTheShapeIsFoundBeforeTheTaskIsAnswered) {
    // Task 1 asks one picture among three, 11 two among four.
    for (const int taskId : {1, 11}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        const WorkSelectShape1Master& row = ShippedTask("select_shape_6", taskId);
        ASSERT_EQ(row.CorrectCounts().size(), 1u);
        const int correct = row.CorrectCounts()[0];
        AdditionCoreTest::Board b;
        ASSERT_NE(ShapeBoard::SetUpTask<SelectShapeTapController>(b, Shipped("select_shape_6"), taskId), nullptr);
        const std::string asked = SelectShapeFinders::ShapeShown(b.root->Find("ShapeInfo/Shape"));
        const ChieShapeMaster* askedRow = nullptr;
        // The asked shape's row is recognised by the name written on the panel. That row then
        // supplies the word and the voice file for the title expected below.
        for (const ChieShapeMaster& s : ChieShapeMasterTable::All())
            if (SelectShapeFinders::ShapeShown(b.root->Find("ShapeInfo/Shape")) == asked && b.root->Find("ShapeInfo/Name") &&
                b.root->Find("ShapeInfo/Name")->GetComponent<Platform::TextMesh>()->text() == s.Name())
                askedRow = &s;
        ASSERT_NE(askedRow, nullptr) << "the panel names its shape";
        const TestSupport::ShippedWorkRow& shipped = Shipped("select_shape_6");
        const WorkTitle title = shipped.Title({{"shape", askedRow->Name(), askedRow->VoiceFileName()}}, correct > 1 ? "many" : "one");
        EXPECT_EQ(b.host.title.text, title.text);
        EXPECT_EQ(b.host.title.voiceFileNames, title.voices);
        // The word for "all" belongs in the title exactly when more than one picture is right:
        // task 1 must lack it and task 11 must have it.
        EXPECT_EQ(correct > 1, b.host.title.text.find("すべて") != std::string::npos);

        const std::vector<Platform::Node*> pictures = SelectShapeFinders::Pictures(b.root);
        ASSERT_EQ(pictures.size(), static_cast<size_t>(row.TotalCounts()[0]));
        std::vector<Platform::Node*> rights;
        // The right pictures are collected once, before any tap, and straight from their names.
        // PictureTaps would leave out those already found, and the loop below needs to tap a found
        // one again.
        for (Platform::Node* p : pictures)
            if (SelectShapeFinders::ShapeShown(p->Find("ScaleBase/Picture")) == asked) rights.push_back(p);
        ASSERT_EQ(rights.size(), static_cast<size_t>(correct));

        for (int k = 0; k < correct; ++k) {
            b.Tap(rights[static_cast<size_t>(k)]);
            // Runs only while a right picture is left. With one right picture it is skipped; with
            // two it runs after the first tap and not after the second.
            if (k + 1 < correct) {
                b.Seconds(3.0f);
                EXPECT_TRUE(b.host.answers.empty()) << "a picture is left to find";
                // The one found again takes nothing, a wrong one is a miss.
                b.Tap(rights[static_cast<size_t>(k)]);
                b.Seconds(3.0f);
                EXPECT_TRUE(b.host.answers.empty()) << "a found picture tapped again answers nothing";
                b.Tap(SelectShapeFinders::PictureTaps(b.root, false).at(0));
                // Exactly one miss is expected because this block runs at most once for the tasks
                // above. A task with three right pictures would come through twice and hold two
                // misses by then.
                EXPECT_EQ(b.host.answers, std::vector<bool>{false});
            }
        }
        b.Seconds(4.0f);
        // The last answer is read next, which needs a list that is not empty.
        ASSERT_FALSE(b.host.answers.empty());
        EXPECT_TRUE(b.host.answers.back());
        // The task counts as one right answer however many pictures had to be tapped, so task 11
        // with its two pictures also gives 1.
        EXPECT_EQ(b.host.Rights(), 1);
        EXPECT_TRUE(SelectShapeFinders::PictureTaps(b.root, true).empty()) << "every right picture shows its checkmark";
    }
}

}  // namespace
}  // namespace MyProject::SelectShape
