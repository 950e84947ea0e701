// The review works: which screens a review replays, what the replayed screen is handed, and the
// load check of the reviewed works' task ids.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Log.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberReview/Scripts/NumberReview1/NumberReview1Controller.h"

namespace MyProject {
namespace {

using NumberReview1::NumberReview1Controller;
constexpr const char* kTemplate = "Work/Common/NumberReview/NumberReview1";
const char* const kReviews[] = {"number_1", "number_2", "number_3", "number_4"};

std::set<std::string> PatternsOf(const std::vector<std::string>& workIds) {
    std::set<std::string> out;
    for (const WorkMissionMaster& m : WorkMissionMasterTable::All())
        if (std::find(workIds.begin(), workIds.end(), m.WorkId()) != workIds.end()) out.insert(m.PatternId());
    return out;
}

struct Review {
    explicit Review(const std::string& id) : id(id), shipped(id) {}
    // One task of mission 1 on a fresh copy of the template, as the host makes one per task.
    NumberReview1Controller* Play(int taskId, int taskNumber) {
        if (board.root) Platform::Destroy(board.root);
        board.engine.Step(1);
        NumberReview1Controller* review = board.Make<NumberReview1Controller>(kTemplate);
        auto setup = review->SetupAsync(
            shipped.Attach(WorkMixPatternSetupData(&board.host, WorkId(id), MissionNumber(1), taskId, taskNumber, false, taskNumber == 1)));
        board.Await(setup);
        return review;
    }
    const std::vector<std::string>& Works() const { return shipped.Row().Strings("works"); }

    std::string id;
    AdditionCoreTest::Board board;
    // The mission table is read once per process: every test here reads it with the test works in.
    const WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    TestSupport::ShippedWorkRow shipped;
};

// Each review's five tasks show screens of its own works only, a different one each while its works
// offer one, each set up with the review's task id (the inner screen finds its own row for it).
TEST(NumberReview1, AMissionReplaysItsOwnWorksScreensWithoutRepeats) {
    for (const char* id : kReviews) {
        SCOPED_TRACE(id);
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        Review review(id);
        const std::set<std::string> own = PatternsOf(review.Works());
        ASSERT_EQ(own.size(), review.Works().size()) << "each reviewed work plays one screen";
        std::vector<std::string> shown;
        for (int task = 1; task <= 5; ++task) {
            NumberReview1Controller* controller = review.Play(task, task);
            ASSERT_NE(controller->InnerNode(), nullptr);
            ASSERT_NE(controller->Inner(), nullptr);
            EXPECT_EQ(controller->InnerNode()->Parent(), controller->GetNode()) << "the screen lives under the review";
            shown.push_back(controller->PatternId());
            EXPECT_TRUE(own.count(shown.back())) << shown.back() << " is not one of the review's works";
        }
        const size_t distinct = std::min<size_t>(own.size(), 5);
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(distinct)).size(), distinct)
            << "a screen came again before the others had come";
    }
}

// The inner screen gets the task id unchanged: a task id no reviewed table holds fails the inner
// set-up, naming that id, whichever screen is drawn.
TEST(NumberReview1, TheReplayedScreenLooksItsRowUpByTheReviewsTaskId) {
    Platform::Log::SetEcho(false);
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    Review review("number_2");
    for (size_t k = 0; k < review.Works().size(); ++k) {
        if (review.board.root) Platform::Destroy(review.board.root);
        NumberReview1Controller* controller = review.board.Make<NumberReview1Controller>(kTemplate);
        auto setup = controller->SetupAsync(
            review.shipped.Attach(WorkMixPatternSetupData(&review.board.host, WorkId("number_2"), MissionNumber(1), 999, 1, false, true)));
        ASSERT_TRUE(review.board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        try {
            setup.GetResult();
            ADD_FAILURE() << controller->PatternId() << " played a task id its table does not hold";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find("999"), std::string::npos) << controller->PatternId() << ": " << e.what();
        }
    }
    Platform::Log::SetEcho(true);
}

// Every shipped review lists works on the menu whose missions play every task id the review plays.
TEST(NumberReview1, EveryShippedReviewListsPlayableWorksThatHoldItsTaskIds) {
    const WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    for (const char* id : kReviews) {
        const TestSupport::ShippedWorkRow shipped(id);
        EXPECT_EQ(shipped.Row().Name(), "NumberReview1Controller") << id;
        EXPECT_FALSE(shipped.Row().Strings("works").empty()) << id;
        EXPECT_NO_THROW(NumberReview1Controller::CheckTaskIds(id, shipped.Row().Strings("works"))) << id;
        EXPECT_NO_THROW(NumberReview1Controller::Candidates(shipped.Row().Strings("works"))) << id;
    }
}

TEST(NumberReview1, TheLoadCheckNamesAWorkThatDoesNotPlayTheReviewsTaskIds) {
    struct Case {
        std::vector<std::string> works;
        const char* named;  // nullptr: the check passes
    };
    const WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    const Case cases[] = {
        {{"number_select_number_1", "number_connect_count_1"}, nullptr},
        // Its missions play task ids 51 and on.
        {{"number_select_number_1", "number_addition_and_3"}, "number_addition_and_3"},
        {{"number_same_count_1", "no_such_work"}, "no_such_work"},
    };
    for (const Case& c : cases) {
        if (!c.named) {
            EXPECT_NO_THROW(NumberReview1Controller::CheckTaskIds("number_1", c.works));
            continue;
        }
        try {
            NumberReview1Controller::CheckTaskIds("number_1", c.works);
            ADD_FAILURE() << c.named << " passed";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(NumberReview1Controller::Candidates({"no_such_work"}), std::exception);
}

// The host's play-in wait and tear-down reach the replayed screen (the test work counts its tear-downs).
TEST(NumberReview1, TheHostsTeardownReachesTheReplayedScreen) {
    AdditionCoreTest::Board board;
    const WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    WorkKind kind;
    kind.name = "NumberReview1";
    WorkParamSpec works;
    works.name = "works";
    works.type = WorkParamSpec::Type::Strings;
    kind.params = {works};
    const WorkRow row("test_review", "NumberReview1Controller", &kind, {{"works", std::vector<std::string>{TestWork::TEST_WORK_ID}}}, {}, {}, "test");
    WorkRowTables tables(row);
    NumberReview1Controller* controller = board.Make<NumberReview1Controller>(kTemplate);
    WorkMixPatternSetupData data(&board.host, WorkId("test_review"), MissionNumber(1), 11, 1, false, true);
    data.SetRow(&row, &tables);
    auto setup = controller->SetupAsync(data);
    board.Await(setup);
    auto* inner = dynamic_cast<TestWork::TestChoiceWork*>(controller->Inner());
    ASSERT_NE(inner, nullptr) << controller->PatternId();
    auto playIn = controller->OnAfterPlayInAsync();
    EXPECT_TRUE(board.engine.RunUntil([&] { return playIn.IsCompleted(); }, 60));
    EXPECT_EQ(inner->teardowns, 0);
    controller->Teardown();
    EXPECT_EQ(inner->teardowns, 1);
}

// A set-up without a review row has no list to draw from.
TEST(NumberReview1, ASetupWithoutItsRowIsOutOfRange) {
    Platform::Log::SetEcho(false);
    AdditionCoreTest::Board board;
    const WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    NumberReview1Controller* controller = board.Make<NumberReview1Controller>(kTemplate);
    auto setup = controller->SetupAsync(WorkMixPatternSetupData(&board.host, WorkId("number_5"), MissionNumber(1), 1, 1, false, true));
    ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 1000));
    EXPECT_THROW(setup.GetResult(), std::out_of_range);
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
