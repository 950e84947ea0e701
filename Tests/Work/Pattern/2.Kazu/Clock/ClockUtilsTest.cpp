// What every clock work draws from a task row: the places of the clocks, the times of each screen,
// the voices that read them, and the rows refused before a task could lack a right answer.
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockTaskMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/TempFolder.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockUtils.h"

namespace {

using namespace MyProject;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

// Gtest builds a new fixture object for each test, so each one starts with its own scene signal
// and carries no asked values over from the test before. The engine is a member, so it is built
// before the constructor body runs and already exists when the signal is sent.
class ClockTimes : public ::testing::Test {
protected:
    ClockTimes() { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
};

Ints Hours(const std::vector<ClockTime>& times) {
    Ints out;
    for (const ClockTime& time : times) out.push_back(time->Hour());
    return out;
}

Ints Minutes(const std::vector<ClockTime>& times) {
    Ints out;
    for (const ClockTime& time : times) out.push_back(time->Minute());
    return out;
}

// Returns the error text as a copy, since what() dies with the exception. The marker "no error"
// contains none of the words the callers look for, so a call that fails to throw also fails a find
// check. Another exception type is not caught here and fails the test.
std::string Message(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::ArgumentOutOfRangeException& e) {
        return e.what();
    }
    return "no error";
}

TEST(ClockUtils, PlacesTwoClocksSideBySideAndThreeInAVByTaskId) {
    struct Case {
        int taskId, count;
        std::vector<glm::vec2> positions;
    };
    // With three clocks an odd task id (1, 3) puts the middle clock up at 1 and the outer two down
    // at -1, and an even id (2) turns the V over. With two clocks the task id has no effect: 7 and
    // 0 give the same row at height 0.
    const Case cases[] = {
        {1, 3, {{-5.25f, -1}, {0, 1}, {5.25f, -1}}},
        {3, 3, {{-5.25f, -1}, {0, 1}, {5.25f, -1}}},
        {2, 3, {{-5.25f, 1}, {0, -1}, {5.25f, 1}}},
        {7, 2, {{-3.875f, 0}, {3.875f, 0}}},
        {0, 2, {{-3.875f, 0}, {3.875f, 0}}},
    };
    // The exact comparison of floats works because 5.25 and 3.875 are sums of powers of two and
    // have no rounding error.
    for (const Case& c : cases) EXPECT_EQ(ClockUtils::GetPositions(c.taskId, c.count), c.positions) << c.taskId << " " << c.count;

    EXPECT_NE(Message([] { ClockUtils::GetPositions(1, 4); }).find("'count'"), std::string::npos);
    EXPECT_NE(Message([] { ClockUtils::GetPositions(1, 1); }).find("'count'"), std::string::npos);
    EXPECT_NE(Message([] { ClockUtils::GetPositions(1, 4); }).find("value was 4"), std::string::npos);
    // Task 0 with three clocks has no side of the V; the error names no parameter.
    const std::string zero = Message([] { ClockUtils::GetPositions(0, 3); });
    // This check must stay beside the next one: "no error" has no "Parameter" in it either, so the
    // find alone would pass for a call that never threw.
    EXPECT_NE(zero, "no error");
    EXPECT_EQ(zero.find("Parameter"), std::string::npos);
}

TEST(ClockUtils, NumberListsAreFreshCopies) {
    Ints hours = ClockUtils::HourNumbers();
    hours[0] = 99;
    EXPECT_EQ(ClockUtils::HourNumbers(), (Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(ClockUtils::MinuteNumbers(), (Ints{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55}));
}

// Four times give five files. A whole hour is one file (3 is 002), a half hour is one file of its
// own (half past 4 is 015), and 5:15 is the hour file 004 followed by the minute file 026. The
// second 3 adds 002 again, so dropping repeats or sorting would break the list.
TEST(ClockUtils, VoiceNamesHoldTheHourThenTheMinuteOfEachTimeWithRepeats) {
    const ClockTime three = ClockUtils::HourTime(3, false);
    const ClockTime halfFour = ClockUtils::HourTime(4, true);
    const ClockTime fiveFifteen = ClockUtils::MinuteTime({5}, 15);
    EXPECT_EQ(ClockUtils::VoiceFileNames({three, fiveFifteen, halfFour, three}),
              (Strings{"clock/002_clock.ogg", "clock/004_clock.ogg", "clock/026_clock.ogg", "clock/015_clock.ogg", "clock/002_clock.ogg"}));
}

TEST(ClockUtils, HourTimesAreTheSharedRows) {
    // Compares addresses, not fields: the time handed out must be the table's own row, and an
    // equal copy would fail.
    EXPECT_EQ(ClockUtils::HourTime(9, true).get(), ClockMasterTable::FindByHour(9, true));
    EXPECT_THROW(ClockUtils::HourTime(13, false), Platform::ArgumentOutOfRangeException);
}

TEST_F(ClockTimes, TapToCheckShowsUpToThreeHoursOrTwoMinutesOfTheRowAscending) {
    // The row lists 9 before 4, so the ascending result has to come from sorting. It holds two
    // hours, fewer than the three a draw may show, so both must appear in each of the ten draws.
    const WorkClockHour1Master two(1, {9, 4}, true);
    for (int i = 0; i < 10; ++i) {
        const std::vector<ClockTime> times = ClockUtils::TapToCheckTimes(two);
        EXPECT_EQ(Hours(times), (Ints{4, 9}));
        EXPECT_TRUE(times[0]->IsHalfHour());
    }
    const WorkClockHour1Master many(2, {12, 1, 7, 3, 5}, false);
    // Collects the hours over 40 draws to show that none of the five is left out for good. If the
    // draws are even, one hour is missed with a chance of 2 in 5 each time, so missing it 40 times
    // running is practically impossible.
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        const Ints hours = Hours(ClockUtils::TapToCheckTimes(many));
        ASSERT_EQ(hours.size(), 3u);
        EXPECT_TRUE(std::is_sorted(hours.begin(), hours.end()));
        EXPECT_EQ(std::set<int>(hours.begin(), hours.end()).size(), 3u);
        seen.insert(hours.begin(), hours.end());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3, 5, 7, 12}));

    const WorkClockMinute1Master minutes(3, {2, 6}, {50, 10, 30}, {});
    for (int i = 0; i < 20; ++i) {
        const std::vector<ClockTime> times = ClockUtils::TapToCheckTimes(minutes);
        const Ints m = Minutes(times);
        ASSERT_EQ(m.size(), 2u);
        // The strict comparison covers two rules at once: the minutes ascend and they are not the
        // same. The hour beside each minute is drawn from the row, so the loop below accepts
        // either 2 or 6.
        EXPECT_LT(m[0], m[1]);
        for (int hour : Hours(times)) EXPECT_TRUE(hour == 2 || hour == 6) << hour;
    }
}

TEST_F(ClockTimes, OneOfThreeHoursAsksARowHourAndDrawsWrongHoursFromTheWholeDial) {
    // With 12 as the row's single hour, the two wrong hours cannot come from the row, so three
    // different hours show that they come from elsewhere on the dial.
    const WorkClockHour1Master twelve(1, {12}, false);
    for (int i = 0; i < 30; ++i) {
        const ClockChoices choices = ClockUtils::OneOfThreeTimes(twelve);
        ASSERT_EQ(choices.Times.size(), 3u);
        EXPECT_EQ(choices.Correct->Hour(), 12);
        // Counts the same ClockTime handle, so Correct must be one of the entries in Times. The
        // count of hour 12 below is separate: it rules out a second choice that reads the same
        // hour.
        EXPECT_EQ(std::count(choices.Times.begin(), choices.Times.end(), choices.Correct), 1);
        const Ints hours = Hours(choices.Times);
        EXPECT_EQ(std::count(hours.begin(), hours.end(), 12), 1);
        EXPECT_EQ(std::set<int>(hours.begin(), hours.end()).size(), 3u);
    }
}

TEST_F(ClockTimes, OneOfThreeHoursDoNotRepeatTheRightHourWithinAScene) {
    const WorkClockHour1Master row(1, {2, 5, 8}, true);
    std::set<int> asked;
    // Three draws from three hours with no new scene signal in between. The set can equal {2, 5,
    // 8} only if each hour was asked exactly once.
    for (int i = 0; i < 3; ++i) asked.insert(ClockUtils::OneOfThreeTimes(row).Correct->Hour());
    EXPECT_EQ(asked, (std::set<int>{2, 5, 8}));
}

TEST_F(ClockTimes, OneOfThreeMinutesSkipTheRightMinuteAmongTheWrongOnes) {
    // The wrong list holds the right minute 20 as well. Once it is skipped, 10 and 40 remain,
    // exactly the two wrong choices needed, so the sorted minutes must be {10, 20, 40} in each
    // draw.
    const WorkClockMinute1Master row(1, {4}, {20}, {10, 20, 40});
    for (int i = 0; i < 20; ++i) {
        const ClockChoices choices = ClockUtils::OneOfThreeTimes(row);
        EXPECT_EQ(choices.Correct->Minute(), 20);
        EXPECT_EQ(choices.Correct->Text(), "4じ20ぷん");
        Ints minutes = Minutes(choices.Times);
        std::sort(minutes.begin(), minutes.end());
        EXPECT_EQ(minutes, (Ints{10, 20, 40}));
        EXPECT_EQ(std::count(choices.Times.begin(), choices.Times.end(), choices.Correct), 1);
    }
}

TEST_F(ClockTimes, OneOfThreeIsJudgedByTheRecordNotByEqualFields) {
    // Two choices may read the same when only their hours differ by chance; only one is the record.
    const WorkClockMinute1Master row(1, {3}, {15}, {15, 25, 35});
    const ClockChoices choices = ClockUtils::OneOfThreeTimes(row);
    // A second time with the same hour and minute reads the same but is another object. The find
    // below compares handles and misses it, so an answer must be judged by the handle that was
    // handed out.
    const ClockTime equal = ClockUtils::MinuteTime({3}, 15);
    EXPECT_EQ(equal->Text(), choices.Correct->Text());
    EXPECT_EQ(std::find(choices.Times.begin(), choices.Times.end(), equal), choices.Times.end());
}

TEST_F(ClockTimes, TwoToMatchTakesTwoDistinctValuesOfTheRow) {
    const WorkClockHour1Master hours(1, {1, 6, 11}, false);
    // Two minutes leave nothing to choose, so each draw holds both and just their order can
    // differ. The set of orders must end up with both {5, 45} and {45, 5}.
    const WorkClockMinute1Master minutes(1, {8}, {5, 45}, {});
    std::set<Ints> orders;
    for (int i = 0; i < 40; ++i) {
        const Ints h = Hours(ClockUtils::TwoToMatchTimes(hours));
        ASSERT_EQ(h.size(), 2u);
        EXPECT_NE(h[0], h[1]);
        orders.insert(Minutes(ClockUtils::TwoToMatchTimes(minutes)));
    }
    EXPECT_EQ(orders, (std::set<Ints>{{5, 45}, {45, 5}})) << "kept in random order";
}

TEST(ClockTaskRows, RowsThatCannotGiveTheirScreenARightAnswerAreRefusedNamingTheTask) {
    struct HourCase {
        Ints hours;
        ClockTaskScreen screen;
        const char* fault;  // nullptr: accepted
    };
    // One of three is content with a single hour, as its wrong hours do not come from the row; the
    // other two screens show at least two hours of the row itself. The range is 1 to 12, so 0 and
    // 13 are both refused.
    const HourCase hourCases[] = {
        {{3}, ClockTaskScreen::OneOfThree, nullptr},
        {{3}, ClockTaskScreen::TapToCheck, "at least 2 hours"},
        {{3}, ClockTaskScreen::TwoToMatch, "at least 2 hours"},
        {{}, ClockTaskScreen::OneOfThree, "at least 1 hours"},
        {{3, 13}, ClockTaskScreen::TapToCheck, "13"},
        {{0, 3}, ClockTaskScreen::TapToCheck, "0"},
        {{4, 4}, ClockTaskScreen::TapToCheck, "repeats"},
    };
    for (const HourCase& c : hourCases) {
        const WorkClockHour1Master row(17, c.hours, false);
        if (!c.fault) {
            EXPECT_NO_THROW(ClockUtils::Validate(row, c.screen, "hours"));
            continue;
        }
        try {
            ClockUtils::Validate(row, c.screen, "hours");
            // ADD_FAILURE records the failure without throwing, so the catch below cannot swallow
            // it.
            ADD_FAILURE() << "accepted " << c.fault;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("hours task 17: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }

    struct MinuteCase {
        Ints hours, minutes, incorrect;
        ClockTaskScreen screen;
        const char* fault;
    };
    // Each minute that may be asked needs two wrong ones beside it. For minutes {10, 20} with the
    // wrong list {10, 20}, asking 10 leaves just 20, hence "besides 10". Tap to check draws no
    // wrong minutes, so an empty wrong list is accepted there.
    const MinuteCase minuteCases[] = {
        {{1}, {10}, {10, 20, 30}, ClockTaskScreen::OneOfThree, nullptr},
        {{1}, {10, 20}, {}, ClockTaskScreen::TapToCheck, nullptr},
        {{1}, {10, 20}, {10, 20}, ClockTaskScreen::OneOfThree, "besides 10"},
        {{1}, {10}, {20}, ClockTaskScreen::OneOfThree, "besides 10"},
        {{}, {10}, {20, 30}, ClockTaskScreen::OneOfThree, "hours"},
        {{1}, {}, {20, 30}, ClockTaskScreen::OneOfThree, "minutes"},
        {{1}, {12}, {20, 30}, ClockTaskScreen::OneOfThree, "12"},
        {{1}, {10}, {20, 60}, ClockTaskScreen::OneOfThree, "60"},
        {{1}, {10}, {20, 20, 30}, ClockTaskScreen::OneOfThree, "repeats"},
        {{1}, {10}, {}, ClockTaskScreen::TapToCheck, "at least 2 minutes"},
    };
    for (const MinuteCase& c : minuteCases) {
        const WorkClockMinute1Master row(23, c.hours, c.minutes, c.incorrect);
        if (!c.fault) {
            EXPECT_NO_THROW(ClockUtils::Validate(row, c.screen, "minutes"));
            continue;
        }
        try {
            ClockUtils::Validate(row, c.screen, "minutes");
            ADD_FAILURE() << "accepted " << c.fault;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("minutes task 23: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(ClockTaskRows, ATableIsCheckedWhenItIsLoaded) {
    Platform::Engine engine;
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Master");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the table is read. In each row, "a" is the task id and "b" the hours.
    std::ofstream(folder.Path() / "Master" / "clock_rows.json") << R"({"m_all": [{"a": 1, "b": [3, 4], "c": false}, {"a": 2, "b": [5], "c": true}]})";
    MasterTest::RootScope root(folder.Path().string());

    const WorkMixPatternSetupData first(nullptr, WorkId("clock"), MissionNumber(1), 1, 1, false, false);
    std::shared_ptr<const MasterTableObject<WorkClockHour1Master>> table;
    // Task 1 itself is fine, but the table also holds task 2, which has one hour only.
    try {
        ClockUtils::FindTaskRow(table, "Master/clock_rows", ClockTaskScreen::TapToCheck, first);
        ADD_FAILURE() << "loaded";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Master/clock_rows task 2"), std::string::npos) << e.what();
    }
    // A refused table must not stay in the caller's pointer. The next call gets the same pointer
    // with another screen and has to load and check the rows anew; there, the one hour of task 2
    // is enough.
    EXPECT_EQ(table, nullptr);

    // The same table serves a one-of-three screen; a task with no row fails its setup.
    EXPECT_EQ(ClockUtils::FindTaskRow(table, "Master/clock_rows", ClockTaskScreen::OneOfThree, first).Hours(), (Ints{3, 4}));
    const WorkMixPatternSetupData missing(nullptr, WorkId("clock"), MissionNumber(1), 9, 1, false, false);
    // Task 9 has no row, so the lookup must throw rather than return some other row.
    EXPECT_THROW(ClockUtils::FindTaskRow(table, "Master/clock_rows", ClockTaskScreen::OneOfThree, missing), Platform::InvalidOperationException);
}

}  // namespace
