// Where the listening screen stands in its host, at two window sizes: the listen button with its label
// and, once the formula was heard, the two answer buttons lie inside the work area, clear of each other
// and of the label. MYPROJECT_WORK_SHOTS=<folder> keeps the picture of the screen after the listening.
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/WorkInWindow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/NumberFormulaListenCore1/NumberFormulaListenCore1Controller.h"

namespace MyProject {
namespace {

class NumberFormulaListenLayout : public ::testing::TestWithParam<std::tuple<const char*, TestSupport::WindowSize>> {
protected:
    const char* WorkIdParam() const { return std::get<0>(GetParam()); }
    const TestSupport::WindowSize& Size() const { return std::get<1>(GetParam()); }
};

TEST_P(NumberFormulaListenLayout, ListenButtonAndHeardAnswersStandApartInsideTheWorkArea) {
    WorkLayoutTest::WorkInWindow work(Size());
    ASSERT_TRUE(work.Open(WorkIdParam()));
    WorkPlayerSupport::WorkPlayer& player = work.Player();
    auto* core = player.TaskRoot()->GetComponent<NumberFormulaListenCore1Controller>();
    ASSERT_NE(core, nullptr);
    const TestSupport::ScreenBox area = WorkLayoutTest::WorkInWindow::WorkArea();
    ASSERT_FALSE(area.IsEmpty());
    const float margin = 6 * Size().Scale();

    Platform::Node* listen = core->m_listenButton->GetNode();
    Platform::UITestInput::Tap(listen);
    for (Platform::Component* button : core->Buttons())
        ASSERT_TRUE(player.WaitUntil([&] { return button->GetNode()->LocalScale().x > 0.999f; }, 3000, "the answers come in")) << player.Failure();
    player.Step(30);
    work.Shot(std::string(WorkIdParam()) + "_heard");

    const TestSupport::ScreenBox speaker = TestSupport::VisibleBoxOf(listen);
    const TestSupport::ScreenBox label = TestSupport::GlyphBox(listen->Find("Label"));
    EXPECT_TRUE(area.Holds(speaker, margin)) << "the listen button " << speaker << " leaves " << area;
    EXPECT_TRUE(area.Holds(label, margin)) << "the label " << label << " leaves " << area;
    ASSERT_EQ(core->Buttons().size(), 2u);
    TestSupport::ScreenBox buttons[2];
    for (int i = 0; i < 2; ++i) {
        buttons[i] = TestSupport::VisibleBoxOf(core->Buttons()[static_cast<size_t>(i)]->GetNode()->Find("Panel"));
        EXPECT_TRUE(area.Holds(buttons[i], margin)) << "answer " << i << " " << buttons[i] << " leaves " << area;
        EXPECT_FALSE(buttons[i].Overlaps(label)) << "answer " << i << " covers the label";
        EXPECT_TRUE(buttons[i].Holds(TestSupport::GlyphBox(core->Buttons()[static_cast<size_t>(i)]->GetNode()->Find("Numeral"))))
            << "answer " << i << ": its number runs off the panel";
    }
    EXPECT_FALSE(buttons[0].Overlaps(buttons[1]));
}

// A two-digit subtraction and a three-number addition, the widest numbers and labels of the works.
INSTANTIATE_TEST_SUITE_P(SixteenByNine, NumberFormulaListenLayout,
                         ::testing::Combine(::testing::Values("number_subtract_up_to_hundred_listen_1", "number_addition_three_listen_1"),
                                            ::testing::ValuesIn(TestSupport::kSixteenByNine)));

}  // namespace
}  // namespace MyProject
