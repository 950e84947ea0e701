// The count after a right answer, in the host at the 16:9 window sizes: each number that pops up over a
// counted picture stands clear of every counted picture, its own and, in a gather of two rows, the one
// above it (the numbers covered the fruit's tops, then the lower row's numbers the upper row's bottoms).
// MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WaitFrames.h"
#include "Tests/Work/Common/WorkInWindow.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
namespace {

// Addition works whose right answer gathers the pictures and counts them: under number buttons into
// a frame, and onto the left group's grid with the pictures of a button drawn as pictures.
const char* const kCountingWorks[] = {"number_addition_and_1", "number_addition_carry_up_1", "number_addition_lack_3"};

class CountLabelLayout : public ::testing::TestWithParam<std::tuple<const char*, TestSupport::WindowSize>> {};

int NumberOf(Platform::Node* task, const char* name) { return std::stoi(task->Find(name)->GetComponent<Platform::TextBase>()->text()); }

std::vector<SpriteButtonWithNumberSimple*> Counted(Platform::Node* task) {
    std::vector<SpriteButtonWithNumberSimple*> counted;
    for (SpriteButtonWithNumberSimple* picture : task->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
        if (picture->NumberEffect()->GetNode()->ActiveInHierarchy()) counted.push_back(picture);
    return counted;
}

// Clicks the choices in turn until one starts the count: a wrong one only shakes.
std::vector<SpriteButtonWithNumberSimple*> AnswerUntilCounted(WorkLayoutTest::WorkInWindow& work) {
    Platform::Node* task = work.Player().TaskRoot();
    std::vector<ButtonEvent*> choices;
    for (NumberButton* button : task->GetComponentsInChildren<NumberButton>(false)) choices.push_back(button->GetNode()->GetComponent<ButtonEvent>());
    for (NumberSpriteButton* button : task->GetComponentsInChildren<NumberSpriteButton>(false))
        choices.push_back(button->GetNode()->GetComponent<ButtonEvent>());
    for (ButtonEvent* choice : choices) {
        if (!choice) continue;
        choice->Click();
        work.Player().Step(200);  // the gather and the count have run, the numbers stand
        std::vector<SpriteButtonWithNumberSimple*> counted = Counted(task);
        if (!counted.empty()) return counted;
    }
    return {};
}

void ExpectCountClear(Platform::Node* task, const std::vector<SpriteButtonWithNumberSimple*>& counted) {
    if (task->Find("LeftNumber") && task->Find("RightNumber")) {  // both groups, every picture counted
        EXPECT_EQ(counted.size(), static_cast<size_t>(NumberOf(task, "LeftNumber") + NumberOf(task, "RightNumber")));
    }
    // Gathered into a frame, the pictures and their numbers stay inside it (past ten they spilt out below).
    Platform::Node* frame = task->Find("GatherFrame");
    const TestSupport::ScreenBox frameBox = frame ? TestSupport::VisibleBoxOf(frame) : TestSupport::ScreenBox{};
    for (SpriteButtonWithNumberSimple* picture : counted) {
        Platform::Node* number = picture->NumberEffect()->GetNode();
        const std::string text = number->GetComponent<Platform::TextBase>()->text();
        const TestSupport::ScreenBox glyphs = TestSupport::GlyphBox(number);
        ASSERT_FALSE(glyphs.IsEmpty()) << text;
        if (frame) {
            EXPECT_TRUE(frameBox.Holds(TestSupport::VisibleBoxOf(picture->SpriteRenderer()->GetNode()))) << "picture " << text << " out of the frame " << frameBox;
            EXPECT_TRUE(frameBox.Holds(glyphs)) << "count " << text << " " << glyphs << " out of the frame " << frameBox;
        }
        for (SpriteButtonWithNumberSimple* other : counted) {
            const TestSupport::ScreenBox shown = TestSupport::VisibleBoxOf(other->SpriteRenderer()->GetNode());
            ASSERT_FALSE(shown.IsEmpty()) << text;
            const std::string whose = other == picture ? "its own picture " : "the picture counted " + other->NumberEffect()->GetNode()->GetComponent<Platform::TextBase>()->text() + " ";
            EXPECT_FALSE(glyphs.Overlaps(shown)) << "count " << text << " " << glyphs << " over " << whose << shown;
        }
    }
}

// Every task of mission 1, so the larger totals (two rows) come up.
TEST_P(CountLabelLayout, EveryCountedNumberStandsClearOfItsPicture) {
    const char* workId = std::get<0>(GetParam());
    WorkLayoutTest::WorkInWindow work(std::get<1>(GetParam()));
    ASSERT_TRUE(work.Open(workId));
    for (int taskNumber = 1; taskNumber <= 5; ++taskNumber) {
        SCOPED_TRACE("task " + std::to_string(taskNumber));
        // The next task builds on a worker: a loaded machine takes many frames.
        for (int frames = 0; frames < TestSupport::kWorkerWaitFrames && !work.Player().IsTaskReady(taskNumber); frames += 10) work.Player().Step(10);
        ASSERT_TRUE(work.Player().IsTaskReady(taskNumber));
        const std::vector<SpriteButtonWithNumberSimple*> counted = AnswerUntilCounted(work);
        work.Shot(std::string(workId) + "_count_" + std::to_string(taskNumber));
        ASSERT_FALSE(counted.empty()) << "no choice started the count";
        ExpectCountClear(work.Player().TaskRoot(), counted);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, CountLabelLayout,
                         ::testing::Combine(::testing::ValuesIn(kCountingWorks), ::testing::ValuesIn(TestSupport::kSixteenByNine)),
                         [](const auto& info) { return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param).width); });

}  // namespace
}  // namespace MyProject
