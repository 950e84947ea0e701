// The line-graph copying work: the load check of the chart rows, the settling of a released slider, and the
// screen on its shipped template and row (solved only in the sample's order, never while a slider is held
// or still gliding, the line through the handles, the direction of the sliders).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/PointerEventData.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/CreateChart/ChartBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1ChartMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Master/Generated/Scripts/Runtime/WorkCreateChart1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/Common/CreateChartRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateChart/Scripts/CreateGraph1/CreateGraph1Controller.h"

namespace MyProject {
namespace {

using CreateChart::CreateGraph1::CreateGraph1Controller;
using CreateChart::SliderPanel;

// Each case breaks one thing in otherwise good tables and must fail with a message naming that
// table and row. A correct set at the end shows that the check does not simply refuse everything.
TEST(CreateChartRows, ABadChartPatternOrTaskFailsTheLoadNamingItsTableAndRow) {
    struct Case {
        std::vector<WorkCreateChart1ChartMaster> charts;
        WorkCreateChart1PatternMaster pattern;
        std::vector<int> taskPatterns;
        const char* named;
        const char* why;
    };
    // A chart with id 3 and three sliders, which the patterns below refer to by their second
    // argument. Their third argument is the top of the scale, so 4 allows the values 0 to 4.
    const WorkCreateChart1ChartMaster three(3, 3, 0.0f, 0, 1.0f);
    const std::vector<Case> cases{
        {{three}, WorkCreateChart1PatternMaster(7, 9, 4, {1, 2, 3}), {1, 7}, "Master/p: row 1 (pattern id 7)", "a chart that is not there"},
        {{three}, WorkCreateChart1PatternMaster(7, 3, 4, {1, 2}), {1, 7}, "Master/p: row 1 (pattern id 7)", "fewer values than sliders"},
        {{three}, WorkCreateChart1PatternMaster(7, 3, 4, {1, 5, 2}), {1, 7}, "Master/p: row 1 (pattern id 7)", "a value above the scale"},
        {{three}, WorkCreateChart1PatternMaster(7, 3, 4, {1, -1, 2}), {1, 7}, "Master/p: row 1 (pattern id 7)", "a value below the scale"},
        {{three}, WorkCreateChart1PatternMaster(7, 3, 4, {0, 0, 0}), {1, 7}, "Master/p: row 1 (pattern id 7)", "copied before a move"},
        {{three}, WorkCreateChart1PatternMaster(7, 3, 0, {0, 0, 0}), {1, 7}, "Master/p: row 1 (pattern id 7)", "a scale of one step"},
        {{three, WorkCreateChart1ChartMaster(4, 1, 0.0f, 0, 1.0f)}, WorkCreateChart1PatternMaster(7, 3, 4, {1, 2, 3}), {1, 7},
         "Master/c: row 1 (chart id 4)", "a chart of one slider"},
        {{three}, WorkCreateChart1PatternMaster(7, 3, 4, {1, 2, 3}), {1, 8}, "Master/t: row 0 (task id 1)", "a pattern that is not there"},
        {{three}, WorkCreateChart1PatternMaster(7, 3, 4, {1, 2, 3}), {}, "Master/t: row 0 (task id 1)", "no pattern"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The good pattern comes first and the case's pattern second. Rows count from 0, so the
        // faulty one is reported as row 1 although its id is 7.
        const std::vector<WorkCreateChart1PatternMaster> patterns{WorkCreateChart1PatternMaster(1, 3, 4, {0, 4, 2}), c.pattern};
        // There is a single task, so its errors always name row 0. Its pattern list is what the
        // last two cases break: an id that no pattern has, and an empty list.
        const std::vector<WorkCreateChart1Master> tasks{WorkCreateChart1Master(1, true, c.taskPatterns)};
        // Written out instead of EXPECT_THROW because the message is examined too. A check that
        // passes reaches ADD_FAILURE; an exception of another type is not caught here and fails
        // the test.
        try {
            CreateChartRows::Check({"Master/t", "Master/p", "Master/c", tasks, patterns, c.charts}, 0, 2);
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    // The values 0 and 4 are the two ends of the scale, so this also shows that both limits are
    // allowed.
    const std::vector<WorkCreateChart1PatternMaster> patterns{WorkCreateChart1PatternMaster(1, 3, 4, {0, 4, 2})};
    const std::vector<WorkCreateChart1Master> tasks{WorkCreateChart1Master(1, false, {1})};
    const std::vector<WorkCreateChart1ChartMaster> charts{three};
    EXPECT_NO_THROW(CreateChartRows::Check({"Master/t", "Master/p", "Master/c", tasks, patterns, charts}, 0, 2));
    // Where the sliders start at 1, a sample value of 0 is off the scale.
    EXPECT_THROW(CreateChartRows::Check({"Master/t", "Master/p", "Master/c", tasks, patterns, charts}, 1, 3), MasterDataException);
}

struct Graph : CreateChartTest::ChartBoard {
    CreateGraph1Controller* Open(int taskId) { return ChartBoard::Open<CreateGraph1Controller>("create_graph_1", taskId); }
};

// Drives a single panel with its own range and a completion counter, first through plain releases,
// then through a press that interrupts a glide.
TEST(CreateGraph1, AReleaseSettlesOnTheNearestWholeValueHalvesToTheEvenOneAndSaysSoOnce) {
    Graph board;
    auto* work = board.Open(1);
    SliderPanel* panel = work->SliderPanels()[0];
    int completed = 0;
    // Sets the opened panel up again with a range of 0 to 6, so the released values fit whatever
    // scale the task's row has. The last callback counts how often a release is reported as
    // settled.
    panel->Setup(3, 0.0f, 6.0f, {1, 1, 1, 1}, [] {}, [&completed] { ++completed; });
    struct Case {
        float releasedAt, settlesAt;
    };
    // Both halves end on 2: 1.5 goes up and 2.5 goes down, as 2 is the even neighbour. Rounding
    // halves upwards would put 2.5 on 3. A release at exactly 3 must still be reported once.
    for (const Case& c : {Case{1.4f, 1}, Case{1.6f, 2}, Case{2.5f, 2}, Case{1.5f, 2}, Case{0.2f, 0}, Case{3.0f, 3}}) {
        completed = 0;
        board.Release(work, 0, c.releasedAt);
        EXPECT_EQ(panel->Slider()->value(), c.settlesAt) << c.releasedAt;
        EXPECT_EQ(panel->Value(), static_cast<int>(c.settlesAt));
        EXPECT_EQ(completed, 1) << c.releasedAt;
        EXPECT_FALSE(panel->IsBusy());
    }
    // A press while it glides stops the glide: no settling until the next release.
    completed = 0;
    board.Hold(work, 0, 1.4f);
    board.LetGo(work, 0);
    // A single frame leaves the slider still gliding from 1.4 towards 1 when the second press
    // comes.
    board.engine.Step(1);
    board.Hold(work, 0, 2.3f);
    // Long enough for the first glide to have ended, had the press not stopped it. The count must
    // stay 0 and the value exactly where the child holds it.
    board.engine.Step(60);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(panel->IsPointerDown());
    EXPECT_FLOAT_EQ(panel->Slider()->value(), 2.3f);
    board.LetGo(work, 0);
    board.engine.Step(60);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(panel->Value(), 2);
}

// Tries the sample's values in the wrong places, then all but one right, then the full copy.
TEST(CreateGraph1, SolvedOnlyWhenEverySliderShowsTheSampleValueAtItsPlace) {
    Graph board;
    auto* work = board.Open(11);
    const std::vector<int> sample = work->CorrectValues();
    const size_t n = sample.size();
    ASSERT_GE(n, 3u);
    ASSERT_EQ(work->SliderPanels().size(), n);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(work->SamplePanels()[i]->Slider()->value(), static_cast<float>(sample[i]));
        EXPECT_EQ(work->SliderPanels()[i]->Value(), 0) << "every slider starts at 0";
    }
    // The same values in another order are not the copy.
    std::vector<int> turned(sample.begin() + 1, sample.end());
    // The sample turned by one place: 1, 3, 2 becomes 3, 2, 1.
    turned.push_back(sample.front());
    // A sample of equal values looks the same when turned and would be the right copy, so the step
    // is skipped for it.
    if (turned != sample) {
        for (size_t i = 0; i < n; ++i) board.Release(work, i, static_cast<float>(turned[i]));
        EXPECT_FALSE(board.Solved(work)) << "the sample's values in the wrong places";
    }
    // This slider's sample value is not 0, so at 0 it is certain to be wrong.
    const size_t last = Graph::Moved(sample);
    ASSERT_LT(last, n);
    // Goes back to 0 before the others are put right. The turned values may have left it on its
    // sample value (2, 2, 1 turned is 2, 1, 2, with the first already right), and the chart would
    // then be solved before the last move.
    board.Release(work, last, 0.0f);
    for (size_t i = 0; i < n; ++i)
        if (i != last) board.Release(work, i, static_cast<float>(sample[i]));
    EXPECT_FALSE(board.Solved(work)) << "one slider is still off";
    // Let go 0.3 above the sample value, it settles back down on it: the answer is judged on the
    // settled value.
    board.Release(work, last, static_cast<float>(sample[last]) + 0.3f);
    ASSERT_TRUE(board.UntilAnswers(1, 120));
    EXPECT_TRUE(board.host->answers.front());
    for (SliderPanel* panel : work->SliderPanels()) EXPECT_FALSE(panel->Slider()->interactable()) << "a solved chart takes no more input";
    board.engine.Step(90);
    EXPECT_EQ(board.host->answers.size(), 1u) << "answered once";
}

// Slider a is kept busy while b is made right, once by holding it and once by a glide. Both times
// every slider reads or has read its sample value, yet nothing may be judged.
TEST(CreateGraph1, NotJudgedWhileAnotherSliderIsHeldOrStillGliding) {
    Graph board;
    auto* work = board.Open(11);
    const std::vector<int> sample = work->CorrectValues();
    const size_t n = sample.size();
    // Slider a is the one the child still holds (or that still glides): one whose sample is below the top;
    // slider b, released meanwhile, is wrong until moved.
    size_t a = SIZE_MAX, b = SIZE_MAX;
    // Takes the first pair of different sliders that fits. Slider a needs room above its sample
    // value, because it will settle one step higher; b must not have 0 as its sample value,
    // because it stays untouched at first. Setting b ends both loops.
    for (size_t i = 0; i < n && b == SIZE_MAX; ++i)
        for (size_t j = 0; j < n && b == SIZE_MAX; ++j)
            if (i != j && sample[i] < work->SamplePanels()[i]->Slider()->maxValue() && sample[j] != 0) {
                a = i;
                b = j;
            }
    // Without a fitting pair b is still SIZE_MAX and the test stops here.
    ASSERT_LT(b, n);
    // Slider a is put right here as well, so b alone keeps the chart from being solved.
    for (size_t i = 0; i < n; ++i)
        if (i != b) board.Release(work, i, static_cast<float>(sample[i]));
    ASSERT_FALSE(board.Solved(work));

    // Held at a fraction that reads as the right value, slider a is not the child's answer yet.
    board.Hold(work, a, static_cast<float>(sample[a]) + 0.7f);
    // The release of b lets it settle fully, the moment the chart would be judged if the hold on a
    // were not taken into account.
    board.Release(work, b, static_cast<float>(sample[b]));
    EXPECT_FALSE(board.Solved(work)) << "judged while a slider was held";
    // Let go there, it glides to the value above: released together with b, it must not count as right.
    board.Hold(work, b, static_cast<float>(sample[b]));
    // No frame runs between the two releases, so both sliders glide at the same time and b may
    // settle while a is still on its way.
    board.LetGo(work, b);
    board.LetGo(work, a);
    board.engine.Step(90);
    // With a sample value of 2, a is let go at 2.7 and ends on 3: one step too high, so the chart
    // is wrong once everything is at rest.
    EXPECT_EQ(work->SliderPanels()[a]->Value(), sample[a] + 1);
    EXPECT_FALSE(board.Solved(work)) << "judged while a slider was gliding";
    // Only a has to be moved again; b already stands on its value, and the settling of a completes
    // the copy.
    board.Release(work, a, static_cast<float>(sample[a]));
    ASSERT_TRUE(board.UntilAnswers(1, 120));
    EXPECT_TRUE(board.host->answers.front());
}

// Opens one task of each direction and checks the lines, the way a slider's value grows, and the
// order of the panels.
TEST(CreateGraph1, TheLinesJoinNeighbouringHandlesAndTheDirectionTurnsTheSliders) {
    Graph board;
    for (const int taskId : {1, 16}) {
        SCOPED_TRACE(taskId);
        auto* work = board.Open(taskId);
        const size_t n = work->SliderPanels().size();
        // One line fewer than sliders: the last handle is not joined back to the first, unlike in
        // the radar chart.
        ASSERT_EQ(work->SliderLines().size(), n - 1) << "an open line";
        // Moves the second slider so that the lines at both its sides have to follow it.
        board.Release(work, 1, 2.0f);
        Platform::Node* canvas = board.task->Find("Canvas");
        for (size_t i = 0; i + 1 < n; ++i) {
            Platform::LineRenderer* line = work->SliderLines()[i];
            ASSERT_EQ(line->positionCount(), 2);
            // The handles are brought into the canvas's local space to be compared with the line's
            // points.
            const glm::vec3 from = canvas->InverseTransformPoint(work->SliderPanels()[i]->Handle()->Position());
            const glm::vec3 to = canvas->InverseTransformPoint(work->SliderPanels()[i + 1]->Handle()->Position());
            EXPECT_NEAR(line->GetPosition(0).x, from.x, 0.01f);
            EXPECT_NEAR(line->GetPosition(0).y, from.y, 0.01f);
            EXPECT_NEAR(line->GetPosition(1).x, to.x, 0.01f);
            EXPECT_NEAR(line->GetPosition(1).y, to.y, 0.01f);
        }
        // Side by side the sliders stand upright and values grow upwards; stacked, they lie and grow to the right.
        const glm::vec3 low = work->SliderPanels()[0]->Handle()->Position();
        // Slider 0 has not been moved since the task opened, so the step from its start to 3 shows
        // the direction in which values grow.
        board.Release(work, 0, 3.0f);
        const glm::vec3 high = work->SliderPanels()[0]->Handle()->Position();
        const WorkMixPatternSetupData data = board.shipped->Attach(board.SetupData(taskId));
        // The row is found by position, which needs the task ids to run from 1 without gaps: task
        // 16 is row 15.
        const bool sideBySide = data.Tables().Get<WorkCreateChart1Master>("tasks").All()[static_cast<size_t>(taskId - 1)].IsHorizontal();
        // The handle must move clearly along the growing axis and, in the next check, hardly at
        // all across it. Which axis is which depends on the row's direction.
        EXPECT_GT(sideBySide ? high.y - low.y : high.x - low.x, 0.5f);
        EXPECT_NEAR(sideBySide ? high.x - low.x : high.y - low.y, 0.0f, 0.01f);
        // The sliders run from the first on the left (side by side) or at the bottom (stacked), sample and answer alike.
        const auto inOrder = [&](const auto& panels, const char* chart) {
            // Compares each panel with its neighbour, so one swapped pair is enough to fail. The
            // parameter is generic because sample and answer panels are of different types.
            for (size_t i = 0; i + 1 < n; ++i) {
                const glm::vec3 a = panels[i]->GetNode()->Position(), b = panels[i + 1]->GetNode()->Position();
                EXPECT_GT(sideBySide ? b.x - a.x : b.y - a.y, 0.1f) << chart << " panel " << i;
            }
        };
        inOrder(work->SamplePanels(), "sample");
        inOrder(work->SliderPanels(), "answer");
    }
}

TEST(CreateChartRows, TheShippedLineGraphRowsPassTheirCheckAndPlayBothDirections) {
    Graph board;
    const TestSupport::ShippedWorkRow shipped("create_graph_1");
    const WorkMixPatternSetupData data = shipped.Attach(board.SetupData(1));
    const auto& tasks = data.Tables().Get<WorkCreateChart1Master>("tasks").All();
    EXPECT_EQ(tasks.size(), 50u);
    // Unlike the radar rows, these are checked with a lowest value of 0 and at least two sliders,
    // as an open line needs only two points.
    EXPECT_NO_THROW(CreateChartRows::Check({shipped.Row().TablePath("tasks"), shipped.Row().TablePath("patterns"), shipped.Row().TablePath("charts"),
                                            tasks, data.Tables().Get<WorkCreateChart1PatternMaster>("patterns").All(),
                                            data.Tables().Get<WorkCreateChart1ChartMaster>("charts").All()},
                                           0, 2));
    // A set of bool holds at most two entries, so a size of 2 means that both directions occur in
    // the rows.
    std::set<bool> directions;
    for (const auto& task : tasks) directions.insert(task.IsHorizontal());
    EXPECT_EQ(directions.size(), 2u) << "both directions are played";
}

}  // namespace
}  // namespace MyProject
