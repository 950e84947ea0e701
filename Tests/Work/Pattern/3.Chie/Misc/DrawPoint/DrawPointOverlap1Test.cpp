// The overlap screen: its rows refused when read, its grid spacings, and a task played on the shipped
// template, where the answer is every line of either model and a line they share is drawn once.
#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointScreenBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPointOverlap1/DrawPointOverlap1Controller.h"

namespace MyProject::DrawPoint {
namespace {

using DrawPointOverlap1::DrawPointOverlap1Controller;
using Platform::UITestInput::ScreenPosition;

const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("draw_point_overlap_1");
    return row;
}

// Shipped stage files: 201 and 202 on a 2x2 grid, 281 on a 3x3 grid, 81 on a 5x5 grid.
constexpr int k2x2 = 201, k2x2b = 202, k3x3 = 281, k5x5 = 81;

// Each case builds one task and one pattern and must be refused with an InvalidOperationException.
// Any other exception type is not caught here and fails the test.
TEST(DrawPointOverlap1Rows, ABadTaskOrPatternFailsTheLoadNamingItsTableAndRow) {
    struct Case {
        std::vector<int> taskPatterns;
        WorkDrawPointOverlap1PatternMaster pattern;
        // A part of the message, found anywhere in the text, so the words around it may change
        // while the table, the row and the reason may not.
        const char* named;
        const char* why;
    };
    // Each case breaks one rule and keeps the others. In the second, pattern 1 is valid, so the
    // check has to go on to id 9. In the last, the same stage is used twice so that the grids
    // agree and only the missing spacing is left to refuse.
    const std::vector<Case> cases{
        {{}, WorkDrawPointOverlap1PatternMaster(1, k2x2, k2x2b), "Master/t task 1: no pattern", "a task without a pattern"},
        {{1, 9}, WorkDrawPointOverlap1PatternMaster(1, k2x2, k2x2b), "Master/t task 1: no row for pattern id 9 in Master/p", "a pattern without a row"},
        {{1}, WorkDrawPointOverlap1PatternMaster(1, k2x2, 999), "Master/p pattern 1: no stage file DrawPoint/999", "a missing stage file"},
        {{1}, WorkDrawPointOverlap1PatternMaster(1, k2x2, k3x3), "Master/p pattern 1: stages on a 2x2 and a 3x3 grid", "two grids"},
        {{1}, WorkDrawPointOverlap1PatternMaster(1, k5x5, k5x5), "Master/p pattern 1: a 5x5 grid", "a grid without a spacing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const MasterTableObject<WorkTaskPatternMaster> tasks({WorkTaskPatternMaster(1, c.taskPatterns)});
        const MasterTableObject<WorkDrawPointOverlap1PatternMaster> patterns({c.pattern});
        try {
            DrawPointOverlap1Controller::Check(tasks, "Master/t", patterns, "Master/p");
            // This records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    // The pattern row of the first two cases, now named properly by its task, is accepted. This
    // shows that those refusals came from the task and not from the stages.
    EXPECT_NO_THROW(DrawPointOverlap1Controller::Check(MasterTableObject<WorkTaskPatternMaster>({WorkTaskPatternMaster(1, {1})}), "Master/t",
                                                       MasterTableObject<WorkDrawPointOverlap1PatternMaster>(
                                                           {WorkDrawPointOverlap1PatternMaster(1, k2x2, k2x2b)}),
                                                       "Master/p"));
}

TEST(DrawPointOverlap1Rows, EveryShippedTaskNamesPatternsWhoseStagesCanBeLaidOut) {
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(Shipped().Row().TablePath("tasks"));
    const auto patterns = WorkDrawPointOverlap1PatternMaster::LoadTableObject(Shipped().Row().TablePath("patterns"));
    ASSERT_NE(tasks, nullptr);
    ASSERT_NE(patterns, nullptr);
    EXPECT_EQ(tasks->All().size(), 50u) << "ten missions of five tasks";
    EXPECT_NO_THROW(DrawPointOverlap1Controller::Check(*tasks, Shipped().Row().TablePath("tasks"), *patterns, Shipped().Row().TablePath("patterns")));
}

// The five spacings are fields on the screen, overwritten here with five different numbers so that
// returning the wrong field shows up. Nothing is calculated from them, so exact comparison works.
TEST(DrawPointOverlap1Screen, EachLaidOutGridHasItsSpacingAndAnyOtherIsOutOfRange) {
    AdditionCoreTest::Board b;
    auto* screen = b.Make<DrawPointOverlap1Controller>(Shipped().Row().Kind().templatePath);
    ASSERT_NE(screen, nullptr);
    screen->m_scale_2_2 = 1.0f;
    screen->m_scale_2_3 = 2.0f;
    screen->m_scale_3_3 = 3.0f;
    screen->m_scale_3_4 = 4.0f;
    screen->m_scale_4_4 = 5.0f;
    const std::vector<std::pair<glm::ivec2, float>> laidOut{{{2, 2}, 1.0f}, {{2, 3}, 2.0f}, {{3, 3}, 3.0f}, {{3, 4}, 4.0f}, {{4, 4}, 5.0f}};
    for (const auto& [size, spacing] : laidOut) EXPECT_EQ(screen->LayoutSpacing(size.x, size.y), spacing) << size.x << "x" << size.y;
    // Width and height are not interchangeable: 2x3 has a spacing and 3x2 throws, and likewise 3x4
    // and 4x3.
    for (const glm::ivec2 size : {glm::ivec2(3, 2), glm::ivec2(4, 3), glm::ivec2(5, 5), glm::ivec2(1, 3)})
        EXPECT_THROW(screen->LayoutSpacing(size.x, size.y), Platform::ArgumentOutOfRangeException) << size.x << "x" << size.y;
}

// Task 16 (mission 4): two models with one line in common.
TEST(DrawPointOverlap1Screen, EveryLineOfEitherModelIsRightASharedOneOnceAndTheModelsSlideTogetherBeforeTheAnswer) {
    AdditionCoreTest::Board b;
    DrawPointOverlap1Controller* screen = ScreenBoard::SetUpTask<DrawPointOverlap1Controller>(b, Shipped(), "draw_point_overlap_1", 16);
    EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
    ASSERT_EQ(screen->m_sampleAreas.size(), 2u);
    // The models have to start apart, otherwise the later check that both stand at x = 0 would
    // hold without any slide.
    EXPECT_NE(screen->m_sampleAreas[0]->GetNode()->LocalPosition().x, screen->m_sampleAreas[1]->GetNode()->LocalPosition().x);

    const auto dot = [&](glm::ivec2 p) { return ScreenPosition(DrawPointWorks::DotAt(b.root, p)); };
    const auto draw = [&](glm::ivec2 from, glm::ivec2 to) { ScreenBoard::Stroke(b, {dot(from), (dot(from) + dot(to)) * 0.5f, dot(to)}); };
    const std::vector<DrawPointStageLineData> figure = DrawPointWorks::ShownFigure(b.root);
    std::vector<DrawPointStageLineData> lines, shared;
    // The figure lists the lines of both models, so a shared line is in it twice. Its first
    // sighting goes to lines and its second to shared: A, B from one model and B, C from the other
    // give lines A, B, C and shared B.
    for (const DrawPointStageLineData& line : figure)
        (std::find(lines.begin(), lines.end(), line) == lines.end() ? lines : shared).push_back(line);
    ASSERT_EQ(shared.size(), 1u) << "the models of this task share one line";
    ASSERT_GE(lines.size(), 3u);

    // A step between neighbours neither model has.
    const auto wrong = [&]() -> std::pair<glm::ivec2, glm::ivec2> {
        // The search starts from (0,0) and then (0,1), trying the steps right, down and diagonal,
        // and takes the first that neither model has. The steps down from (0,1) end in row 2, so
        // they need a grid of three rows.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 1; ++x)
                for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)})
                    if (std::find(figure.begin(), figure.end(), DrawPointStageLineData({x, y}, glm::ivec2(x, y) + step)) == figure.end())
                        return {{x, y}, glm::ivec2(x, y) + step};
        throw std::runtime_error("the models cover every step");
    }();
    draw(wrong.first, wrong.second);
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});

    // All lines but the last are drawn: with three, the first two. Writing i + 1 on the left keeps
    // the unsigned comparison right even for an empty list, where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < lines.size(); ++i) draw(lines[i].Point1(), lines[i].Point2());
    // The shared line is drawn a second time, from its other end. It must be among the lines
    // already drawn, and it is as long as the second model adds a line of its own, because such a
    // line comes later in the list and is the one held back.
    draw(shared[0].Point2(), shared[0].Point1());
    EXPECT_EQ(b.host.answers, std::vector<bool>{false}) << "a line drawn again is no miss, and one line remains";
    draw(lines.back().Point1(), lines.back().Point2());
    // By 1.8 seconds both models have slid to x = 0 but the answer is still to come, and it must
    // arrive within the next 1.5. The wait therefore has to fall between the end of the slide and
    // the answer, and moves with their timing.
    b.Seconds(1.8f);
    EXPECT_EQ(b.host.Rights(), 0) << "the hop and the slide come first";
    for (const auto& area : screen->m_sampleAreas) EXPECT_NEAR(area->GetNode()->LocalPosition().x, 0.0f, 1e-3f);
    b.Seconds(1.5f);
    // One miss from the wrong step and one right answer at the end: neither the repeated shared
    // line nor the slide adds an entry.
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace MyProject::DrawPoint
