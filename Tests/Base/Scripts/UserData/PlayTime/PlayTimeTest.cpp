/*
 * Checks the per-child clock that limits play and enforces rests, over a test store with a clock
 * moved by hand. Play runs between `StartPlay` and `EndPlay`, `Update` is the regular check that
 * moves the state on, and breaks reduce the time already counted. Trackers made from one context
 * belong to the same run of the app; a context from `NewRun` stands for a restart, where only the
 * stored preferences carry over. The last tests cover the stored text itself: how moments are
 * encoded and what unreadable text becomes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <nlohmann/json.hpp>

#include "Base/Scripts/UserData/PlayTime/PlayTime.h"
#include "Base/Scripts/UserData/UserDataTestSupport.h"

using namespace MyProject;
using std::chrono::minutes;
using std::chrono::seconds;

namespace {

// In seconds, 900 of play and 300 of rest, while the tests move the clock in minutes.
constexpr double kLimit = 15 * 60;
constexpr double kRest = 5 * 60;

class PlayTimeTest : public ::testing::Test {
protected:
    UserDataTest::PlayTimeStore store;
    // Each call makes a separate tracker for the same child "p1" in the current run.
    PlayTime Make(double limit = kLimit) { return PlayTime("p1", limit, kRest, store.context); }
    // Parsing throws when nothing is stored yet, so call this only after a first transition.
    nlohmann::json Stored() { return nlohmann::json::parse(store.preferences.GetString("play_time_p1")); }
};

// After 10 minutes of play, a 4 minute break leaves 600 - 240 = 360 seconds counted and 540 of the
// limit left. A 12 minute break is longer than the play, so the count stops at 0 instead of going
// to -120, and the state drops to idle.
TEST_F(PlayTimeTest, ABreakGivesBackItsOwnLength) {
    struct Case {
        int breakMinutes;
        double playAfter;
        PlayTimeState stateDuringBreak;
    } cases[] = {{4, 6 * 60, PlayTimeState::ENDING}, {12, 0, PlayTimeState::IDLE}};
    for (const Case& c : cases) {
        // The cases share one set of preferences; without this the second would start from what
        // the first stored.
        store.preferences.DeleteAll();
        PlayTime t = Make();
        t.StartPlay(kLimit, false);
        store.Advance(minutes(10));
        t.EndPlay(kLimit);
        EXPECT_EQ(t.State(), PlayTimeState::ENDING);
        EXPECT_DOUBLE_EQ(t.GetPlayTimeSeconds(kLimit), 600);
        store.Advance(minutes(c.breakMinutes));
        EXPECT_DOUBLE_EQ(t.StopTimeSeconds(), c.breakMinutes * 60.0);
        t.Update(kLimit, kRest);
        EXPECT_EQ(t.State(), c.stateDuringBreak) << c.breakMinutes;
        t.StartPlay(kLimit, false);
        EXPECT_EQ(t.State(), PlayTimeState::STARTING);
        EXPECT_NEAR(t.GetPlayTimeSeconds(kLimit), c.playAfter, 1e-3) << c.breakMinutes;
        EXPECT_NEAR(t.GetLeftPlayTimeSeconds(kLimit), kLimit - c.playAfter, 1e-3) << c.breakMinutes;
    }
}

// The play time ran out at minute 15 but is first checked at minute 20. The rest counts from that
// check, so the full 300 seconds remain; counted from minute 15 it would already be over.
TEST_F(PlayTimeTest, TheRestStartsAtTheFirstCheckAfterThePlayTimeRanOutAndEndsAfterTheRestTime) {
    PlayTime t = Make();
    t.StartPlay(kLimit, true);
    store.Advance(minutes(20));
    EXPECT_EQ(t.State(), PlayTimeState::STARTING) << "no check while in a work";
    // Five minutes over the limit, and the time left stops at 0 rather than going negative.
    EXPECT_DOUBLE_EQ(t.GetLeftPlayTimeSeconds(kLimit), 0);
    t.Update(kLimit, kRest);
    EXPECT_EQ(t.State(), PlayTimeState::RESTING);
    EXPECT_TRUE(t.IsRestTime(kLimit));
    EXPECT_DOUBLE_EQ(t.GetLeftRestTimeSeconds(kRest), 300);
    store.Advance(minutes(2));
    EXPECT_DOUBLE_EQ(t.GetLeftRestTimeSeconds(kRest), 180);

    t.StartPlay(kLimit, false);
    EXPECT_EQ(t.State(), PlayTimeState::RESTING) << "outside a work a resting child stays resting";
    // 2 + 3 minutes are exactly the rest time, so reaching it is enough to end the rest.
    store.Advance(minutes(3));
    t.Update(kLimit, kRest);
    EXPECT_EQ(t.State(), PlayTimeState::IDLE);
    EXPECT_DOUBLE_EQ(t.GetPlayTimeSeconds(kLimit), 0);
}

// Exactly 15 minutes already count as used up, so `EndPlay` goes to resting and skips the ending
// state. The second argument of `StartPlay` decides what happens next: with true a resting child
// plays on, with false it stays at rest.
TEST_F(PlayTimeTest, EndingWithTheTimeUsedUpGoesStraightToRestAndAWorkResumesIt) {
    PlayTime t = Make();
    t.StartPlay(kLimit, false);
    store.Advance(minutes(15));
    t.EndPlay(kLimit);
    EXPECT_EQ(t.State(), PlayTimeState::RESTING);
    t.StartPlay(kLimit, true);
    EXPECT_EQ(t.State(), PlayTimeState::STARTING);
    store.Advance(seconds(30));
    t.Update(kLimit, kRest);
    EXPECT_EQ(t.State(), PlayTimeState::RESTING);
    EXPECT_DOUBLE_EQ(t.GetLeftRestTimeSeconds(kRest), 300) << "the rest begins again from the check";
}

// A limit of 0 means no limit: the clock then measures nothing, and a tracker that was playing
// goes idle at the next call.
TEST_F(PlayTimeTest, WithoutALimitEveryCallOnlyDropsToIdle) {
    PlayTime t = Make();
    t.StartPlay(kLimit, false);
    t.Update(0, kRest);
    EXPECT_EQ(t.State(), PlayTimeState::IDLE);
    t.StartPlay(0, false);
    EXPECT_EQ(t.State(), PlayTimeState::IDLE);
    EXPECT_FALSE(t.IsRestTime(0));
    EXPECT_DOUBLE_EQ(t.GetPlayTimeSeconds(0), 0);
    EXPECT_DOUBLE_EQ(t.GetLeftPlayTimeSeconds(0), 0);
    EXPECT_DOUBLE_EQ(t.GetRestTimeSeconds(kRest), kRest) << "not resting counts as rested";
}

TEST_F(PlayTimeTest, ANewTrackerWritesNothingUntilItsFirstTransitionAndForceIdleKeepsTheMoments) {
    // Constructing a tracker only reads, so merely loading a child leaves the preferences as they
    // were.
    PlayTime t = Make();
    EXPECT_FALSE(store.preferences.HasKey("play_time_p1"));
    EXPECT_EQ(t.State(), PlayTimeState::IDLE);
    t.StartPlay(kLimit, false);
    const nlohmann::json started = Stored();
    EXPECT_EQ(started.dump().substr(0, 6), "{\"a\":1") << "members in the stored order";
    EXPECT_EQ(started["d"], "0") << "a time never set";
    // `ForceIdle` below changes the state and leaves the stored start text alone.
    t.ForceIdle();
    EXPECT_EQ(Stored()["a"], 0);
    EXPECT_EQ(Stored()["b"], started["b"]);
}

TEST_F(PlayTimeTest, TheStateIsSharedByEveryTrackerOfTheChildAndSurvivesARestart) {
    {
        PlayTime t = Make();
        t.StartPlay(kLimit, false);
        store.Advance(minutes(10));
        t.EndPlay(kLimit);
    }
    store.Advance(minutes(2));
    // `NewRun` gives a new context over the same preferences, so all that is known here comes from
    // the stored text.
    PlayTime again("p1", kLimit, kRest, store.NewRun());
    // Two minutes of break are shorter than ten of play, so the state is still ending. The 600
    // seconds are unchanged too, as a break is taken off only at the next start.
    EXPECT_EQ(again.State(), PlayTimeState::ENDING);
    EXPECT_DOUBLE_EQ(again.GetPlayTimeSeconds(kLimit), 600);
    EXPECT_DOUBLE_EQ(again.StopTimeSeconds(), 120);
    PlayTime other("p2", kLimit, kRest, store.context);
    EXPECT_EQ(other.State(), PlayTimeState::IDLE) << "one clock per child";
}

// A run that never reached `EndPlay` is treated as if play had stopped at its last `Update`. Here
// that is after 30 checks of 10 seconds, so the three hours that follow count as a break and use
// up the five minutes played.
TEST_F(PlayTimeTest, ARunThatEndedWithoutEndPlayStoppedAtItsLastSignOfLife) {
    {
        PlayTime t = Make();
        t.StartPlay(kLimit, false);
        for (int i = 0; i < 6 * 5; ++i) {  // five minutes of frames at a check every 10 s
            store.Advance(seconds(10));
            t.Update(kLimit, kRest);
        }
        store.Advance(seconds(4));  // then the app is killed
    }
    store.Advance(std::chrono::hours(3));
    PlayTime nextRun("p1", kLimit, kRest, store.NewRun());
    EXPECT_EQ(nextRun.State(), PlayTimeState::IDLE) << "three hours away are a break longer than the play";
    nextRun.StartPlay(kLimit, false);
    EXPECT_NEAR(nextRun.GetPlayTimeSeconds(kLimit), 0, 1e-3);
}

TEST_F(PlayTimeTest, AShortCrashCountsOnlyThePlayedTime) {
    {
        PlayTime t = Make();
        t.StartPlay(kLimit, false);
        // 48 checks of 10 seconds make 480 seconds, the 8 minutes expected below.
        for (int i = 0; i < 6 * 8; ++i) {
            store.Advance(seconds(10));
            t.Update(kLimit, kRest);
        }
    }
    // Another account load in the same run still sees the child playing.
    PlayTime sameRun("p1", kLimit, kRest, store.context);
    EXPECT_EQ(sameRun.State(), PlayTimeState::STARTING);
    store.Advance(minutes(3));
    // A new context alone marks the earlier run as ended; the stored state is still a playing one.
    // The last check was 3 minutes ago, so those become break and not play.
    PlayTime nextRun("p1", kLimit, kRest, store.NewRun());
    EXPECT_EQ(nextRun.State(), PlayTimeState::ENDING);
    EXPECT_NEAR(nextRun.GetPlayTimeSeconds(kLimit), 8 * 60, 1e-3);
    EXPECT_NEAR(nextRun.StopTimeSeconds(), 3 * 60, 1e-3);
}

TEST(PlayTimeStoredDates, LocalTimesAreStoredAsTheirUtcInstant) {
    // 2024-04-01 09:00 at UTC+09:00 is 2024-04-01 00:00 UTC.
    const auto utc = std::chrono::sys_days{std::chrono::year{2024} / 4 / 1};
    const int64_t ticks = PlayTime::ToTicks(utc);
    // Ticks are units of 100 nanoseconds counted from the start of year 1.
    EXPECT_EQ(ticks, 638475264000000000);
    // The highest bit marks a local time. As a signed number that is 638475264000000000 -
    // 9223372036854775808, which gives the negative text. A time never set is stored as a plain 0,
    // without the mark.
    EXPECT_EQ(PlayTime::EncodeDate(ticks), "-8584896772854775808");
    EXPECT_EQ(PlayTime::DecodeDate("-8584896772854775808"), ticks);
    EXPECT_EQ(PlayTime::EncodeDate(0), "0");
    struct Case {
        const char* text;
        int64_t ticks;
    } cases[] = {{"0", 0}, {"", 0}, {"12x", 0}, {"99999999999999999999", 0}, {"4611686018427387904", 0}};
    for (const Case& c : cases) EXPECT_EQ(PlayTime::DecodeDate(c.text), c.ticks) << c.text;
    // Kind UTC is taken as it is.
    EXPECT_EQ(PlayTime::DecodeDate(std::to_string(static_cast<int64_t>((uint64_t{1} << 62) | 638475264000000000))), ticks);
}

TEST(PlayTimeStoredDates, AStoredTextReadsBackAsTheSameInstantInAnotherTimeZone) {
    const char* old = std::getenv("TZ");
    // Copied at once, because `setenv` may invalidate the text `getenv` points to. Afterwards
    // `old` only tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("TZ", "Asia/Tokyo", 1);
    // `setenv` alone need not change the zone the C library uses; `tzset` makes it read the
    // variable again.
    tzset();
    const int64_t ticks = PlayTime::ToTicks(std::chrono::sys_days{std::chrono::year{2024} / 4 / 1});
    const std::string text = PlayTime::EncodeDate(ticks);
    setenv("TZ", "America/New_York", 1);
    tzset();
    EXPECT_EQ(PlayTime::DecodeDate(text), ticks);
    // The zone belongs to the whole process, so later tests would run in New York time without
    // this.
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST_F(PlayTimeTest, StoredTextThatIsNotTheStoredFormReadsAsAClockThatNeverRan) {
    // Covers text that is no JSON, JSON that is no object, a state number out of range and an
    // object without a state. Each must load as idle without throwing.
    for (const char* text : {"not json", "[1]", "{\"a\":7,\"b\":\"0\",\"c\":\"0\",\"d\":\"0\"}", "{\"b\":\"1\"}"}) {
        store.preferences.SetString("play_time_p1", text);
        PlayTime t("p1", kLimit, kRest, store.NewRun());
        EXPECT_EQ(t.State(), PlayTimeState::IDLE) << text;
    }
}

}  // namespace
