// The turned-grid screen on its shipped template and row: every shipped task loads and fits the screen's
// lists; a task shows the arrow and title of its turn, answer grids whose shapes stand turned, exactly
// one grid the turned sample; a wrong tap is one miss and leaves every grid tappable, the right one turns
// the sample the full angle in a second per quarter and answers once.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/RotateGridMaster/Master/Generated/Scripts/Runtime/WorkRotateGrid1Master.h"
#include "Base/Master/RotateGridMaster/Master/Generated/Scripts/Runtime/WorkRotateGrid1PatternMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/RotateGrid/RotateGridFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RotateGrid/Scripts/RotateGrid1/RotateGrid1Controller.h"

namespace MyProject::RotateGrid::RotateGrid1 {
namespace {

const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("rotate_grid_1");
    return row;
}

std::shared_ptr<MasterTableObject<WorkRotateGrid1Master>> ShippedTasks() {
    return WorkRotateGrid1Master::LoadTableObject(Shipped().Row().TablePath("tasks"));
}

// The first shipped task of the turn asked, 0 when there is none.
int TaskOf(bool isRight, int rotateCount) {
    // The local keeps the table alive while its rows are read. A caller must check for 0 before
    // using the result as a task id, as the turn test does.
    const auto tasks = ShippedTasks();
    for (const WorkRotateGrid1Master& task : *tasks)
        if (task.IsRight() == isRight && task.RotateCount() == rotateCount) return task.TaskId();
    return 0;
}

// Opens one task on the given board and lets a second pass after setup. The running id is split
// into mission and place, five tasks to a mission: task 7 gives 6 / 5 + 1 = 2 and 6 % 5 + 1 = 2.
// Null means the template could not be made; otherwise the screen belongs to the board's scene and
// must not be used after it.
RotateGrid1Controller* SetUpTask(AdditionCoreTest::Board& b, int taskId) {
    auto* screen = b.Make<RotateGrid1Controller>(Shipped().Row().Kind().templatePath);
    if (!screen) return nullptr;
    auto setup = screen->SetupAsync(Shipped().Attach(WorkMixPatternSetupData(&b.host, WorkId("rotate_grid_1"), MissionNumber((taskId - 1) / 5 + 1),
                                                                            taskId, (taskId - 1) % 5 + 1, false, false)));
    b.Await(setup);
    b.Seconds(1.0f);
    return screen;
}

// The angle between two turns, 0 to 180 degrees.
float Apart(float a, float b) {
    // fmod keeps the sign of its first argument, so 360 is added and the remainder taken again to
    // land between 0 and 360. 10 against 350 gives -340, then 20; 350 against 10 gives 340, and
    // the next line takes 360 - 340 = 20. This lets -270 match an angle read back as 90.
    const float d = std::fmod(std::fmod(a - b, 360.0f) + 360.0f, 360.0f);
    return std::min(d, 360.0f - d);
}

TEST(RotateGrid1Screen, EveryShippedTaskLoadsAndFitsTheScreen) {
    const auto tasks = ShippedTasks();
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->All().size(), 50u) << "ten missions of five tasks";
    const auto stages = WorkRotateGrid1PatternMaster::LoadTableObject(Shipped().Row().TablePath("patterns"));
    ASSERT_NE(stages, nullptr);
    EXPECT_NO_THROW(RotateGrid1Model::CheckTasks(*tasks, Shipped().Row().TablePath("tasks"), *stages, Shipped().Row().TablePath("patterns")));
    // Each turn's title voice says what the title shows.
    for (const char* turn : {"right", "left"}) {
        SCOPED_TRACE(turn);
        const WorkRowTitle& title = Shipped().Row().Title(turn);
        // The title loses its style tags, spaces and line breaks and is then compared with the
        // words of its voices joined in order, so a missing or swapped voice shows up as different
        // text.
        std::string shown = MasterText::ReplaceAll(MasterText::ReplaceAll(title.text, "<style=em>", ""), "</style>", "");
        shown = MasterText::ReplaceAll(MasterText::ReplaceAll(shown, " ", ""), "\n", "");
        std::string heard;
        for (const std::string& voice : title.voices) heard += TestSupport::HeardVoice(voice);
        EXPECT_EQ(heard, shown);
    }
    // The screen's own check (layouts, colours, scales) runs on the first task of a scene: the first task of
    // every mission, each in a scene of its own.
    for (int taskId = 1; taskId <= 50; taskId += 5) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        RotateGrid1Controller* screen = SetUpTask(b, taskId);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->AnswerButtons().size(), screen->Task().choices.size());
    }
}

TEST(RotateGrid1Screen, ATaskShowsItsTurnAndOnlyTheTurnedSampleAnswers) {
    struct Case {
        bool isRight;
        int rotateCount;
    };
    // Three quarters right and one quarter left end at the same angle and ask for the same grid,
    // so only the arrow, the title and the way the sample moves tell them apart.
    for (const Case c : {Case{true, 3}, Case{false, 1}, Case{true, 1}}) {
        const int taskId = TaskOf(c.isRight, c.rotateCount);
        SCOPED_TRACE(std::string(c.isRight ? "right " : "left ") + std::to_string(c.rotateCount) + ", task " + std::to_string(taskId));
        ASSERT_GT(taskId, 0) << "no shipped task of this turn";
        AdditionCoreTest::Board b;
        RotateGrid1Controller* screen = SetUpTask(b, taskId);
        ASSERT_NE(screen, nullptr);
        const WorkRowTitle& title = Shipped().Row().Title(c.isRight ? "right" : "left");
        EXPECT_EQ(b.host.title.text, title.text);
        EXPECT_EQ(b.host.title.voiceFileNames, title.voices);
        EXPECT_EQ(b.root->Find("Arrows/Right")->ActiveSelf(), c.isRight);
        EXPECT_EQ(b.root->Find("Arrows/Left")->ActiveSelf(), !c.isRight);

        // A turn to the right is a negative angle about z: three quarters right are -270, one
        // quarter left is 90.
        const float angle = (c.isRight ? -90.0f : 90.0f) * static_cast<float>(c.rotateCount);
        Platform::Node* right = nullptr;
        Platform::Node* wrong = nullptr;
        const std::optional<RotateGridWorks::ShownGrid> sample = RotateGridWorks::Sample(b.root);
        ASSERT_TRUE(sample);
        // Turned is given quarters to the right, so a left turn is passed as the rest of a full
        // one: one quarter left is 4 - 1 = 3 to the right.
        const RotateGridWorks::ShownGrid expected = RotateGridWorks::Turned(*sample, c.isRight ? c.rotateCount : 4 - c.rotateCount);
        // The right grid is found from the cells drawn on screen. Only afterwards is it compared
        // with the task's correctIndex, so grids drawn in another order than the data says would
        // fail.
        for (Platform::Node* choice : RotateGridWorks::Choices(b.root)) {
            const AnswerButton* button = choice->GetComponent<AnswerButton>();
            for (const Platform::SpriteRenderer* shape : button->Panel()->Shapes())
                EXPECT_LT(Apart(shape->GetNode()->LocalEulerAngles().z, angle), 0.01f) << "every shape stands at the turn's angle";
            for (const Platform::SpriteRenderer* outline : button->Panel()->Outlines())
                EXPECT_LT(Apart(outline->GetNode()->LocalEulerAngles().z, angle), 0.01f);
            (RotateGridWorks::SameCells(*RotateGridWorks::ChoiceGrid(choice), expected) ? right : wrong) = choice;
        }
        ASSERT_NE(right, nullptr) << "no grid shows the sample turned";
        ASSERT_NE(wrong, nullptr);
        EXPECT_EQ(right, screen->AnswerButtons()[static_cast<size_t>(screen->Task().correctIndex)]->GetNode());

        b.Tap(wrong);
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});
        b.Tap(wrong);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false})) << "the wrong grid can be tapped again";

        Platform::Node* panel = b.root->Find("Sample/Panel");
        // Sent as plain input with two steps after it, so that the clock can then be run to the
        // middle of the turn and not past its end.
        Platform::UITestInput::Tap(right);
        b.engine.Step(2);
        // The checkmark and the first wait, then half the turn: the sample has moved the turn's way, not the short way.
        b.Seconds(1.0f + 0.5f * static_cast<float>(c.rotateCount));
        // At half time a three-quarter turn to the right should stand near -135. On the short way
        // to the same end it would be near 45, which is 180 degrees off and far outside the 20
        // allowed.
        const float halfway = panel->LocalEulerAngles().z;
        EXPECT_LT(Apart(halfway, angle / 2.0f), 20.0f) << "half of " << angle << " after half the time, at " << halfway;
        EXPECT_TRUE(b.host.answers.size() == 2u);
        // The right answer is reported only after the turn: the list still has two entries in
        // mid-turn and must have its true once the tap blocker lifts.
        b.engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 200000);
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, false, true}));
        EXPECT_TRUE(b.host.blockedAtRightAnswer);
        EXPECT_LT(Apart(panel->LocalEulerAngles().z, angle), 0.01f) << "the sample ends turned like the right grid";
    }
}

TEST(RotateGrid1Screen, EmptyCellsAreClearAndTheCheckmarkSitsInsideTheBottomRightCorner) {
    // One task of each grid side the rows have.
    std::vector<int> taskIds;
    std::vector<int> sides;
    const auto tasks = ShippedTasks();
    for (const WorkRotateGrid1Master& task : *tasks)
        if (std::find(sides.begin(), sides.end(), task.Size()) == sides.end()) {
            sides.push_back(task.Size());
            taskIds.push_back(task.TaskId());
        }
    ASSERT_GE(sides.size(), 2u);
    // Negative means not measured yet. The first button sets it, and the later ones, across the
    // grid sides, are compared with it.
    float offset = -1.0f;
    for (const int taskId : taskIds) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        AdditionCoreTest::Board b;
        RotateGrid1Controller* screen = SetUpTask(b, taskId);
        ASSERT_NE(screen, nullptr);
        const RotateGridTask& task = screen->Task();
        // Index i must mean the same cell in the sample, the shapes and the outlines. An empty
        // cell, 0, therefore still has its shape and outline, but both must be fully transparent.
        for (size_t i = 0; i < task.sample.size(); ++i) {
            const float alpha = screen->Sample()->Shapes()[i]->color().a;
            if (task.sample[i] == 0)
                EXPECT_EQ(alpha, 0.0f) << "empty cell " << i;
            else
                EXPECT_GT(alpha, 0.9f) << "shape " << i;
            EXPECT_EQ(screen->Sample()->Outlines()[i]->color().a == 0.0f, task.sample[i] == 0);
        }
        for (AnswerButton* button : screen->AnswerButtons()) {
            // Distances are taken from the centre of a square area: with a side of 3, half is 1.5,
            // and a mark at (1.2, -1.2) lies 0.3 in from the right and 0.3 up from the bottom.
            const glm::vec2 area = button->TapArea()->size();
            EXPECT_NEAR(area.x, area.y, 1e-4f);
            const float half = area.x / 2.0f;
            const glm::vec3 mark = button->Checkmark()->GetNode()->LocalPosition();
            // The tap area is the grid: its drawn side is the cells' spacing times the grid's scale.
            const float drawn = static_cast<float>(task.size) * 1.4375f * button->Panel()->ScaleBase()->LocalScale().x;
            EXPECT_NEAR(area.x, drawn, 1e-3f);
            const float fromRight = half - mark.x, fromBottom = mark.y + half;
            EXPECT_GT(fromRight, 0.0f);
            EXPECT_NEAR(fromRight, fromBottom, 1e-4f) << "as far in from the right edge as up from the bottom one";
            if (offset < 0.0f) offset = fromRight;
            EXPECT_NEAR(fromRight, offset, 1e-4f) << "the same offset for every grid side";
        }
    }
}

TEST(RotateGrid1Screen, ATurnOfNoQuartersShowsTheGridsUnturnedAndStillAnswers) {
    // A task row of the editor's range that no shipped row uses: no quarter turn, to the left.
    const TestSupport::ShippedWorkRow row("rotate_grid_1");
    AdditionCoreTest::Board b;
    // The template is made before the resource roots change below; the setup is started after
    // that, so the tables it loads are the fixture's.
    auto* screen = b.Make<RotateGrid1Controller>(row.Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    TestSupport::TempFolder folder;
    // The folder must exist first, because ofstream does not create it. Each stream is a temporary
    // that closes at the end of its statement, so both files are complete before the setup reads
    // them. The pattern "11" over "00" looks different after one, two or three quarters, so a grid
    // turned by mistake could not pass for the sample.
    std::filesystem::create_directories(folder.Path() / "Master");
    std::ofstream(folder.Path() / (row.Row().TablePath("tasks") + ".json"))
        << R"({"m_all": [{"a": 1, "b": [1], "c": 3, "d": 2, "e": 2, "f": 2, "g": 0, "h": false, "i": true}]})";
    std::ofstream(folder.Path() / (row.Row().TablePath("patterns") + ".json")) << R"({"m_all": [{"a": 1, "b": "11\n00"}]})";
    // The fixture's two tables first; everything else (layouts, colours, pictures) as shipped.
    MasterTest::RootScope masters{folder.Path().string()};
    Platform::Resources::AddSearchRoot(MasterTest::ShippedRoot());
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());

    auto setup = screen->SetupAsync(row.Attach(WorkMixPatternSetupData(&b.host, WorkId("rotate_grid_1"), MissionNumber(1), 1, 1, false, false)));
    b.Await(setup);
    b.Seconds(1.0f);
    EXPECT_EQ(b.host.title.text, row.Row().Title("left").text);
    EXPECT_TRUE(b.root->Find("Arrows/Left")->ActiveSelf());
    for (AnswerButton* button : screen->AnswerButtons())
        for (const Platform::SpriteRenderer* shape : button->Panel()->Shapes()) EXPECT_LT(Apart(shape->GetNode()->LocalEulerAngles().z, 0.0f), 0.01f);
    // No quarters to the left count as 4 - 0 = 4 to the right, a full turn, so the right choice
    // must equal the sample cell for cell.
    const std::vector<int>& right = screen->Task().choices[static_cast<size_t>(screen->Task().correctIndex)];
    EXPECT_EQ(right, screen->Task().sample) << "four quarters to the right: the sample itself";

    b.Tap(screen->AnswerButtons()[static_cast<size_t>(screen->Task().correctIndex)]->GetNode());
    EXPECT_EQ(b.host.answers, std::vector<bool>{true}) << "a turn of no length still ends";
    EXPECT_LT(Apart(b.root->Find("Sample/Panel")->LocalEulerAngles().z, 0.0f), 0.01f);
}

}  // namespace
}  // namespace MyProject::RotateGrid::RotateGrid1
