// The radar-chart copying work on its shipped template and row: spokes turned by whole degrees from
// straight up, values from 1 on the innermost ring, the closed shape through the handles, and the answer
// given once when every spoke shows the sample's value.
#include <cmath>
#include <set>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Tests/Work/Pattern/3.Chie/Misc/CreateChart/ChartBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1ChartMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/CreateChartRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/CreateChart1/CreateChart1Controller.h"

namespace MyProject {
namespace {

using CreateChart::SliderPanel;
using CreateChart::CreateChart1::CreateChart1Controller;

// The chart board for the radar work, with a way to measure a handle from the centre its spoke
// turns about.
struct Radar : CreateChartTest::ChartBoard {
    // This Open hides the base template of the same name, so the call has to name ChartBoard.
    CreateChart1Controller* Open(int taskId) { return ChartBoard::Open<CreateChart1Controller>("create_chart_1", taskId); }
    // Where a handle stands from the centre of its chart, in the chart's units.
    static glm::vec2 FromCentre(CreateChart::IPanel* panel) {
        // The panel's node stands at the centre of the chart, so the difference of the two
        // positions gives both the direction of the spoke and the handle's distance along it.
        const glm::vec3 p = panel->Handle()->Position() - dynamic_cast<Platform::Component*>(panel)->GetNode()->Position();
        return {p.x, p.y};
    }
};

// Checks the angle formula on its own first, then the handles on screen against it.
TEST(CreateChart1, SpokesShareAFullTurnInWholeDegreesFromStraightUp) {
    struct Case {
        int sliders, angle, spoke;
        float degrees;
    };
    // The angle is 90 + the chart's angle + spoke * step, where the step is 360 / sliders in whole
    // degrees. Seven sliders give 51, so spoke 1 is at 141 and spoke 6 at 90 + 306 = 396. Results
    // above 360 are not wrapped, and the part lost to whole degrees stays as a wider last gap.
    for (const Case& c : {Case{5, 0, 0, 90}, Case{5, 0, 1, 162}, Case{5, 0, 4, 378}, Case{7, 0, 1, 141}, Case{7, 0, 6, 396}, Case{4, 30, 1, 210},
                          Case{3, -90, 2, 240}})
        EXPECT_FLOAT_EQ(CreateChart1Controller::SpokeAngle(c.sliders, c.angle, c.spoke), c.degrees) << c.sliders << " sliders, spoke " << c.spoke;

    // On screen each spoke's slider runs out along its turn, values growing away from the centre.
    Radar board;
    auto* work = board.Open(46);
    const size_t n = work->SliderPanels().size();
    ASSERT_GE(n, 5u);
    for (size_t i = 0; i < n; ++i) {
        // Two stops on the same spoke: the outer one gives the direction, and the ratio of the two
        // lengths gives the ring spacing without knowing the chart's size.
        board.Release(work, i, 0.0f);
        const glm::vec2 inner = Radar::FromCentre(work->SliderPanels()[i]);
        board.Release(work, i, 2.0f);
        const glm::vec2 outer = Radar::FromCentre(work->SliderPanels()[i]);
        // The chart's own angle is passed as 0, so this holds for a task whose chart is not
        // turned.
        const float turn = glm::radians(CreateChart1Controller::SpokeAngle(static_cast<int>(n), 0, static_cast<int>(i)));
        const glm::vec2 along = glm::normalize(outer);
        EXPECT_NEAR(along.x, std::cos(turn), 0.01f) << "spoke " << i;
        EXPECT_NEAR(along.y, std::sin(turn), 0.01f) << "spoke " << i;
        // Slider value v stands on the ring of chart value v + 1: 0 on the first ring, 2 on the third.
        EXPECT_NEAR(glm::length(outer) / glm::length(inner), 3.0f, 0.02f) << "spoke " << i;
    }
}

// Looks for the sample among the row's patterns, then moves one spoke and checks that the lines
// follow the handles round the whole shape.
TEST(CreateChart1, TheSampleShowsEachValueOneLowerAndTheLinesCloseTheShape) {
    Radar board;
    auto* work = board.Open(1);
    const size_t n = work->SliderPanels().size();
    const WorkMixPatternSetupData data = board.shipped->Attach(board.SetupData(1));
    const auto& patterns = data.Tables().Get<WorkCreateChart1PatternMaster>("patterns").All();
    // A multiset ignores the order in which the values stand on the spokes but keeps repeated
    // ones: a pattern of 3, 1, 3 must show as two 2s and one 0.
    std::multiset<int> shown(work->CorrectValues().begin(), work->CorrectValues().end());
    bool fromAPattern = false;
    for (const auto& p : patterns) {
        std::multiset<int> lowered;
        for (int v : p.CorrectValues()) lowered.insert(v - 1);
        fromAPattern = fromAPattern || (p.CorrectValues().size() == n && lowered == shown);
    }
    EXPECT_TRUE(fromAPattern) << "the sample is a pattern's values, each one lower";
    for (size_t i = 0; i < n; ++i)
        EXPECT_EQ(work->SamplePanels()[i]->Slider()->value(), static_cast<float>(work->CorrectValues()[i]));

    // As many lines as spokes: the last one leads from the last handle back to the first, which is
    // what (i + 1) % n picks below.
    ASSERT_EQ(work->SliderLines().size(), n) << "a closed shape";
    // One spoke is moved off its start first, so lines left at their first positions would not
    // pass.
    board.Release(work, 1, 1.0f);
    board.engine.Step(2);
    Platform::Node* canvas = board.task->Find("Canvas");
    for (size_t i = 0; i < n; ++i) {
        // Handle positions are turned into the canvas's local space, the one the line's points are
        // given in.
        const glm::vec3 from = canvas->InverseTransformPoint(work->SliderPanels()[i]->Handle()->Position());
        const glm::vec3 to = canvas->InverseTransformPoint(work->SliderPanels()[(i + 1) % n]->Handle()->Position());
        const Platform::LineRenderer* line = work->SliderLines()[i];
        ASSERT_EQ(line->positionCount(), 2);
        EXPECT_NEAR(line->GetPosition(0).x, from.x, 0.01f) << "line " << i;
        EXPECT_NEAR(line->GetPosition(0).y, from.y, 0.01f) << "line " << i;
        EXPECT_NEAR(line->GetPosition(1).x, to.x, 0.01f) << "line " << i;
        EXPECT_NEAR(line->GetPosition(1).y, to.y, 0.01f) << "line " << i;
    }
    for (const Platform::LineRenderer* line : work->SampleLines()) EXPECT_EQ(line->positionCount(), 2) << "the sample's shape is drawn";
}

// Puts all spokes but one right, holds the last at a right reading, and only then lets go. The
// answer may come from the release alone.
TEST(CreateChart1, AnsweredOnceWhenEverySpokeShowsTheSampleValueAndNeverWhileOneIsHeld) {
    Radar board;
    auto* work = board.Open(21);
    const std::vector<int> sample = work->CorrectValues();
    const size_t n = sample.size();
    // The spoke left for last must have a sample value other than 0; at 0 it would be right
    // untouched and the chart solved too early.
    const size_t moved = Radar::Moved(sample);
    // Moved returns SIZE_MAX for a sample of zeros only, which stops the test here before it is
    // used as an index.
    ASSERT_LT(moved, n);
    for (size_t i = 0; i < n; ++i)
        if (i != moved) board.Release(work, i, static_cast<float>(sample[i]));
    EXPECT_FALSE(board.Solved(work)) << "one spoke is still off";
    EXPECT_TRUE(board.host->answers.empty()) << "a wrong shape is no miss";
    // Held where it reads right, the spoke is not the child's answer yet.
    board.Hold(work, moved, static_cast<float>(sample[moved]) + 0.2f);
    // Sixty frames are as long as Release waits for a slider to settle, so a judgement made during
    // the hold would have shown by now.
    board.engine.Step(60);
    EXPECT_FALSE(board.Solved(work));
    board.LetGo(work, moved);
    // The wait covers both the glide to the whole value and the pause before the answer.
    ASSERT_TRUE(board.UntilAnswers(1, 120));
    EXPECT_TRUE(board.host->answers.front());
    for (SliderPanel* panel : work->SliderPanels()) EXPECT_FALSE(panel->Slider()->interactable());
    // Keeps running after the answer so that a second one would be caught.
    board.engine.Step(90);
    EXPECT_EQ(board.host->answers.size(), 1u);
}

TEST(CreateChartRows, TheShippedRadarRowsPassTheirCheckFromOneWithThreeSpokesOrMore) {
    Radar board;
    const TestSupport::ShippedWorkRow shipped("create_chart_1");
    const WorkMixPatternSetupData data = shipped.Attach(board.SetupData(1));
    const auto& tasks = data.Tables().Get<WorkCreateChart1Master>("tasks").All();
    const auto& patterns = data.Tables().Get<WorkCreateChart1PatternMaster>("patterns").All();
    const auto& charts = data.Tables().Get<WorkCreateChart1ChartMaster>("charts").All();
    EXPECT_EQ(tasks.size(), 50u);
    // The table paths come first; the check uses them to name the faulty table in its error.
    const CreateChartRows::Tables tables{shipped.Row().TablePath("tasks"), shipped.Row().TablePath("patterns"), shipped.Row().TablePath("charts"),
                                         tasks, patterns, charts};
    // The last two arguments are the lowest value of the scale and the fewest sliders: radar
    // values start at 1, and a closed shape needs three spokes.
    EXPECT_NO_THROW(CreateChartRows::Check(tables, 1, 3));
}

}  // namespace
}  // namespace MyProject
