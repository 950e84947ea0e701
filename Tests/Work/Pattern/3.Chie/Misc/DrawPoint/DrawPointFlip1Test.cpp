// The mirror screen on its shipped template and row: each side stands where the child's hand wants it,
// the side on the right shows its content mirrored so that every model point and its grid point are
// mirror images across the centre line, and drawing the model's own lines on the grid answers once
// after a wrong line counted one miss.
#include <algorithm>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointScreenBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/DrawPoint1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPointFlip1/DrawPointFlip1Controller.h"

namespace MyProject::DrawPoint {
namespace {

using DrawPointFlip1::DrawPointFlip1Controller;
using Platform::UITestInput::ScreenPosition;

// The row is loaded on the first call and then shared by the tests below, which only read it.
const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("draw_point_flip_1");
    return row;
}

DrawPointFlip1Controller* SetUpTask(AdditionCoreTest::Board& b, int taskId, bool isLeftHanded) {
    return ScreenBoard::SetUpTask<DrawPointFlip1Controller>(b, Shipped(), "draw_point_flip_1", taskId, isLeftHanded);
}

// Both hands are tried because the hand decides which side the grid stands on, and with it which
// side is mirrored. The mirror rule itself is the same for both.
TEST(DrawPointFlip1Screen, TheModelAndTheGridAreMirrorImagesAcrossTheCentreLineOnTheSideTheHandWants) {
    for (const bool isLeftHanded : {false, true}) {
        for (const int taskId : {1, 50}) {
            SCOPED_TRACE(testing::Message() << (isLeftHanded ? "left-handed" : "right-handed") << ", task " << taskId);
            AdditionCoreTest::Board b;
            DrawPointFlip1Controller* screen = SetUpTask(b, taskId, isLeftHanded);
            const float centre = screen->m_center->GetNode()->Position().x;
            const std::vector<DrawPointSampleDot*>& model = screen->m_sampleArea->SampleDots();
            ASSERT_EQ(model.size(), screen->Dots().size());
            // The column count is taken from the dots on screen, since the tasks need not share a
            // grid size: a largest x of 2 gives a width of 3.
            const int width = [&] {
                int w = 0;
                for (const DrawPointDot* dot : screen->Dots()) w = std::max(w, dot->Point().x + 1);
                return w;
            }();
            // Index i has to mean the same grid point in both lists. Mirror images are equally far
            // from the centre line on opposite sides and equally high: with the centre at 0, a
            // model dot at 1.5 needs its grid dot at -1.5.
            for (size_t i = 0; i < model.size(); ++i) {
                const DrawPointDot* dot = screen->Dots()[i];
                const glm::vec3 m = model[i]->GetNode()->Position(), g = dot->GetNode()->Position();
                EXPECT_NEAR(m.x - centre, centre - g.x, 1e-3f) << "point " << dot->Point().x << "," << dot->Point().y;
                EXPECT_NEAR(m.y, g.y, 1e-3f);
            }
            // The grid's first column stands away from the centre line: on the right it is mirrored.
            const float first = DrawPointWorks::DotAt(b.root, {0, 0})->Position().x;
            // For either hand the grid's last column lies on the centre line. By the mirror rule
            // checked above, the model's last column then lies there too, so the two halves meet
            // without a gap.
            const float last = DrawPointWorks::DotAt(b.root, {width - 1, 0})->Position().x;
            if (isLeftHanded) {
                EXPECT_LT(first, last) << "the grid at the left, as the stage has it";
                EXPECT_NEAR(last, centre, 1e-3f);
            } else {
                EXPECT_GT(first, last) << "the grid at the right, mirrored";
                EXPECT_NEAR(last, centre, 1e-3f);
            }
        }
    }
}

TEST(DrawPointFlip1Screen, AWrongLineIsOneMissAndTheModelsOwnLinesOnTheGridAnswerOnce) {
    for (const bool isLeftHanded : {false, true}) {
        SCOPED_TRACE(isLeftHanded ? "left-handed" : "right-handed");
        AdditionCoreTest::Board b;
        SetUpTask(b, 1, isLeftHanded);
        EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
        // Dots are asked for by grid point and turned into screen points at the moment of use, so
        // the same strokes serve both hands although the grid changes sides.
        const auto dot = [&](glm::ivec2 p) { return ScreenPosition(DrawPointWorks::DotAt(b.root, p)); };
        const std::vector<DrawPointStageLineData> figure = DrawPointWorks::ShownFigure(b.root);
        ASSERT_GE(figure.size(), 2u);

        // A step between neighbours the model lacks.
        const auto wrong = [&]() -> std::pair<glm::ivec2, glm::ivec2> {
            // Only steps to the right within the first three columns and rows are tried, six in
            // all, and the first one missing from the figure is used. The task needs dots at both
            // ends of that step. If all six were in the figure, the test would stop with an
            // exception instead of drawing a right line by mistake.
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x + 1 < 3; ++x)
                    if (std::find(figure.begin(), figure.end(), DrawPointStageLineData({x, y}, {x + 1, y})) == figure.end()) return {{x, y}, {x + 1, y}};
            throw std::runtime_error("every row step is in the figure");
        }();
        ScreenBoard::Stroke(b, {dot(wrong.first), (dot(wrong.first) + dot(wrong.second)) * 0.5f, dot(wrong.second)});
        EXPECT_EQ(b.host.answers, std::vector<bool>{false});

        // The check comes before each stroke, so it also runs with only the last line left: a
        // figure of four lines must give no right answer after three.
        for (const DrawPointStageLineData& line : figure) {
            EXPECT_EQ(b.host.Rights(), 0) << "lines remain: the task goes on";
            ScreenBoard::Stroke(b, {dot(line.Point1()), (dot(line.Point1()) + dot(line.Point2())) * 0.5f, dot(line.Point2())});
        }
        // The right answer is due between 1.0 and 2.5 seconds after the last stroke. Longer
        // animations on the screen need these waits changed with them.
        b.Seconds(1.0f);
        EXPECT_EQ(b.host.Rights(), 0) << "the checkmark and the hop come first";
        b.Seconds(1.5f);
        // Comparing the whole list also shows that none of the right lines counted as a miss and
        // that the answer came once.
        EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
    }
}

// The check is the one of the copying screen, so a change to its rules applies to the tasks of
// this screen as well.
TEST(DrawPointFlip1Screen, EveryShippedTaskNamesStagesThatCanBePlayed) {
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(Shipped().Row().TablePath("tasks"));
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->All().size(), 50u) << "ten missions of five tasks";
    EXPECT_NO_THROW(DrawPoint1::DrawPoint1Controller::Check(*tasks, Shipped().Row().TablePath("tasks")));
}

}  // namespace
}  // namespace MyProject::DrawPoint
