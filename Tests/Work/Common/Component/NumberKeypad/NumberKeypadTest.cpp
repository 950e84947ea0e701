/*
 * Plays number tasks on the keypad by pressing its keys, and checks the places shown, the
 * callbacks received and the voices loaded. A digit fills the leftmost open place and is reported
 * in `changes`; the one that fills the last place also reports the number in `ends`. A direct call
 * to Clear() acts as a wrong answer: it empties the entry after a pause and can bring out a hint.
 * The "clear" key empties at once and adds no miss. Setup may be called again on the same keypad,
 * which keeps its miss count.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Tests/Work/Common/Component/NumberKeypad/NumberKeypadTestSupport.h"

namespace MyProject {
namespace {

using Places = std::vector<std::string>;

class NumberKeypadTest : public ::testing::Test {
protected:
    // The order of these members matters: `k` is built from `screen`, and since destruction runs
    // in reverse, `k` is gone before the screen it refers to.
    AudioTest::OutputChoice output{Platform::AudioOutput::Manual};
    DialogTest::DialogScreen screen;
    KeypadTest::KeypadScreen k{screen};
};

TEST_F(NumberKeypadTest, ATwoDigitAnswerIsTypedPlaceByPlaceAndEachDigitReadByItsPlace) {
    k.Setup(35);
    EXPECT_EQ(k.Places(), (Places{"-", "-"}));
    EXPECT_FALSE(k.keypad->ZeroButton()->IsValid());
    k.Press("0");
    EXPECT_TRUE(k.changes.empty()) << "0 cannot lead";
    EXPECT_EQ(k.Places(), (Places{"-", "-"}));

    k.Press("3");
    // The voices are made in the background, so the checks for a loaded clip, and even more those
    // for a missing one, mean something only after this wait.
    k.SettleVoices();
    EXPECT_EQ(k.changes, (std::vector<std::vector<int>>{{3}}));
    EXPECT_EQ(k.Places(), (Places{"3", "-"}));
    EXPECT_TRUE(k.keypad->ZeroButton()->IsValid());
    EXPECT_TRUE(k.VoiceOf(30)) << "3 in the tens is read as thirty";
    EXPECT_FALSE(k.VoiceOf(3));
    EXPECT_TRUE(k.ends.empty());

    k.Press("5");
    k.SettleVoices();
    EXPECT_EQ(k.ends, std::vector<int>{35});
    EXPECT_TRUE(k.VoiceOf(5));
    // One signal for the 3 and one for the 5. The refused 0 sent none.
    EXPECT_EQ(k.stopSignals, 2) << "every spoken digit silences the other work voices first";
    EXPECT_EQ(k.keypad->CurrentNumber(), 35);

    k.Press("8");
    EXPECT_EQ(k.ends, std::vector<int>{35}) << "a complete entry takes no more digits";
    EXPECT_EQ(k.changes.size(), 2u);
    EXPECT_EQ(k.Places(), (Places{"3", "5"}));
}

TEST_F(NumberKeypadTest, ATrailingZeroIsTypedSilentlyAndEndsTheEntry) {
    k.Setup(40);
    k.Press("4");
    k.Press("0");
    k.SettleVoices();
    EXPECT_EQ(k.ends, std::vector<int>{40});
    EXPECT_TRUE(k.VoiceOf(40));
    EXPECT_FALSE(k.VoiceOf(0));
    // The 4 is already read as forty, so the 0 has nothing to say and sends no second signal.
    EXPECT_EQ(k.stopSignals, 1);
}

TEST_F(NumberKeypadTest, AOneDigitAnswerEndsAtOnceAndNeverShowsAHint) {
    k.Setup(7);
    EXPECT_EQ(k.Places(), (Places{"-"}));
    k.Press("7");
    EXPECT_EQ(k.ends, std::vector<int>{7});
    for (int miss = 0; miss < 3; ++miss) {
        k.keypad->Clear();
        k.Seconds(1.6);
        // The single place is also the last one, so there is no hint to unlock and the count stays
        // at 0.
        EXPECT_EQ(k.keypad->MissCount(), 0);
        EXPECT_EQ(k.Places(), (Places{"-"}));
    }
}

TEST_F(NumberKeypadTest, AfterMissesTheLeadingPlacesShowTheirRightDigitButNeverTheLast) {
    k.Setup(258);
    k.Press("9");
    k.Press("9");
    k.Press("9");
    ASSERT_EQ(k.ends, std::vector<int>{999});
    k.keypad->Clear();
    // The two waits enclose the pause: the entry is still there after 1.0 second and gone after
    // 1.6.
    k.Seconds(1.0);
    EXPECT_EQ(k.Places(), (Places{"9", "9", "9"})) << "the wrong entry stays in view for a moment";
    k.Seconds(0.6);
    EXPECT_EQ(k.Places(), (Places{"h2", "-", "-"}));
    EXPECT_EQ(k.clears, 1);
    for (int miss = 0; miss < 3; ++miss) {
        k.keypad->Clear();
        k.Seconds(1.6);
    }
    // Four clears in all, but the count stops at 2, the number of leading places in 258. The last
    // place therefore stays a dash.
    EXPECT_EQ(k.keypad->MissCount(), 2);
    EXPECT_EQ(k.Places(), (Places{"h2", "h5", "-"}));
    // A typed digit covers its hint; clearing brings the hint back.
    k.Press("2");
    EXPECT_EQ(k.Places(), (Places{"2", "h5", "-"}));
    k.Press("clear");
    EXPECT_EQ(k.Places(), (Places{"h2", "h5", "-"}));
}

TEST_F(NumberKeypadTest, AKeyPressedDuringTheWaitAfterAMissStartsTheNewEntryAtOnce) {
    k.Setup(35);
    k.Press("4");
    k.Press("1");
    k.keypad->Clear();
    // Still within the pause, so the next key arrives while 41 is in view.
    k.Seconds(0.5);
    k.Press("3");
    EXPECT_EQ(k.Places(), (Places{"3", "-"}));
    EXPECT_EQ(k.changes.back(), std::vector<int>{3}) << "the old digits are gone before the key types";
    EXPECT_EQ(k.clears, 1);
    // Goes past the moment when the pause would have ended, to show that the new 3 is not wiped.
    k.Seconds(2.0);
    EXPECT_EQ(k.Places(), (Places{"3", "-"})) << "the wait ended with the key; nothing clears later";
    k.Press("5");
    EXPECT_EQ(k.ends, (std::vector<int>{41, 35}));
}

TEST_F(NumberKeypadTest, TheClearKeyEmptiesTheEntryAndReportsEveryEmptyingWithoutAddingAMiss) {
    k.Setup(35);
    Platform::Node* question = k.keypad->QuestionText()->GetNode();
    EXPECT_TRUE(question->ActiveSelf());
    k.Press("3");
    EXPECT_FALSE(question->ActiveSelf()) << "the prompt goes once a digit is typed";
    k.Press("clear");
    EXPECT_TRUE(question->ActiveSelf());
    EXPECT_EQ(k.clears, 1);
    EXPECT_EQ(k.Places(), (Places{"-", "-"}));
    EXPECT_FALSE(k.keypad->ZeroButton()->IsValid());
    k.Press("clear");
    EXPECT_EQ(k.clears, 2) << "also when it was empty already";
    EXPECT_EQ(k.keypad->MissCount(), 0);
    k.Press("3");
    k.Press("5");
    EXPECT_EQ(k.ends, std::vector<int>{35});
}

TEST_F(NumberKeypadTest, ASecondTaskGetsPlacesForItsOwnAnswerAndKeepsTheMisses) {
    k.Setup(35);
    k.keypad->Clear();
    k.Seconds(1.6);
    // One miss was counted for 35. It survives this one-digit task, which cannot show it, and
    // brings out the 6 of 62 in the next.
    k.Setup(4);
    screen.Step();
    EXPECT_EQ(k.Places(), (Places{"-"})) << "the only place of a one-digit answer never shows it";
    EXPECT_EQ(k.keypad->MissCount(), 1) << "the miss count belongs to the keypad";
    k.Setup(62);
    screen.Step();
    EXPECT_EQ(k.Places(), (Places{"h6", "-"}));
    // A miss, then the next task before the wait is over: the old wait empties nothing of it.
    k.keypad->Clear();
    k.Seconds(0.5);
    k.Setup(51);
    // Taken after Setup, so only a late call from the abandoned pause could raise it.
    const int clears = k.clears;
    k.Seconds(1.5);
    EXPECT_EQ(k.clears, clears);
    k.Press("5");
    EXPECT_EQ(k.Places(), (Places{"5", "-"}));
    EXPECT_THROW(k.keypad->Setup(-1, [](int) {}), Platform::ArgumentOutOfRangeException);
}

// An unattended run must get past a number task: a complete entry is reported as typed or, about
// every other time, as the right number.
TEST_F(NumberKeypadTest, InAnAutomaticPlayRunACompleteEntryIsSometimesTakenAsTheRightNumber) {
    WorkAgingTest::Set({WorkAgingSceneType::ALL, 7, 1.0});
    k.Setup(35);
    for (int entry = 0; entry < 40; ++entry) {
        k.Press("9");
        k.Press("1");
        k.Press("clear");
    }
    ASSERT_EQ(k.ends.size(), 40u);
    const auto rights = std::count(k.ends.begin(), k.ends.end(), 35);
    EXPECT_EQ(rights + std::count(k.ends.begin(), k.ends.end(), 91), 40) << "the typed number or the right one, nothing else";
    // At even odds 40 entries give 20 right numbers on average with a deviation of about 3.2. Both
    // limits lie more than four deviations away, so chance alone hardly ever fails the test.
    EXPECT_GT(rights, 5);
    EXPECT_LT(rights, 35);
    // The last key was "clear", yet the last change is still 9 and 1: emptying with the key is not
    // reported as a change.
    EXPECT_EQ(k.changes.back(), (std::vector<int>{9, 1})) << "the typing itself is reported as typed";
}

TEST(NumberKeypad, GetNumberReadsTheDigitsMostSignificantFirst) {
    struct Case { std::vector<int> digits; int number; };
    // The first digit weighs most, as in 3 * 10 + 5 = 35, and an empty entry counts as 0.
    for (const Case& c : {Case{{}, 0}, Case{{7}, 7}, Case{{3, 5}, 35}, Case{{4, 0}, 40}, Case{{1, 0, 0}, 100}}) {
        EXPECT_EQ(NumberKeypad::GetNumber(c.digits), c.number);
    }
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

TEST_F(NumberKeypadTest, EveryKeyEndsTheFeedbackTheControllerIsPlaying) {
    ASSERT_NE(k.keypad->FeedbackTween(), nullptr);
    for (const std::string key : {"4", "0", "clear"}) {
        SCOPED_TRACE(key);
        k.Setup(35);
        // The 0 key does nothing on an empty entry, so a 4 goes first. It is typed before the
        // wobble starts, or it would end the wobble itself.
        if (key == "0") k.Press("4");
        Platform::Node* node = k.keypad->FeedbackTween()->GetNode();
        const glm::quat rest = node->LocalRotation();
        k.keypad->FeedbackTween()->PlayIncorrect();
        k.Seconds(0.05);
        // Without this the last check would also pass if the wobble had never begun.
        ASSERT_NE(node->LocalRotation(), rest) << "the wobble runs";
        k.Press(key);
        EXPECT_EQ(node->LocalRotation(), rest) << "the key ends it at its rest pose";
    }
}

}  // namespace
}  // namespace MyProject
