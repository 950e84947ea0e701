// The fruit tables in their host at the 16:9 window sizes, in the last mission (the widest tables and
// fields): every picture, cell, key and text of the task stands inside the work area, so nothing runs
// past it or under the header. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <string>
#include <tuple>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/WorkInWindow.h"

namespace MyProject {
namespace {

const char* const kFruitWorks[] = {"number_table_11", "number_table_12", "number_table_13", "number_table_14", "number_table_15"};

class FruitTableLayout : public ::testing::TestWithParam<std::tuple<const char*, TestSupport::WindowSize>> {};

TEST_P(FruitTableLayout, EveryPieceStandsInsideTheWorkArea) {
    const char* workId = std::get<0>(GetParam());
    WorkLayoutTest::WorkInWindow work(std::get<1>(GetParam()));
    ASSERT_TRUE(work.Open(workId));
    ASSERT_TRUE(work.Player().Open(WorkId(workId), MissionNumber(10))) << work.Player().Failure();
    work.Player().Step(120);
    work.Shot(std::string(workId) + "_last_mission");
    Platform::Node* task = work.Player().TaskRoot();
    ASSERT_NE(task, nullptr);
    const TestSupport::ScreenBox area = WorkLayoutTest::WorkInWindow::WorkArea();
    int pieces = 0;
    for (Platform::SpriteRenderer* renderer : task->GetComponentsInChildren<Platform::SpriteRenderer>()) {
        if (!renderer->sprite()) continue;
        ++pieces;
        const TestSupport::ScreenBox box = TestSupport::BoxOf(renderer->GetNode());
        EXPECT_TRUE(area.Holds(box)) << renderer->GetNode()->Name() << " " << box << " outside the work area " << area;
    }
    for (Platform::TextMesh* text : task->GetComponentsInChildren<Platform::TextMesh>()) {
        const TestSupport::ScreenBox glyphs = TestSupport::GlyphBox(text->GetNode());
        if (glyphs.IsEmpty()) continue;
        EXPECT_TRUE(area.Holds(glyphs)) << "\"" << text->text() << "\" " << glyphs << " outside the work area " << area;
    }
    EXPECT_GE(pieces, 20);
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, FruitTableLayout,
                         ::testing::Combine(::testing::ValuesIn(kFruitWorks), ::testing::ValuesIn(TestSupport::kSixteenByNine)),
                         [](const auto& info) { return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param).width); });

}  // namespace
}  // namespace MyProject
