// Select-the-number in its host at the 16:9 window sizes: the shown number buttons, two or four, stand
// in a row centred under the picture's frame (two of them stood at the left of the four-button row).
// MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Tests/Work/Common/WorkInWindow.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"

namespace MyProject {
namespace {

class NumberSelectLayout : public ::testing::TestWithParam<TestSupport::WindowSize> {};

TEST_P(NumberSelectLayout, TheShownNumberButtonsStandCentredUnderThePicture) {
    struct Case {
        int mission;
        int buttons;  // the rows of these missions list up to three numbers, then four or more
    };
    for (const Case& c : {Case{1, 2}, Case{4, 4}}) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission);
        WorkLayoutTest::WorkInWindow work(GetParam());
        ASSERT_TRUE(work.Player().Open(WorkId("number_select_number_1"), MissionNumber(c.mission))) << work.Player().Failure();
        work.Player().Step(30);
        work.Shot("number_select_number_1_mission_" + std::to_string(c.mission));
        Platform::Node* frame = work.Player().TaskRoot()->Find("Frame");
        ASSERT_NE(frame, nullptr);
        const TestSupport::ScreenBox picture = TestSupport::BoxOf(frame);
        TestSupport::ScreenBox row;
        int shown = 0;
        for (NumberButton* button : work.Player().TaskRoot()->GetComponentsInChildren<NumberButton>(false)) {
            const TestSupport::ScreenBox box = TestSupport::BoxOf(button->GetNode()->Find("Panel"));
            ASSERT_FALSE(box.IsEmpty()) << button->GetNode()->Name();
            EXPECT_TRUE(WorkLayoutTest::WorkInWindow::WorkArea().Holds(box)) << box << " leaves the work area";
            row.Add(box.min);
            row.Add(box.max);
            ++shown;
        }
        ASSERT_EQ(shown, c.buttons);
        const float middle = (picture.min.x + picture.max.x) / 2;
        EXPECT_NEAR((row.min.x + row.max.x) / 2, middle, 2.0f) << "the row " << row << " under the picture " << picture;
        EXPECT_LT(row.max.y, picture.min.y + 1.0f) << "the row stands under the picture";
    }
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, NumberSelectLayout, ::testing::ValuesIn(TestSupport::kSixteenByNine), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject
