// The two-end drag works on their shipped templates and rows: where the ribbon starts, what counts as right,
// when it is judged (work 1 also under a still finger) and that a task is answered once.
#include <algorithm>
#include <memory>
#include <set>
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
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLength/CountedUnits.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLengthShift1Master.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/NumberLengthShiftController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLengthShift/Scripts/Common/StaggeredPlacement.h"

namespace MyProject {
namespace {

using NumberLength::NumberLengthShiftController;

// The board the drag tests and the staggered tests share. Open sets up one task; Press, Move and
// Release then play a finger by calling the snapping's pointer handlers and setting the ribbon's
// values directly, so no screen position enters into it.
struct TwoEnds : KanaCoreTest::KanaCoreBoard {
    // Task taskId, after the scene has asked every length of the task but `answer`.
    NumberLengthShiftController* Open(const char* id, int taskId, int answer) {
        // Kept in a member, so a test can attach the same row again and read the table its task
        // came from.
        shipped = std::make_unique<TestSupport::ShippedWorkRow>(id);
        auto* work = Place<NumberLengthShiftController>(WorkPatternTemplate::PathOf(shipped->Row()));
        const WorkMixPatternSetupData data = shipped->Attach(SetupData(taskId));
        // Lengths count as used before the set-up runs, since the work takes its answer there. If
        // a task lists 5, 6 and 7 and answer is 6, then 5 and 7 are marked and 6 is what is left
        // to ask. With an answer of 0, and no 0 in the list, every length is marked, and a test
        // then reads what was chosen from the work.
        for (const WorkNumberLengthShift1Master& row : data.Tables().Get<WorkNumberLengthShift1Master>("tasks").All())
            if (row.TaskId() == taskId)
                for (int v : row.CorrectValues())
                    if (v != answer) UsedPatternIds::Get(std::vector<int>{v});
        Await(work->SetupAsync(data));
        return work;
    }
    // A finger on the ribbon moves it to (lower, upper), in ruler units; release lets go.
    void Press(NumberLengthShiftController* work) { work->Snapping()->OnPointerDown(data); }
    // The slider has its own scale, so marks are multiplied by the slider's units per ruler unit.
    // If the limit were 100 on a ruler of 20 units, the rate would be 5 and marks 2 and 9 would
    // become 10 and 45.
    void Move(NumberLengthShiftController* work, int lower, int upper) {
        const float rate = work->MainSlider()->upperLimit() / Units(work);
        work->MainSlider()->SetValues(lower * rate, upper * rate);
        // This frame is already part of the wait for the judgement, so the frame counts in the
        // tests come on top of it.
        engine.Step();
    }
    void Release(NumberLengthShiftController* work) {
        work->Snapping()->OnPointerUp(data);
        engine.Step();
    }
    // A ruler has one mark more than it has units: 21 marks bound 20 units.
    float Units(NumberLengthShiftController*) const {
        return static_cast<float>(task->Find("Canvas/Ruler")->GetComponent<NumberLength::NumberLengthTable>()->ScaleCount() - 1);
    }
    // A right ribbon can no longer be moved, while a wrong one stays free for another try. False
    // therefore means "not accepted", whether the judgement is still to come or has found the
    // ribbon wrong.
    static bool Judged(NumberLengthShiftController* work) { return !work->MainSlider()->interactable(); }
    Platform::PointerEventData data;
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

TEST(NumberLengthShift1, TheRibbonStartsOneUnitLongAwayFromBothEndsOfTheSampleAndNeedsBoth) {
    // With answer 0 the sample is whatever the set-up chose, so the checks below are written
    // against AnswerStart and AnswerLength instead of fixed marks.
    for (int taskId : {1, 11, 31, 46}) {
        SCOPED_TRACE(taskId);
        TwoEnds board;
        auto* work = board.Open("number_length_shift_1", taskId, 0);
        Platform::RangeSlider* main = work->MainSlider();
        const float rate = main->upperLimit() / board.Units(work);
        EXPECT_FLOAT_EQ(main->upperValue() - main->lowerValue(), rate) << "one unit long";
        const int start = work->AnswerStart(), end = start + work->AnswerLength();
        // The sample's slider runs in ruler units and is compared without the rate; the main
        // ribbon's values need it.
        EXPECT_EQ(work->SampleSlider()->lowerValue(), static_cast<float>(start));
        EXPECT_EQ(work->SampleSlider()->upperValue(), static_cast<float>(end));
        EXPECT_NE(main->lowerValue(), start * rate);
        EXPECT_NE(main->upperValue(), end * rate);
        board.Press(work);
        // Only the upper end moves. The maximum keeps it a unit right of the lower end when the
        // sample ends further left: with the ribbon at 10 and the sample's end at 6, the upper end
        // goes to 11, not across the lower one.
        board.Move(work, static_cast<int>(main->lowerValue() / rate), std::max(end, static_cast<int>(main->lowerValue() / rate) + 1));
        board.Release(work);
        // Sixty frames are well past this work's half-second wait, so a ribbon taken as right
        // would show by now.
        board.engine.Step(60);
        EXPECT_FALSE(TwoEnds::Judged(work)) << "one end at the sample's is not enough";
    }
}

TEST(NumberLengthShift1, BothEndsHeldStillOnTheSampleAreRightBeforeTheReleaseAndTheTaskIsAnsweredOnce) {
    TwoEnds board;
    auto* work = board.Open("number_length_shift_1", 31, 6);
    Platform::InputEventQueue& queue = board.engine.GetSystem<Platform::InputEventQueue>();
    EXPECT_FALSE(queue.MultiTouchEnabled()) << "one finger at a time while the work is on screen";
    // The length is 6 because Open left only that one unused; the start is the work's own choice.
    const int start = work->AnswerStart(), end = start + 6;
    board.Press(work);
    board.Move(work, start, end);
    // Move has stepped one frame, so this makes 28 since the change and the next steps make 34.
    // The half second, 30 frames at 60 a second, lies between the two checks.
    board.engine.Step(27);
    EXPECT_FALSE(TwoEnds::Judged(work));
    board.engine.Step(6);
    EXPECT_TRUE(TwoEnds::Judged(work)) << "judged half a second after the last change, the finger still down";
    board.Release(work);
    ASSERT_TRUE(board.UntilAnswers(1, 120));
    // Two more seconds give a second judgement, started by the release, the time to answer if it
    // were going to.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true}) << "the snapped release's judgement answers nothing more";
    // The task is destroyed while the engine lives on, because its queue is read afterwards; the
    // pointer is cleared so the board keeps no destroyed node.
    Platform::DestroyImmediate(board.task);
    board.task = nullptr;
    EXPECT_TRUE(queue.MultiTouchEnabled()) << "on again once the work has gone";
}

TEST(NumberLengthShift3, ARibbonOfTheNamedLengthIsRightAnywhereAndCountedFromItsLeftEnd) {
    TwoEnds board;
    // Mission 6: a ruler of 20 units.
    auto* work = board.Open("number_length_shift_3", 26, 7);
    // The marks used further down are worked out for 7 units, so another length has to stop the
    // test here.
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
    // One frame in Move, one in Release and these 50 make 52, short of a second; the next 15 make
    // 67, past it.
    board.engine.Step(50);
    EXPECT_FALSE(TwoEnds::Judged(work)) << "this work waits a whole second";
    board.engine.Step(15);
    ASSERT_TRUE(TwoEnds::Judged(work));
    ASSERT_TRUE(board.UntilAnswers(1, 600));
    const std::vector<float> xs = CountedUnits::NumberXs(board.task);
    ASSERT_EQ(xs.size(), 7u);
    // The ribbon lies from mark 2 to mark 9. Unit n ends at mark n, so the first unit counted is 3
    // and the seventh is 9.
    for (size_t k = 0; k < xs.size(); ++k)
        EXPECT_NEAR(xs[k], CountedUnits::UnitCentre(board.task, static_cast<int>(k) + 3), 1e-3) << "unit " << k + 3;
}

TEST(StaggeredPlacement, RibbonsShareNoStartAndNoEndWhereTheRulerLeavesRoomAndAlwaysFit) {
    struct Case {
        std::vector<int> lengths;
        int units;
        bool apart;
    };
    // Whether the ribbons can stand apart follows from the room left. Four ribbons of 4 on 10
    // units have the starts 0 to 6 to choose from. Three of 5 on 5 units can only start at 0, and
    // three of 3 on 4 units have just the starts 0 and 1, so two must share.
    const std::vector<Case> cases{{{2, 3, 4}, 10, true}, {{4, 4, 4, 4}, 10, true}, {{2, 1}, 4, true}, {{5, 5, 5}, 5, false}, {{3, 3, 3}, 4, false}};
    Platform::Engine engine;
    for (const Case& c : cases) {
        // Repeated, so that a placement that varies from call to call has to keep the rules each
        // time.
        for (int round = 0; round < 40; ++round) {
            const auto places = StaggeredPlacement::Place(c.lengths, c.units);
            ASSERT_EQ(places.size(), c.lengths.size());
            // Multisets compare the lengths whatever order the places come in, and still count
            // equal ones: four ribbons of 4 must come back as four.
            std::multiset<int> lengths, wanted(c.lengths.begin(), c.lengths.end());
            std::set<int> starts, ends;
            for (auto [start, end] : places) {
                EXPECT_GE(start, 0);
                EXPECT_LE(end, c.units);
                lengths.insert(end - start);
                starts.insert(start);
                ends.insert(end);
            }
            EXPECT_EQ(lengths, wanted) << "each ribbon keeps its length";
            // A set drops duplicates, so it is as large as the list of places only if no two
            // ribbons share a start, or an end.
            if (c.apart) {
                EXPECT_EQ(starts.size(), places.size()) << c.units << " units";
                EXPECT_EQ(ends.size(), places.size()) << c.units << " units";
            }
        }
    }
}

TEST(NumberLengthShift2, ARightTapSlidesEveryRibbonToMarkZeroWithTheCheckmarkOnTheChosenOne) {
    TwoEnds board;
    // Mission 6: four ribbons on 10 units.
    auto* work = board.Open("number_length_shift_2", 26, 0);
    const std::vector<int> lengths = work->Lengths();
    ASSERT_EQ(lengths.size(), 4u);
    const size_t right = static_cast<size_t>(std::max_element(lengths.begin(), lengths.end()) - lengths.begin());
    const size_t wrong = right == 0 ? 1 : 0;
    // If all lengths were equal, the tap meant as wrong would be right.
    ASSERT_LT(lengths[wrong], lengths[right]) << "the task's lengths differ";
    work->Ribbons()[wrong]->GetNode()->GetComponent<ButtonEvent>()->Click();
    board.engine.Step(2);
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    for (size_t i = 0; i < lengths.size(); ++i)
        EXPECT_FLOAT_EQ(work->Ribbons()[i]->GetNode()->LocalPosition().x, 0.0f) << "a miss moves nothing";
    work->Ribbons()[right]->GetNode()->GetComponent<ButtonEvent>()->Click();
    // The miss stays in the list of answers, so the right tap brings the second one.
    ASSERT_TRUE(board.UntilAnswers(2, 300));
    EXPECT_TRUE(board.host->answers.back());
    const float unit = board.task->Find("Canvas/Ruler")->GetComponent<NumberLength::NumberLengthTable>()->ScaleLayoutSpacing();
    // A ribbon's local x starts at 0 wherever it stands on the ruler, so one that starts at mark 3
    // has to move three spacings to the left.
    for (size_t i = 0; i < lengths.size(); ++i)
        EXPECT_NEAR(work->Ribbons()[i]->GetNode()->LocalPosition().x, -unit * static_cast<float>(work->Places()[i].first), 1e-3)
            << "ribbon " << i << " starts at mark 0";
    EXPECT_NE(work->Ribbons()[right]->GetNode()->GetComponentInChildren<TweenCheckmark>(false), nullptr) << "the checkmark rides on the chosen ribbon";
}

TEST(NumberLengthShift4, TheOtherRibbonsTakeOtherLengthsOfTheTasksOwnList) {
    for (int taskId : {31, 46}) {
        SCOPED_TRACE(taskId);
        TwoEnds board;
        auto* work = board.Open("number_length_shift_4", taskId, 0);
        const WorkMixPatternSetupData data = board.shipped->Attach(board.SetupData(taskId));
        std::vector<int> pool;
        for (const WorkNumberLengthShift1Master& row : data.Tables().Get<WorkNumberLengthShift1Master>("tasks").All())
            if (row.TaskId() == taskId) pool = row.CorrectValues();
        for (int length : work->Lengths()) EXPECT_NE(std::find(pool.begin(), pool.end(), length), pool.end()) << length;
        // Were the named length there twice, two ribbons would be right.
        EXPECT_EQ(std::count(work->Lengths().begin(), work->Lengths().end(), work->AnswerLength()), 1);
    }
}

TEST(NumberLengthShift5, AfterTheSlideTheDifferenceIsCountedFromTheShortersEndOnItsRow) {
    TwoEnds board;
    // Mission 5: a ruler of 10 units, a difference of 8 (so the longer ribbon is 9, a unit short of the end).
    auto* work = board.Open("number_length_shift_5", 21, 8);
    const std::vector<int> lengths = work->Lengths();
    ASSERT_EQ(lengths.size(), 2u);
    const int shorter = std::min(lengths[0], lengths[1]), longer = std::max(lengths[0], lengths[1]);
    EXPECT_EQ(longer, 9);
    EXPECT_EQ(shorter, 1);
    const auto places = work->Places();
    // With a shared start or end the difference could be read off before the slide.
    EXPECT_NE(places[0].first, places[1].first);
    EXPECT_NE(places[0].second, places[1].second);
    NumberButton* right = nullptr;
    for (NumberButton* b : board.task->GetComponentsInChildren<NumberButton>(false))
        if (b->NumberText()->text() == "8") right = b;
    ASSERT_NE(right, nullptr);
    right->GetNode()->GetComponentInChildren<ButtonEvent>()->Click();
    ASSERT_TRUE(board.UntilAnswers(1, 900));
    EXPECT_TRUE(board.host->answers.back());
    const std::vector<float> xs = CountedUnits::NumberXs(board.task);
    ASSERT_EQ(xs.size(), 8u);
    // After the slide the shorter ribbon covers unit 1 and the longer one units 1 to 9. The
    // difference is units 2 to 9, eight numbers, the first of them at k + 2 = 2.
    for (size_t k = 0; k < xs.size(); ++k)
        EXPECT_NEAR(xs[k], CountedUnits::UnitCentre(board.task, static_cast<int>(k) + 2), 1e-3) << "unit " << k + 2;
    const size_t shorterRow = lengths[0] < lengths[1] ? 0 : 1;
    // Only the height is compared here; the positions along the ruler were checked above.
    EXPECT_NEAR(board.task->Find("Counting")->Position().y, work->Ribbons()[shorterRow]->GetNode()->Position().y, 1e-4);
}

}  // namespace
}  // namespace MyProject
