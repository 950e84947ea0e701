// The copy-the-figure screen on its shipped template and row: the first task's corner of two lines,
// where a line over the middle dot of the top row is one miss and the two right lines end the task with
// one right answer; every shipped stage file is checked as the row's load checks it, and a task naming
// a stage that cannot be played is refused naming the task and the file.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Platform/Resources/ResourcesTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointScreenBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/DrawPoint1Controller.h"

namespace MyProject::DrawPoint {
namespace {

using DrawPoint1::DrawPoint1Controller;
using Platform::UITestInput::ScreenPosition;

const TestSupport::ShippedWorkRow& Shipped() {
    static const TestSupport::ShippedWorkRow row("draw_point_1");
    return row;
}

DrawPoint1Controller* SetUpTask(AdditionCoreTest::Board& b, int taskId) {
    return ScreenBoard::SetUpTask<DrawPoint1Controller>(b, Shipped(), "draw_point_1", taskId);
}

using ScreenBoard::Stroke;

TEST(DrawPoint1Screen, ALineOverADotOutsideTheCornerIsOneMissAndTheTwoRightLinesEndTheTaskOnce) {
    AdditionCoreTest::Board b;
    SetUpTask(b, 1);
    EXPECT_EQ(b.host.title.text, Shipped().Row().Title().text);
    const auto dot = [&](int x, int y) { return ScreenPosition(DrawPointWorks::DotAt(b.root, {x, y})); };
    ASSERT_EQ(DrawPointWorks::ShownFigure(b.root), (std::vector<DrawPointStageLineData>{{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}}));

    // Straight to the third dot of the top row, round the middle one: both pieces are judged, one is not in the figure.
    const glm::vec2 aside = (dot(0, 0) + dot(2, 0)) * 0.5f + (dot(1, 1) - dot(1, 0)) * 0.5f;
    Stroke(b, {dot(0, 0), aside, dot(2, 0)});
    EXPECT_EQ(b.host.answers, std::vector<bool>{false});

    Stroke(b, {dot(0, 0), (dot(0, 0) + dot(1, 0)) * 0.5f, dot(1, 0)});
    EXPECT_EQ(b.host.answers, std::vector<bool>{false}) << "one line of two: the task goes on";
    Stroke(b, {dot(1, 1), (dot(1, 1) + dot(1, 0)) * 0.5f, dot(1, 0)});
    b.Seconds(1.5f);
    EXPECT_EQ(b.host.answers, (std::vector<bool>{false, true}));
}

TEST(DrawPoint1Screen, EveryShippedTaskNamesStagesThatCanBePlayed) {
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(Shipped().Row().TablePath("tasks"));
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(tasks->All().size(), 50u) << "ten missions of five tasks";
    EXPECT_NO_THROW(DrawPoint1Controller::Check(*tasks, Shipped().Row().TablePath("tasks")));
}

TEST(DrawPoint1Screen, ATaskNamingAStageThatCannotBePlayedIsRefusedNamingTaskAndFile) {
    ResourcesTest::ScratchDir folder;
    ResourcesTest::RootScope root(folder.Path());
    ResourcesTest::WriteBytes(folder / "DrawPoint/001.bytes", ResourcesTest::GzipOf(R"({"a": 3, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 1, "y": 0}}]})"));
    ResourcesTest::WriteBytes(folder / "DrawPoint/002.bytes", ResourcesTest::GzipOf(R"({"a": 3, "c": [{"a": {"x": 0, "y": 0}, "b": {"x": 2, "y": 2}}]})"));
    struct Case {
        const char* tasks;
        const char* fault;
    };
    for (const Case& c : {Case{R"({"a": 1, "b": []})", "test_task task 1: no stage"},
                          Case{R"({"a": 1, "b": [1]}, {"a": 2, "b": [1, 3]})", "test_task task 2: no stage file DrawPoint/003"},
                          Case{R"({"a": 4, "b": [2]})", "test_task task 4: point-drawing stage DrawPoint/002: line (0,0)-(2,2) passes over a dot"}}) {
        const MasterTableObject<WorkTaskPatternMaster> tasks{
            MasterJson::ParseRows<WorkTaskPatternMaster>(std::string(R"({"m_all": [)") + c.tasks + "]}", "test_task")};
        try {
            DrawPoint1Controller::Check(tasks, "test_task");
            ADD_FAILURE() << "accepted: " << c.tasks;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject::DrawPoint
