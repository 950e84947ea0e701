// The two-end drag works on their shipped templates and rows: where the ribbon starts, what counts as right,
// when it is judged (work 1 also under a still finger) and that a task is answered once.
#include <algorithm>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/PointerEventData.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLengthShift1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/NumberLengthShiftController.h"

namespace MyProject {
namespace {

using NumberLength::NumberLengthShiftController;

struct TwoEnds : KanaCoreTest::KanaCoreBoard {
    // Task taskId, after the scene has asked every length of the task but `answer`.
    NumberLengthShiftController* Open(const char* id, int taskId, int answer) {
        shipped = std::make_unique<TestSupport::ShippedWorkRow>(id);
        auto* work = Place<NumberLengthShiftController>(WorkPatternTemplate::PathOf(shipped->Row()));
        const WorkMixPatternSetupData data = shipped->Attach(SetupData(taskId));
        for (const WorkNumberLengthShift1Master& row : data.Tables().Get<WorkNumberLengthShift1Master>("tasks").All())
            if (row.TaskId() == taskId)
                for (int v : row.CorrectValues())
                    if (v != answer) UsedPatternIds::Get(std::vector<int>{v});
        Await(work->SetupAsync(data));
        return work;
    }
    // A finger on the ribbon moves it to (lower, upper), in ruler units; release lets go.
    void Press(NumberLengthShiftController* work) { work->Snapping()->OnPointerDown(data); }
    void Move(NumberLengthShiftController* work, int lower, int upper) {
        const float rate = work->MainSlider()->upperLimit() / Units(work);
        work->MainSlider()->SetValues(lower * rate, upper * rate);
        engine.Step();
    }
    void Release(NumberLengthShiftController* work) {
        work->Snapping()->OnPointerUp(data);
        engine.Step();
    }
    float Units(NumberLengthShiftController* work) const {
        return static_cast<float>(task->Find("Canvas/Ruler")->GetComponent<NumberLength::NumberLengthTable>()->ScaleCount() - 1);
    }
    static bool Judged(NumberLengthShiftController* work) { return !work->MainSlider()->interactable(); }
    Platform::PointerEventData data;
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

TEST(NumberLengthShift1, TheRibbonStartsOneUnitLongAwayFromBothEndsOfTheSampleAndNeedsBoth) {
    for (int taskId : {1, 11, 31, 46}) {
        SCOPED_TRACE(taskId);
        TwoEnds board;
        auto* work = board.Open("number_length_shift_1", taskId, 0);
        Platform::RangeSlider* main = work->MainSlider();
        const float rate = main->upperLimit() / board.Units(work);
        EXPECT_FLOAT_EQ(main->upperValue() - main->lowerValue(), rate) << "one unit long";
        const int start = work->AnswerStart(), end = start + work->AnswerLength();
        EXPECT_EQ(work->SampleSlider()->lowerValue(), static_cast<float>(start));
        EXPECT_EQ(work->SampleSlider()->upperValue(), static_cast<float>(end));
        EXPECT_NE(main->lowerValue(), start * rate);
        EXPECT_NE(main->upperValue(), end * rate);
        board.Press(work);
        board.Move(work, static_cast<int>(main->lowerValue() / rate), std::max(end, static_cast<int>(main->lowerValue() / rate) + 1));
        board.Release(work);
        board.engine.Step(60);
        EXPECT_FALSE(TwoEnds::Judged(work)) << "one end at the sample's is not enough";
    }
}

TEST(NumberLengthShift1, BothEndsHeldStillOnTheSampleAreRightBeforeTheReleaseAndTheTaskIsAnsweredOnce) {
    TwoEnds board;
    auto* work = board.Open("number_length_shift_1", 31, 6);
    Platform::InputEventQueue& queue = board.engine.GetSystem<Platform::InputEventQueue>();
    EXPECT_FALSE(queue.MultiTouchEnabled()) << "one finger at a time while the work is on screen";
    const int start = work->AnswerStart(), end = start + 6;
    board.Press(work);
    board.Move(work, start, end);
    board.engine.Step(27);
    EXPECT_FALSE(TwoEnds::Judged(work));
    board.engine.Step(6);
    EXPECT_TRUE(TwoEnds::Judged(work)) << "judged half a second after the last change, the finger still down";
    board.Release(work);
    ASSERT_TRUE(board.UntilAnswers(1, 120));
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true}) << "the snapped release's judgement answers nothing more";
    Platform::DestroyImmediate(board.task);
    board.task = nullptr;
    EXPECT_TRUE(queue.MultiTouchEnabled()) << "on again once the work has gone";
}

TEST(NumberLengthShift3, ARibbonOfTheNamedLengthIsRightAnywhereAndCountedFromItsLeftEnd) {
    TwoEnds board;
    // Mission 6: a ruler of 20 units.
    auto* work = board.Open("number_length_shift_3", 26, 7);
    ASSERT_EQ(work->AnswerLength(), 7);
    const int from = static_cast<int>(work->MainSlider()->lowerValue() / (work->MainSlider()->upperLimit() / board.Units(work)));
    EXPECT_GE(from, 9);
    EXPECT_LE(from, 11) << "the ribbon starts near the middle";
    board.Press(work);
    board.Release(work);
    board.engine.Step(90);
    EXPECT_FALSE(TwoEnds::Judged(work)) << "a press that changes nothing starts no judgement";
    board.Press(work);
    board.Move(work, 2, 8);
    board.Release(work);
    board.engine.Step(90);
    EXPECT_FALSE(TwoEnds::Judged(work)) << "six units";
    board.Press(work);
    board.Move(work, 2, 9);
    board.Release(work);
    board.engine.Step(50);
    EXPECT_FALSE(TwoEnds::Judged(work)) << "this work waits a whole second";
    board.engine.Step(15);
    ASSERT_TRUE(TwoEnds::Judged(work));
    ASSERT_TRUE(board.UntilAnswers(1, 600));
    Platform::Node* counting = board.task->Find("Counting");
    std::vector<float> xs;
    for (int k = 0; k < counting->ChildCount(); ++k)
        if (Platform::Node* child = counting->GetChild(k); child->ActiveSelf() && child->GetComponent<CorrectNumberEffect>())
            xs.push_back(child->Position().x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 7u);
    auto* ruler = board.task->Find("Canvas/Ruler")->GetComponent<NumberLength::NumberLengthTable>();
    const auto& marks = ruler->ScaleLayoutPositions();
    for (size_t k = 0; k < xs.size(); ++k)
        EXPECT_NEAR(xs[k], ruler->GetNode()->TransformPoint({(marks[k + 2].x + marks[k + 3].x) / 2, 0, 0}).x, 1e-3) << "unit " << k + 3;
}

}  // namespace
}  // namespace MyProject
