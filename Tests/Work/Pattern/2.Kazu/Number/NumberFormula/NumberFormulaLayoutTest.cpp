// The formula works in their host at the 16:9 window sizes: every panel and card stands inside the
// work area, and every number and symbol stays on its own plate (a two-digit result at the plate's
// edge is the fault this catches). MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/WorkInWindow.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"

namespace MyProject {
namespace {

const char* const kFormulaWorks[] = {"number_formula_1", "number_formula_2", "number_formula_3", "number_formula_4", "number_formula_5"};
// The panel parents of each screen.
const char* const kPanelParents[] = {"Panels", "LeftPanels", "RightPanels"};

class NumberFormulaLayout : public ::testing::TestWithParam<std::tuple<const char*, TestSupport::WindowSize>> {};

void ExpectTextsOnPlate(Platform::Node* piece, Platform::Node* plate, const TestSupport::ScreenBox& area) {
    const TestSupport::ScreenBox plateBox = TestSupport::BoxOf(plate);
    EXPECT_TRUE(area.Holds(plateBox)) << piece->Name() << " " << plateBox << " outside the work area " << area;
    for (Platform::TextMesh* text : piece->GetComponentsInChildren<Platform::TextMesh>()) {
        const TestSupport::ScreenBox glyphs = TestSupport::GlyphBox(text->GetNode());
        if (glyphs.IsEmpty()) continue;
        EXPECT_TRUE(plateBox.Holds(glyphs)) << "\"" << text->text() << "\" " << glyphs << " off its plate " << plateBox;
    }
}

TEST_P(NumberFormulaLayout, PanelsAndCardsKeepTheirTextsOnTheirPlatesInsideTheWorkArea) {
    const char* workId = std::get<0>(GetParam());
    WorkLayoutTest::WorkInWindow work(std::get<1>(GetParam()));
    ASSERT_TRUE(work.Open(workId));
    work.Shot(workId);
    Platform::Node* task = work.Player().TaskRoot();
    ASSERT_NE(task, nullptr);
    const TestSupport::ScreenBox area = WorkLayoutTest::WorkInWindow::WorkArea();
    int panels = 0;
    for (const char* parentName : kPanelParents) {
        Platform::Node* parent = task->Find(parentName);
        if (!parent) continue;
        for (int i = 0; i < parent->ChildCount(); ++i) {
            Platform::Node* panel = parent->GetChild(i);
            if (!panel->ActiveInHierarchy()) continue;
            ++panels;
            ExpectTextsOnPlate(panel, panel->Find("Body"), area);
        }
    }
    EXPECT_GE(panels, 3);
    for (DraggableTextCard* card : task->GetComponentsInChildren<DraggableTextCard>(false)) ExpectTextsOnPlate(card->GetNode(), card->GetNode()->Find("Plate"), area);
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, NumberFormulaLayout,
                         ::testing::Combine(::testing::ValuesIn(kFormulaWorks), ::testing::ValuesIn(TestSupport::kSixteenByNine)),
                         [](const auto& info) { return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param).width); });

}  // namespace
}  // namespace MyProject
