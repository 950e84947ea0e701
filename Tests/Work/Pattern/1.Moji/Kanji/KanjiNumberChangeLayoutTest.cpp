// The number-to-kanji choice in its host at the 16:9 window sizes: every answer button stands inside
// the work area with a margin, the lower row too (it touched the area's bottom edge).
// MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Common/WorkInWindow.h"

namespace MyProject {
namespace {

class KanjiNumberChangeLayout : public ::testing::TestWithParam<TestSupport::WindowSize> {};

TEST_P(KanjiNumberChangeLayout, AnswerButtonsKeepAMarginInsideTheWorkArea) {
    WorkLayoutTest::WorkInWindow work(GetParam());
    ASSERT_TRUE(work.Open("kanji_number_change_1"));
    work.Shot("kanji_number_change_1");
    Platform::Node* buttons = work.Player().TaskRoot()->Find("Buttons");
    ASSERT_NE(buttons, nullptr);
    const TestSupport::ScreenBox area = WorkLayoutTest::WorkInWindow::WorkArea();
    // A fifth of a unit of the 1920 x 1080 layout, at this size.
    const float margin = 20.0f * GetParam().Scale();
    int shown = 0;
    for (int i = 0; i < buttons->ChildCount(); ++i) {
        Platform::Node* button = buttons->GetChild(i);
        if (!button->ActiveInHierarchy() || !button->GetComponent<ButtonEvent>()) continue;
        ++shown;
        const TestSupport::ScreenBox box = TestSupport::BoxOf(button);
        EXPECT_TRUE(area.Holds(box, margin)) << button->Name() << " " << box << " not " << margin << " px inside the work area " << area;
    }
    EXPECT_EQ(shown, 4);
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, KanjiNumberChangeLayout, ::testing::ValuesIn(TestSupport::kSixteenByNine), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject
