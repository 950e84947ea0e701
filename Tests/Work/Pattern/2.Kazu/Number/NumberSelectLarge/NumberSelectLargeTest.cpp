// The larger-or-smaller works: the sample's balloons, the load checks, the balloon colours and the
// screens on their shipped templates and rows.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/Common/ShippedScreen.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Master/Generated/WorkNumberSelectLargeMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/Common/NumberSelectLargeRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge1/NumberSelectLarge1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge1/UsedNumberButtonColorManager.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectLarge/Scripts/NumberSelectLarge2/NumberSelectLarge2Controller.h"

namespace MyProject {
namespace {

using NumberSelectLarge2::NumberSelectLarge2Controller;

using NumberTest::Refuses;

// A sample needs a smaller and a larger number in the pool. From {5, 1, 3, 3, 2} the ends 1 and 5
// drop out and the double 3 is kept once, leaving {2, 3}; {4, 7} has nothing in between.
TEST(LargerThanSample, TheSampleHasANumberOnEachSideAndEveryScreenOneRightAndOneWrongBalloon) {
    EXPECT_EQ(NumberSelectLarge2Controller::SampleCandidates({5, 1, 3, 3, 2}), (std::vector<int>{2, 3})) << "not the ends, once each";
    EXPECT_TRUE(NumberSelectLarge2Controller::SampleCandidates({4, 7}).empty());
    struct Case {
        std::vector<int> pool;
        int choices;
        int sample;
        bool isLarge;
        size_t shown;
    };
    // The balloons shown are the wanted number or what the pool has left without the sample,
    // whichever is less. {1, 2, 3, 4} without 3 leaves three for a wish of 5. With sample 2 and
    // smaller asked, 1 is the only right number in the pool, so it has to be in every draw.
    const std::vector<Case> cases{
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6, 5, true, 6},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6, 2, false, 6},
        // Only the sample and one number on each side: the screen shows two balloons, not four.
        {{1, 2, 3}, 4, 2, true, 2},
        {{1, 2, 3, 4}, 5, 3, false, 3},
    };
    for (const Case& c : cases) {
        // The numbers are drawn at random, so each case is repeated; a draw that leaves out the
        // right numbers now and then would slip through a single run.
        for (int run = 0; run < 50; ++run) {
            const std::vector<int> numbers = NumberSelectLarge2Controller::ChooseNumbers(c.pool, c.choices, c.sample, c.isLarge);
            SCOPED_TRACE(testing::PrintToString(c.pool) + " sample " + std::to_string(c.sample));
            ASSERT_EQ(numbers.size(), c.shown);
            EXPECT_EQ(std::ranges::count(numbers, c.sample), 0);
            const auto right = std::ranges::count_if(numbers, [&](int n) { return NumberSelectLarge2Controller::IsCorrect(n, c.sample, c.isLarge); });
            EXPECT_GE(right, 1);
            // At least one right balloon makes the screen solvable, and fewer right ones than
            // balloons means that at least one is wrong.
            EXPECT_LT(static_cast<size_t>(right), numbers.size());
            EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size()) << "a pool without repeats shows no number twice";
        }
    }
    EXPECT_THROW(NumberSelectLarge2Controller::ChooseNumbers({1, 2, 3}, 3, 3, true), Platform::InvalidOperationException) << "nothing above 3";
}

TEST(LargerOrSmallerRows, RefuseRowsAScreenCannotShow) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    using Task = WorkNumberSelectLarge1Master;
    using Pool = WorkNumberBeginnerPatternMaster;
    using Sample = WorkTaskChoiceCountPatternMaster;
    // A grid of 4 by 2 has room for 8 balloons, which is where the upper limit in the messages
    // comes from.
    const ColumnRowData limits(4, 2);
    // Returns the check as a function to be run later, so that the refusal happens inside Refuses.
    // The tables are captured by copy because the parameters are gone by the time it runs.
    const auto large1 = [&](std::vector<Task> tasks, std::vector<Pool> pools) {
        return [=] { NumberSelectLargeRows::Check("t", tasks, "n", pools, limits); };
    };
    // The trailing parentheses run the returned function; without them nothing would be checked.
    // The repeated 3 in the pool is allowed, since there are enough numbers and at least two
    // differ.
    EXPECT_NO_THROW(large1({Task(1, 3)}, {Pool(1, {1, 2, 3, 3})})());
    Refuses(large1({Task(2, 9)}, {Pool(2, {1, 2, 3, 4, 5, 6, 7, 8, 9})}), "t: task 2 shows 9 balloons, not 2 to 8");
    Refuses(large1({Task(3, 1)}, {Pool(3, {1, 2})}), "t: task 3 shows 1 balloons");
    Refuses(large1({Task(4, 2)}, {}), "n: task 4 has no numbers");
    Refuses(large1({Task(5, 3)}, {Pool(5, {1, 2})}), "n: task 5 has fewer numbers than its 3 balloons");
    Refuses(large1({Task(6, 2)}, {Pool(6, {4, 4})}), "n: task 6 has fewer than two different numbers");
    Refuses(large1({Task(7, 2)}, {Pool(7, {3, 11})}), "n: task 7 has 11, not 1 to 10");
    // Five balloons are within 2 to 8 but not within the 2 x 2 = 4 places of this smaller grid, so
    // the limit must follow the grid that is passed in.
    Refuses([&] { NumberSelectLargeRows::Check("t", std::vector<Task>{Task(8, 5)}, "n", std::vector<Pool>{Pool(8, {1, 2, 3, 4, 5})}, ColumnRowData(2, 2)); },
            "t: task 8 has no layout of 5 within 2 x 2");
    EXPECT_NO_THROW(NumberSelectLargeRows::Check("t", std::vector<Sample>{Sample(1, 4, {1, 2, 3, 4, 5})}, limits));
    // Four numbers are enough for three balloons by count, but 1 and 5 are the only values. With
    // no third one between them, no sample could have a number on each side.
    Refuses([&] { NumberSelectLargeRows::Check("t", std::vector<Sample>{Sample(9, 3, {1, 5, 5, 1})}, limits); }, "t: task 9 has fewer than three different numbers");
    Refuses([&] { NumberSelectLargeRows::Check("t", std::vector<Sample>{Sample(10, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}, limits); }, "shows 9 balloons");
}

TEST(BalloonColours, DistinctStrongColoursNotRepeatedUntilTheEightAreShown) {
    AdditionCoreTest::Board board;
    // The manager remembers colours from one call to the next. Asking for 5 and then 3 takes 5 + 3
    // = 8, so the two results together must use every colour once.
    const std::vector<Platform::Color> first = NumberSelectLarge1::UsedNumberButtonColorManager::GetColors(5);
    const std::vector<Platform::Color> second = NumberSelectLarge1::UsedNumberButtonColorManager::GetColors(3);
    std::vector<Platform::Color> all = first;
    all.insert(all.end(), second.begin(), second.end());
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]) << i << " and " << j << " of the first eight";
    // With all eight used up, a full set must be available again; only a request for more than
    // eight at once is refused.
    EXPECT_EQ(NumberSelectLarge1::UsedNumberButtonColorManager::GetColors(8).size(), 8u);
    EXPECT_THROW(NumberSelectLarge1::UsedNumberButtonColorManager::GetColors(9), Platform::ArgumentOutOfRangeException);
    const auto& types = NumberSelectLarge1::UsedNumberButtonColorManager::ALL_COLORS;
    // Yellow is kept out of the list, so no draw can return it.
    EXPECT_EQ(std::ranges::count(types, CommonSpriteColorType::YELLOW), 0);
}

using LargerOrSmallerScreen = NumberTest::ShippedScreen;

TEST_F(LargerOrSmallerScreen, TheTaskIdAsksLargerOrSmallerAndTheBalloonCountPicksTheTitle) {
    // Odd task ids ask for the larger side and even ones for the smaller. The wording follows the
    // number of balloons: two are compared as larger or smaller, three as largest or smallest.
    struct Case {
        int taskId;
        const char* titleCase;
        bool isLarge;
    };
    // Mission 1 shows two balloons, mission 3 three.
    for (const Case& c : {Case{3, "larger", true}, Case{4, "smaller", false}, Case{11, "largest", true}, Case{12, "smallest", false}}) {
        SCOPED_TRACE(c.taskId);
        auto* work = Open<NumberSelectLarge1::NumberSelectLarge1Controller>("Work/Common/NumberSelectLarge/NumberSelectLarge1", "number_select_large_number_1", c.taskId);
        EXPECT_EQ(board->host.title.text, row->Title({}, c.titleCase).text);
        // The expected answer is worked out from the numbers on the screen, as these are not fixed
        // by the task id.
        const auto [low, high] = std::ranges::minmax(work->Numbers());
        EXPECT_EQ(work->CorrectNumber(), c.isLarge ? high : low);
    }
}

TEST_F(LargerOrSmallerScreen, EveryBalloonBeyondTheSampleMustBeFoundAndAFoundOneTappedAgainCostsNothing) {
    // Each opening draws a new sample and new balloons. The test needs one balloon to find and one
    // left over, so it opens the task again, up to 30 times, until two are right.
    NumberSelectLarge2Controller* work = nullptr;
    // Task 36 (mission 8, six balloons, smaller asked): drawn until two or more are right.
    for (int tries = 0; tries < 30 && (!work || work->RemainingIndices().size() < 2); ++tries)
        work = Open<NumberSelectLarge2Controller>("Work/Common/NumberSelectLarge/NumberSelectLarge2", "number_select_large_number_2", 36);
    ASSERT_GE(work->RemainingIndices().size(), 2u);
    EXPECT_FALSE(work->IsLarge());
    // The sample enters the title twice, as text and as a voice file name, so the written title
    // and the spoken one are both compared below.
    const WorkTitleValue sample{"sample", std::to_string(work->Sample()), VoiceUtils::GetVoiceFileName(work->Sample())};
    EXPECT_EQ(board->host.title.text, row->Title({sample}, "smaller_all").text);
    EXPECT_EQ(board->host.title.voiceFileNames, row->Title({sample}, "smaller_all").voices);

    // This is a copy on purpose: the screen's own list gets shorter with each balloon found, while
    // the test still needs the full list of indices.
    const std::vector<int> right = work->RemainingIndices();
    // Looks for the first balloon that is not right. The search ends because every draw holds at
    // least one wrong number.
    size_t wrong = 0;
    while (NumberSelectLarge2Controller::IsCorrect(work->Numbers()[wrong], work->Sample(), false)) ++wrong;
    // The same right balloon is tapped twice and then a wrong one. The single miss below must come
    // from the wrong balloon, and the list of what remains must be shorter by one, not by two.
    board->Tap(work->Balloons()[static_cast<size_t>(right[0])]->GetNode());
    board->Seconds(1.5f);
    board->Tap(work->Balloons()[static_cast<size_t>(right[0])]->GetNode());
    board->Seconds(1.5f);
    board->Tap(work->Balloons()[wrong]->GetNode());
    board->Seconds(1.5f);
    EXPECT_EQ(board->host.Misses(), 1);
    EXPECT_EQ(board->host.Rights(), 0) << "balloons are left to find";
    EXPECT_EQ(work->RemainingIndices().size(), right.size() - 1);
    // Starts at 1 because right[0] has been found already. The answer comes only with the last of
    // the remaining balloons, and the wait lets each one finish before the next tap.
    for (size_t k = 1; k < right.size(); ++k) {
        board->Tap(work->Balloons()[static_cast<size_t>(right[k])]->GetNode());
        board->Seconds(2.0f);
    }
    EXPECT_EQ(board->host.Rights(), 1);
    EXPECT_EQ(board->host.Misses(), 1);
}

}  // namespace
}  // namespace MyProject
