// The ribbon-length work: the load check of its rows, and the screen on its shipped template and row
// (the lengths a release settles on, solved only in the samples' order, the colours, the patterns).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/PointerEventData.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/SliderHandleSmoothDampComponent/SliderHandleSmoothDampComponent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Master/Generated/Scripts/Runtime/WorkCreateLength1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Master/Generated/Scripts/Runtime/WorkCreateLength1PatternMaster.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Scripts/Common/CreateLengthRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Scripts/CreateLength1/CreateLength1Controller.h"

namespace MyProject {
namespace {

using CreateLength::CreateLength1::CreateLength1Controller;

// Each bad pattern sits behind a good one, at index 1 with id 5, so the expected "row 1 (pattern
// id 5)" shows that rows are counted from 0 and that the good row was not blamed.
TEST(CreateLengthRows, ARibbonCountTheScreenCannotLayOutOrAMissingPatternFailsTheLoadNamingTheRow) {
    struct Case {
        WorkCreateLength1PatternMaster pattern;
        const char* why;
    };
    // The arguments are the pattern id, the number of ribbons, the ruler's length and the sample
    // lengths. Each case breaks one rule: for example {2, 6} on a ruler of 5 has enough samples,
    // but 6 does not fit.
    const std::vector<Case> cases{
        {WorkCreateLength1PatternMaster(5, 1, 10, {3}), "one ribbon"},
        {WorkCreateLength1PatternMaster(5, 5, 10, {1, 2, 3, 4, 5}), "more ribbons than spacings"},
        {WorkCreateLength1PatternMaster(5, 3, 10, {2, 3}), "fewer sample lengths than ribbons"},
        {WorkCreateLength1PatternMaster(5, 2, 5, {2, 6}), "a sample longer than the ruler"},
        {WorkCreateLength1PatternMaster(5, 2, 5, {0, 3}), "a sample of no length"}};
    // The task names both patterns, 1 and 5, so in the loop each reference resolves and only the
    // pattern row itself can fail.
    const std::vector<WorkCreateLength1Master> tasks{WorkCreateLength1Master(1, true, {1, 5})};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<WorkCreateLength1PatternMaster> patterns{WorkCreateLength1PatternMaster(1, 2, 5, {2, 4}), c.pattern};
        try {
            // The closing 4 is the most ribbons the screen can lay out, which is why the case with
            // 5 ribbons is refused.
            CreateLengthRows::Check("Master/t", tasks, "Master/p", patterns, 4);
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/p: row 1 (pattern id 5)"), std::string::npos) << e.what();
        }
    }
    // Pattern 5 is now gone while the task still names it, so the error must point at the task
    // table's row 0 and not at the patterns.
    const std::vector<WorkCreateLength1PatternMaster> patterns{WorkCreateLength1PatternMaster(1, 2, 5, {2, 4})};
    try {
        CreateLengthRows::Check("Master/t", tasks, "Master/p", patterns, 4);
        ADD_FAILURE() << "a missing pattern accepted";
    } catch (const MasterDataException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/t: row 0 (task id 1)"), std::string::npos) << e.what();
    }
    // The counterpart that must pass: the same table with a task naming only pattern 1.
    EXPECT_NO_THROW(CreateLengthRows::Check("Master/t", {WorkCreateLength1Master(1, false, {1})}, "Master/p", patterns, 4));
}

// The ribbon limit is taken from the placed screen, not written in by hand, so rows and template
// are checked against each other.
TEST(CreateLengthRows, TheShippedRowsPassTheirCheckOnTheShippedScreen) {
    KanaCoreTest::KanaCoreBoard board;
    const TestSupport::ShippedWorkRow shipped("create_length_1");
    auto* work = board.Place<CreateLength1Controller>(shipped.Row().Kind().templatePath);
    const WorkMixPatternSetupData data = shipped.Attach(board.SetupData(1));
    const auto& tasks = data.Tables().Get<WorkCreateLength1Master>("tasks").All();
    EXPECT_EQ(tasks.size(), 50u);
    EXPECT_EQ(work->MaxSliderCount(), 4);
    EXPECT_NO_THROW(CreateLengthRows::Check(shipped.Row().TablePath("tasks"), tasks, shipped.Row().TablePath("patterns"),
                                            data.Tables().Get<WorkCreateLength1PatternMaster>("patterns").All(), work->MaxSliderCount()));
}

// A board that opens the ribbon screen for a task and plays the finger on it. The shipped row is
// kept as a member so that tests can still ask it for titles after Open returns.
struct Ribbons : KanaCoreTest::KanaCoreBoard {
    CreateLength1Controller* Open(int taskId) {
        shipped = std::make_unique<TestSupport::ShippedWorkRow>("create_length_1");
        auto* work = Place<CreateLength1Controller>(shipped->Row().Kind().templatePath);
        Await(work->SetupAsync(shipped->Attach(SetupData(taskId))));
        return work;
    }
    // The child lets go of ribbon i at that value; the handle glides and the ribbon is checked.
    void Release(CreateLength1Controller* work, size_t i, float value) {
        // The value is set between pointer down and pointer up, without notifying, so settling and
        // checking are left to the release. The 60 frames afterwards let the glide end before a
        // test reads the value.
        Platform::Slider* ribbon = work->MainSliders()[i];
        auto* handle = ribbon->GetNode()->GetComponentInChildren<NumberLength::SliderHandleSmoothDampComponent>();
        Platform::PointerEventData data;
        handle->OnPointerDown(data);
        ribbon->SetValueWithoutNotify(value);
        handle->OnPointerUp(data);
        engine.Step(60);
    }
    static Platform::Color Fill(Platform::Slider* ribbon) {
        return ribbon->GetNode()->Find("FillArea/Fill")->GetComponent<Platform::UI::Image>()->color();
    }
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

// With samples 3 and 5, the releases leave the ribbons at (1, 5), then (5, 5), (5, 3), (5, 5) and
// at last (3, 5). Only the last state matches place by place, and it is reached by moving the
// first ribbon, not the last one.
TEST(CreateLength1, SolvedOnlyWhenEveryRibbonHasTheSampleLengthOfItsPlaceWhicheverMovedLast) {
    Ribbons board;
    // Mission 3: two ribbons on a ruler of 10, each sample length from 2.
    auto* work = board.Open(11);
    const std::vector<int> samples = work->CorrectValues();
    ASSERT_EQ(samples.size(), 2u);
    ASSERT_EQ(work->MainSliders().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(work->MainSliders()[i]->value(), 1.0f) << "every working ribbon starts at 1";
        EXPECT_EQ(work->SampleSliders()[i]->value(), static_cast<float>(samples[i]));
        EXPECT_EQ(Ribbons::Fill(work->MainSliders()[i]), Ribbons::Fill(work->SampleSliders()[i])) << "ribbon " << i << " shares its sample's colour";
    }
    EXPECT_NE(Ribbons::Fill(work->MainSliders()[0]), Ribbons::Fill(work->MainSliders()[1]));

    board.Release(work, 1, static_cast<float>(samples[1]));
    EXPECT_TRUE(board.host->answers.empty()) << "the first ribbon is still short";
    // With equal samples, such as 4 and 4, swapping the lengths would already solve the task, so
    // this part runs only when they differ.
    if (samples[0] != samples[1]) {
        board.Release(work, 0, static_cast<float>(samples[1]));
        board.Release(work, 1, static_cast<float>(samples[0]));
        EXPECT_TRUE(board.host->answers.empty()) << "the right lengths in the wrong places";
        // Puts the second ribbon right again. The first still has the second's length, so the task
        // stays open until the release below.
        board.Release(work, 1, static_cast<float>(samples[1]));
    }
    // The extra 0.3 has to be rounded away: a sample of 3 is released at 3.3 and must settle on 3
    // to count.
    board.Release(work, 0, static_cast<float>(samples[0]) + 0.3f);
    ASSERT_TRUE(board.UntilAnswers(1, 120));
    EXPECT_TRUE(board.host->answers.front());
    for (Platform::Slider* ribbon : work->MainSliders()) EXPECT_FALSE(ribbon->interactable()) << "solved ribbons take no more input";
    // A further release and 150 frames in all give a second answer time to show up, if one were
    // sent.
    board.Release(work, 0, 1.0f);
    board.engine.Step(90);
    EXPECT_EQ(board.host->answers.size(), 1u) << "answered once";
}

TEST(CreateLength1, AReleaseSettlesOnAWholeLengthOfAtLeastOneAndAWrongLengthCountsNoMiss) {
    Ribbons board;
    auto* work = board.Open(11);
    struct Case {
        float releasedAt, settlesAt;
    };
    // 0.9, 3.7 and 6.2 go to the nearest whole number; 0.2 would round to 0 and is held at the
    // lower bound of 1.
    for (const Case& c : {Case{0.9f, 1}, Case{0.2f, 1}, Case{3.7f, 4}, Case{6.2f, 6}}) {
        board.Release(work, 0, c.releasedAt);
        EXPECT_EQ(work->MainSliders()[0]->value(), c.settlesAt) << c.releasedAt;
    }
    // Only the first ribbon was moved. The second still stands at 1, below the shortest sample
    // length of 2, so none of these releases can solve the task by chance.
    EXPECT_TRUE(board.host->answers.empty()) << "no answer and no miss";
}

TEST(CreateLength1, ATaskDrawsEachOfItsPatternsOnceBeforeAnyAgainAndUprightTasksTurnBothAreas) {
    Ribbons board;
    // Mission 2 draws from the ten problems of two ribbons on a ruler of 5, upright.
    std::set<std::vector<int>> seen;
    // The same board opens the task ten times, so the draw has to remember across openings which
    // problems were used.
    for (int k = 0; k < 10; ++k) {
        std::vector<int> lengths = board.Open(6)->CorrectValues();
        // Sorted so that a problem counts once whichever order its ribbons come in: {4, 2} and {2,
        // 4} are the same entry. A single repeat among the ten openings would leave the set at 9.
        std::sort(lengths.begin(), lengths.end());
        seen.insert(lengths);
    }
    EXPECT_EQ(seen.size(), 10u) << "no problem twice in a run until all ten were used";
    Platform::Node* sample = board.task->Find("Canvas/SampleArea");
    Platform::Node* main = board.task->Find("Canvas/MainArea");
    EXPECT_NEAR(sample->LocalEulerAngles().z, 90.0f, 0.01f);
    EXPECT_NEAR(main->LocalEulerAngles().z, 90.0f, 0.01f);
    EXPECT_EQ(board.host->title.text, board.shipped->Title({}, "vertical").text);
    // Task 1 is the flat counterpart. The area is looked up anew because Open places the screen
    // again, and the pointers taken above belong to the earlier one.
    board.Open(1);
    EXPECT_NEAR(board.task->Find("Canvas/MainArea")->LocalEulerAngles().z, 0.0f, 0.01f);
    EXPECT_EQ(board.host->title.text, board.shipped->Title({}, "horizontal").text);
}

}  // namespace
}  // namespace MyProject
