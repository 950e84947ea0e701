// The length works: the load check of their rows, and the drag works on their shipped templates and rows
// (where a released handle settles, when it is judged, what a touch in between does, the counted units).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/PointerEventData.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberLength/CountedUnits.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Master/Generated/Scripts/Runtime/WorkNumberLength1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthController.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLength/Scripts/Common/NumberLengthRows.h"

namespace MyProject {
namespace {

using NumberLength::NumberLengthController;
using NumberLengthRows::Family;

// Counter readings of 1 to 10 with TU, as shipped before the longer lengths were added.
std::vector<HowToCountTypeNumberMaster> ReadingsUpToTen() {
    std::vector<HowToCountTypeNumberMaster> out;
    // TU rows past 10 are dropped, so a length of 12 has no reading in this list, although the
    // full table has one.
    for (const HowToCountTypeNumberMaster& row : HowToCountTypeNumberMasterTable::All())
        if (row.GetHowToCountType() == HowToCountType::TU && row.Number() <= 10) out.push_back(row);
    return out;
}

// Each case hands Check one good row and one bad one, and passes only if a MasterDataException
// comes back whose text names the work, the table, the row's index and its task id.
TEST(NumberLengthRows, ARowNoVariantCanPlayFailsTheLoadNamingWorkTableAndRow) {
    // Family and variant choose which rules Check applies; why is shown by the trace when a case
    // fails.
    struct Case {
        Family family;
        int variant;
        NumberLengthRows::Task bad;
        const char* why;
    };
    // A Task reads as task id, ruler length, lengths, number of ribbons: {7, 8, {3, 9}, 1} is task
    // 7 on 8 units, where 9 does not fit. Seven ribbons exceed the 6 colours passed to Check
    // below. A difference of 8 on 8 units would leave the shorter ribbon at 0. A two-end ruler of
    // 8 fails because 100 / 8 is 12.5, and {3, 3, 5} holds only two distinct lengths for three
    // ribbons.
    const std::vector<Case> cases{
        {Family::Fixed, 1, {7, 8, {3, 9}, 1}, "a length past the ruler"},
        {Family::Fixed, 1, {7, 8, {0, 3}, 1}, "a length of nothing"},
        {Family::Fixed, 1, {7, 8, {}, 1}, "no answer"},
        {Family::Fixed, 3, {7, 15, {12}, 1}, "a named length without its reading"},
        {Family::Fixed, 2, {7, 8, {3, 5}, 3}, "more ribbons than lengths to draw"},
        {Family::Fixed, 2, {7, 8, {2, 3, 4, 5, 6, 7, 8}, 7}, "more ribbons than colours"},
        {Family::Fixed, 4, {7, 3, {2}, 4}, "more ribbons than lengths on the ruler"},
        {Family::Fixed, 5, {7, 8, {8}, 2}, "a difference no longer ribbon on the ruler allows"},
        {Family::Fixed, 5, {7, 15, {10}, 2}, "a difference beyond the choices"},
        {Family::Shiftable, 1, {7, 8, {3}, 1}, "a two-end ruler that does not divide 100"},
        {Family::Shiftable, 1, {7, 2, {1}, 1}, "a ruler too short to stagger"},
        {Family::Shiftable, 4, {7, 10, {3, 3, 5}, 3}, "too few other lengths for the ribbons"},
        {Family::Shiftable, 5, {7, 10, {9}, 2}, "a difference that leaves no room to stagger"},
    };
    // The cut-off list is what makes the case with length 12 fail; with the whole table that
    // length has its reading.
    const std::vector<HowToCountTypeNumberMaster> readings = ReadingsUpToTen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The good row has to pass for each family and variant above, or the message would name
        // row 0. With the bad row second, the expected "row 1" also pins that rows are counted
        // from 0.
        const std::vector<NumberLengthRows::Task> tasks{{1, 10, {2, 3}, 2}, c.bad};
        try {
            // The 6 is the colour count, which the shipped-row test below takes from the placed
            // work instead.
            NumberLengthRows::Check("work_x", "Master/t", c.family, c.variant, tasks, 6, readings);
            // Reached only when Check returns without throwing. The failure is recorded and the
            // loop goes on, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("work_x (Master/t): row 1 (task id 7)"), std::string::npos) << e.what();
        }
    }
    // The counterpart of the rejected 12: again variant 3 on a ruler of 15, but with the whole
    // table. That it passes shows the rejection came from the missing reading and not from the
    // length.
    EXPECT_NO_THROW(NumberLengthRows::Check("work_x", "Master/t", Family::Fixed, 3, std::vector<NumberLengthRows::Task>{{1, 15, {10, 12}, 1}}, 6,
                                            HowToCountTypeNumberMasterTable::All()))
        << "the shipped readings go past 10";
}

// Runs the same Check over the real tables, with the colour count of the real template, so a
// change to either that no longer fits the other shows up here.
TEST(NumberLengthRows, EveryShippedRowPassesItsCheckOnItsShippedScreen) {
    for (const char* id : {"number_length_1", "number_length_2", "number_length_3", "number_length_4", "number_length_5"}) {
        SCOPED_TRACE(id);
        KanaCoreTest::KanaCoreBoard board;
        const TestSupport::ShippedWorkRow shipped(id);
        // The work is placed only for its ColorCount; it is never set up or played in this test.
        auto* work = board.Place<NumberLengthController>(WorkPatternTemplate::PathOf(shipped.Row()));
        const WorkMixPatternSetupData data = shipped.Attach(board.SetupData(1));
        const auto& tasks = data.Tables().Get<WorkNumberLength1Master>("tasks").All();
        // Five tasks to each of ten missions: task 11 is (11 - 1) / 5 + 1 = mission 3, and task 46
        // is mission 10. The task ids in the tests below rely on this layout.
        EXPECT_EQ(tasks.size(), 50u);
        const int variant = std::stoi(shipped.Row().String("variant"));
        EXPECT_NO_THROW(NumberLengthRows::Check(id, shipped.Row().TablePath("tasks"), Family::Fixed, variant,
                                                NumberLengthRows::TasksOf(tasks, &WorkNumberLength1Master::MaxValue), work->ColorCount(),
                                                HowToCountTypeNumberMasterTable::All()));
    }
}

// Built as a local variable and not through TEST_F, so a test can open several tasks on one board
// or make a new board for each case.
struct Ribbon : KanaCoreTest::KanaCoreBoard {
    // Task taskId of the work, after the scene has asked every length of the task but `answer` (once a scene:
    // when it has asked them all it starts over).
    NumberLengthController* Open(const char* id, int taskId, int answer) {
        // Kept in a member so that the row outlives this call while the work is played; the next
        // Open replaces it.
        shipped = std::make_unique<TestSupport::ShippedWorkRow>(id);
        auto* work = Place<NumberLengthController>(WorkPatternTemplate::PathOf(shipped->Row()));
        const WorkMixPatternSetupData data = shipped->Attach(SetupData(taskId));
        // Each Get offers a single length, so that one is used up. An answer of 0 matches no
        // length, so every one is used up and the draw starts afresh, which suits tests that read
        // the lengths from the work afterwards.
        for (const WorkNumberLength1Master& row : data.Tables().Get<WorkNumberLength1Master>("tasks").All())
            if (row.TaskId() == taskId)
                for (int v : row.CorrectValues())
                    if (v != answer) UsedPatternIds::Get(std::vector<int>{v});
        // Setup draws the asked length, so the loop above has to come first; otherwise the work
        // could ask any length of the task.
        Await(work->SetupAsync(data));
        return work;
    }
    // Leaves the handle held, with no pointer up.
    void Press(NumberLengthController* work) {
        Platform::PointerEventData data;
        work->Handle()->OnPointerDown(data);
    }
    // The child lets go of the handle at that value.
    void Release(NumberLengthController* work, float value) {
        Platform::PointerEventData data;
        work->Handle()->OnPointerDown(data);
        // The value is set between pointer down and pointer up, where a drag would leave it. No
        // change listener is notified, so the work learns of the new value from the pointer up.
        work->MainSlider()->SetValueWithoutNotify(value);
        work->Handle()->OnPointerUp(data);
    }
    // Frames until the released handle has come to rest.
    void Settle(NumberLengthController* work) {
        // Gives up after 120 frames, 2 s at 60 frames a second. The ASSERT leaves only this
        // helper, so the calling test carries on after a failure here.
        for (int i = 0; i < 120 && work->Handle()->IsMoving(); ++i) engine.Step();
        ASSERT_FALSE(work->Handle()->IsMoving());
    }
    // A judged drag work locks its slider, and that shows before the host gets its answer. The
    // choice tests watch the host's answers instead.
    static bool Judged(NumberLengthController* work) { return !work->MainSlider()->interactable(); }
    // A tap on ribbon i of a choice screen.
    void Tap(NumberLengthController* work, size_t i) {
        // Two frames are enough for a miss to reach the host; a right answer arrives later and
        // needs UntilAnswers.
        work->Ribbons()[i]->GetNode()->GetComponent<ButtonEvent>()->Click();
        engine.Step(2);
    }
    // The count is added to arrows, not assigned, so the caller starts it at 0.
    std::vector<float> CountedXs(int* arrows = nullptr) const { return CountedUnits::NumberXs(task, arrows); }
    // k starts at 1, since unit 1 lies between marks 0 and 1.
    float UnitCentre(int k) const { return CountedUnits::UnitCentre(task, k); }
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

TEST(NumberLength1, AHandleReleasedNearTheSampleSettlesOnItAndIsJudgedRightHalfASecondLaterUnlessTouchedMeanwhile) {
    Ribbon board;
    // Mission 3: a ruler of 8 units.
    auto* work = board.Open("number_length_1", 11, 5);
    ASSERT_EQ(work->AnswerLength(), 5);
    EXPECT_EQ(work->MainSlider()->maxValue(), 8.0f);
    EXPECT_EQ(work->SampleSlider()->value(), 5.0f);
    EXPECT_EQ(work->MainSlider()->value(), 1.0f) << "the dragged ribbon starts one unit long";

    // 4.6 lies 0.4 from mark 5 and 0.6 from mark 4, so it settles on the asked length.
    board.Release(work, 4.6f);
    board.Settle(work);
    EXPECT_EQ(work->MainSlider()->value(), 5.0f) << "eased to the nearer mark";
    board.engine.Step(24);  // 0.4 s
    EXPECT_FALSE(Ribbon::Judged(work)) << "judged before the handle was left alone for half a second";
    // The handle stays held for the next 60 frames. With the 24 before, that is 1.4 s since it
    // settled, long enough for a judgement still pending to have come.
    board.Press(work);
    board.engine.Step(60);
    EXPECT_FALSE(Ribbon::Judged(work)) << "a touch meanwhile drops the judgement";
    EXPECT_TRUE(board.host->answers.empty());

    board.Release(work, 4.6f);
    board.Settle(work);
    // 27 frames are 0.45 s and the 6 after them make 0.55 s, so the two checks bracket the half
    // second with three frames to spare on each side.
    board.engine.Step(27);
    EXPECT_FALSE(Ribbon::Judged(work));
    board.engine.Step(6);  // 0.55 s after it settled
    EXPECT_TRUE(Ribbon::Judged(work)) << "the next release starts a judgement of its own";
    EXPECT_TRUE(board.host->answers.empty()) << "the host hears of it a second after the checkmark";
    ASSERT_TRUE(board.UntilAnswers(1, 90));
    EXPECT_TRUE(board.host->answers.front());
    board.Release(work, 3.0f);
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers.size(), 1u) << "answered once";
}

// A miss would reach the host as a false entry, so an empty answers list rules out both an answer
// and a miss.
TEST(NumberLength1, AWrongLengthIsNoMissAndTheRibbonNeverGoesBelowOneUnit) {
    Ribbon board;
    auto* work = board.Open("number_length_1", 11, 5);
    struct Case {
        float releasedAt, settlesAt;
    };
    // None of these settles on 5, the right length. 0.3 is nearest to 0 but is held at 1; 6.4 goes
    // to 6; the halfway 2.5 goes to 2, where rounding halves up would give 3. The cases share one
    // board, so each also shows that the ribbon can still be dragged after a wrong length.
    for (const Case& c : {Case{0.3f, 1}, Case{6.4f, 6}, Case{2.5f, 2}}) {
        board.Release(work, c.releasedAt);
        board.Settle(work);
        // 40 frames are 0.67 s, past the half second after which a right length is judged.
        board.engine.Step(40);
        EXPECT_EQ(work->MainSlider()->value(), c.settlesAt) << c.releasedAt;
        EXPECT_FALSE(Ribbon::Judged(work)) << c.releasedAt;
    }
    EXPECT_TRUE(board.host->answers.empty()) << "no answer and no miss";
}

TEST(NumberLength3, TheTitleNamesTheLengthAndARightRibbonIsCountedUnitByUnitAlongIt) {
    Ribbon board;
    // Mission 9: a ruler of 15 units, so the title reads a length past 10.
    auto* work = board.Open("number_length_3", 41, 12);
    ASSERT_EQ(work->AnswerLength(), 12);
    // The expected text and voice come from the master table, so the test follows the table if the
    // wording changes. The voice may stand anywhere among the title's voices.
    const HowToCountTypeNumberMaster* reading = nullptr;
    for (const HowToCountTypeNumberMaster& row : HowToCountTypeNumberMasterTable::All())
        if (row.GetHowToCountType() == HowToCountType::TU && row.Number() == 12) reading = &row;
    ASSERT_NE(reading, nullptr);
    EXPECT_NE(board.host->title.text.find(reading->NumberText()), std::string::npos) << board.host->title.text;
    EXPECT_NE(std::find(board.host->title.voiceFileNames.begin(), board.host->title.voiceFileNames.end(), reading->VoiceFileName()), board.host->title.voiceFileNames.end());

    board.Release(work, 12.2f);
    board.Settle(work);
    // 50 frames are 0.83 s and the next 15 make 1.08 s, on either side of the one-second wait.
    board.engine.Step(50);
    EXPECT_FALSE(Ribbon::Judged(work)) << "this work waits a whole second";
    board.engine.Step(15);
    ASSERT_TRUE(Ribbon::Judged(work));
    // The limit is 600 frames, not 90, because the units are counted one by one before the host
    // hears. Once it has, all the numbers stand and can be measured.
    ASSERT_TRUE(board.UntilAnswers(1, 600));
    // Twelve numbers and arrows, one over each unit from the left.
    int arrows = 0;
    const std::vector<float> xs = board.CountedXs(&arrows);
    ASSERT_EQ(xs.size(), 12u);
    EXPECT_EQ(arrows, 12);
    for (size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], board.UnitCentre(static_cast<int>(k) + 1), 1e-3) << "number " << k + 1;
}

TEST(NumberLength2, OnlyALongestRibbonIsRightAndAWrongTapIsOneMissThatChangesNothing) {
    Ribbon board;
    // Missions 1, 6 and 10: two ribbons on 6 units, four on 10 and on 15.
    for (int taskId : {1, 26, 46}) {
        SCOPED_TRACE(taskId);
        auto* work = board.Open("number_length_2", taskId, 0);
        const std::vector<int> lengths = work->Lengths();
        const int longest = *std::max_element(lengths.begin(), lengths.end());
        // Looks for the first ribbon shorter than the longest, as several may share the longest
        // length. If all were equal the index would be the list's size, which the ASSERT catches
        // before the tap.
        const size_t wrong = static_cast<size_t>(std::find_if(lengths.begin(), lengths.end(), [&](int v) { return v != longest; }) - lengths.begin());
        ASSERT_LT(wrong, lengths.size());
        // The board is shared by the three tasks, so the answers of the task before are still
        // listed.
        board.host->answers.clear();
        board.Tap(work, wrong);
        EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "one miss";
        for (size_t i = 0; i < lengths.size(); ++i) EXPECT_EQ(work->Ribbons()[i]->value(), static_cast<float>(lengths[i]));
        const size_t right = static_cast<size_t>(std::max_element(lengths.begin(), lengths.end()) - lengths.begin());
        board.Tap(work, right);
        ASSERT_TRUE(board.UntilAnswers(2, 120));
        EXPECT_TRUE(board.host->answers.back());
        // The 90 frames, 1.5 s, leave time for a second answer to arrive if this tap were taken.
        board.Tap(work, right);
        board.engine.Step(90);
        EXPECT_EQ(board.host->answers.size(), 2u) << "answered once";
    }
}

TEST(NumberLength4, TheRibbonsAreDifferentLengthsWithTheNamedOneOnceAndItsUnitsAreCountedOnItsRow) {
    Ribbon board;
    auto* work = board.Open("number_length_4", 31, 7);
    const std::vector<int> lengths = work->Lengths();
    ASSERT_EQ(lengths.size(), 4u);
    EXPECT_EQ(std::count(lengths.begin(), lengths.end(), 7), 1);
    EXPECT_EQ(std::set<int>(lengths.begin(), lengths.end()).size(), lengths.size()) << "no two ribbons of one length";
    const size_t right = static_cast<size_t>(std::find(lengths.begin(), lengths.end(), 7) - lengths.begin());
    // Any other ribbon will do as the wrong one, since the lengths all differ: row 1 if the right
    // one is row 0, else row 0.
    board.Tap(work, right == 0 ? 1 : 0);
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    board.Tap(work, right);
    ASSERT_TRUE(board.UntilAnswers(2, 600));
    EXPECT_TRUE(board.host->answers.back());
    const std::vector<float> xs = board.CountedXs();
    ASSERT_EQ(xs.size(), 7u);
    for (size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], board.UnitCentre(static_cast<int>(k) + 1), 1e-3);
    EXPECT_NEAR(board.task->Find("Counting")->Position().y, work->Ribbons()[right]->GetNode()->Position().y, 1e-4) << "on the chosen ribbon's row";
}

TEST(NumberLength5, TheDifferenceIsCountedFromTheShorterRibbonsEndToTheLongersOnTheShortersRow) {
    struct Case {
        int taskId, difference;
    };
    // A difference of 1 on 6 units, of 9 on 10 (the longer ribbon then the whole ruler).
    for (const Case& c : {Case{1, 1}, Case{21, 9}, Case{36, 5}}) {
        SCOPED_TRACE(c.taskId);
        // A scene of its own, which has asked every other difference of the task.
        Ribbon board;
        auto* work = board.Open("number_length_5", c.taskId, c.difference);
        const std::vector<int> lengths = work->Lengths();
        ASSERT_EQ(lengths.size(), 2u);
        const int shorter = std::min(lengths[0], lengths[1]), longer = std::max(lengths[0], lengths[1]);
        EXPECT_EQ(longer - shorter, c.difference);
        EXPECT_GE(shorter, 1);
        // With the shorter at least 1, a difference of 9 on 10 units can only be ribbons of 1 and
        // 10.
        EXPECT_LE(static_cast<float>(longer), work->Ribbons()[0]->maxValue());
        const std::vector<int> choices = work->Choices();
        ASSERT_EQ(choices.size(), 3u);
        EXPECT_EQ(std::count(choices.begin(), choices.end(), c.difference), 1);
        auto buttons = board.task->GetComponentsInChildren<NumberButton>(false);
        ASSERT_EQ(buttons.size(), 3u);
        // Takes the first choice that is right or wrong as asked, then finds its button by the
        // number it shows, so the order of the buttons need not match that of Choices.
        const auto buttonOf = [&](bool right) {
            for (size_t i = 0; i < choices.size(); ++i)
                if ((choices[i] == c.difference) == right)
                    for (NumberButton* b : buttons)
                        if (b->NumberText()->text() == std::to_string(choices[i])) return b;
            // The cast gives this return the same type as the one above, which the lambda's
            // deduced return type requires.
            return static_cast<NumberButton*>(nullptr);
        };
        buttonOf(false)->GetNode()->GetComponentInChildren<ButtonEvent>()->Click();
        board.engine.Step(2);
        EXPECT_EQ(board.host->answers, std::vector<bool>{false});
        EXPECT_TRUE(board.CountedXs().empty()) << "nothing is counted on a wrong number";
        buttonOf(true)->GetNode()->GetComponentInChildren<ButtonEvent>()->Click();
        ASSERT_TRUE(board.UntilAnswers(2, 600));
        EXPECT_TRUE(board.host->answers.back());
        int arrows = 0;
        const std::vector<float> xs = board.CountedXs(&arrows);
        ASSERT_EQ(static_cast<int>(xs.size()), c.difference);
        EXPECT_EQ(arrows, c.difference);
        // The count starts one unit past the shorter ribbon's end: with ribbons of 3 and 8, the
        // five numbers stand over units 4 to 8.
        for (size_t k = 0; k < xs.size(); ++k) EXPECT_NEAR(xs[k], board.UnitCentre(shorter + static_cast<int>(k) + 1), 1e-3);
        // The lengths differ by at least 1 in every case, so exactly one row is the shorter.
        const size_t shorterRow = lengths[0] < lengths[1] ? 0 : 1;
        EXPECT_NEAR(board.task->Find("Counting")->Position().y, work->Ribbons()[shorterRow]->GetNode()->Position().y, 1e-4);
    }
}

}  // namespace
}  // namespace MyProject
