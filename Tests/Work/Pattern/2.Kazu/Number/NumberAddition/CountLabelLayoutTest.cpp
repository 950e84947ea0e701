// The count after a right answer, in the host at the 16:9 window sizes: each number that pops up over a
// counted picture stands clear of the picture it counts (the numbers covered the fruit's tops).
// MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <string>
#include <tuple>
#include <gtest/gtest.h>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Work/Common/WorkInWindow.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
namespace {

// Addition works that count both groups together under number buttons: one row a layout.
const char* const kCountingWorks[] = {"number_addition_and_1", "number_addition_carry_up_1"};

class CountLabelLayout : public ::testing::TestWithParam<std::tuple<const char*, TestSupport::WindowSize>> {};

int NumberOf(Platform::Node* task, const char* name) { return std::stoi(task->Find(name)->GetComponent<Platform::TextBase>()->text()); }

TEST_P(CountLabelLayout, EveryCountedNumberStandsClearOfItsPicture) {
    const char* workId = std::get<0>(GetParam());
    WorkLayoutTest::WorkInWindow work(std::get<1>(GetParam()));
    ASSERT_TRUE(work.Open(workId));
    Platform::Node* task = work.Player().TaskRoot();
    const std::string total = std::to_string(NumberOf(task, "LeftNumber") + NumberOf(task, "RightNumber"));
    NumberButton* right = nullptr;
    for (NumberButton* button : task->GetComponentsInChildren<NumberButton>(false))
        if (button->NumberText()->text() == total) right = button;
    ASSERT_NE(right, nullptr) << "no button shows " << total;
    right->GetNode()->GetComponent<ButtonEvent>()->Click();
    work.Player().Step(200);  // the gather and the count have run, the numbers stand
    work.Shot(std::string(workId) + "_count");

    size_t counted = 0;
    for (SpriteButtonWithNumberSimple* picture : task->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false)) {
        Platform::Node* number = picture->NumberEffect()->GetNode();
        if (!number->ActiveInHierarchy()) continue;
        ++counted;
        const std::string text = number->GetComponent<Platform::TextBase>()->text();
        const TestSupport::ScreenBox glyphs = TestSupport::GlyphBox(number);
        const TestSupport::ScreenBox shown = TestSupport::VisibleBoxOf(picture->SpriteRenderer()->GetNode());
        ASSERT_FALSE(glyphs.IsEmpty() || shown.IsEmpty()) << text;
        EXPECT_FALSE(glyphs.Overlaps(shown)) << "count " << text << " " << glyphs << " over its picture " << shown;
    }
    EXPECT_EQ(std::to_string(counted), total);
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, CountLabelLayout,
                         ::testing::Combine(::testing::ValuesIn(kCountingWorks), ::testing::ValuesIn(TestSupport::kSixteenByNine)),
                         [](const auto& info) { return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param).width); });

}  // namespace
}  // namespace MyProject
