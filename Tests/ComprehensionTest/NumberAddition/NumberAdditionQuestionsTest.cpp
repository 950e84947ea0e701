/*
 * Checks how addition questions are drawn from a level row, how a stored answer index is read
 * back, and which level rows the load check refuses. The question tests build a level with Row,
 * pass it with the shared addition table to Draw, and inspect the SetupData1 that comes back. Draw
 * remembers earlier questions between calls, so the test of the asking order sends
 * InitializeWorkSceneSignal before each run. The row tests wrap levels in a LevelTable and read
 * the exception text from Validate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/SetupDataCreator/NumberAdditionSetupDataCreator.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"

namespace MyProject {
namespace {

using namespace NumberAdditionTest;
using Level = ComprehensionTestNumberAddition1Master;

// Every addition of two numbers from 0 up to the sum 20, as the shipped formula table holds them.
const WorkNumberAddition1PatternMasterTableObject& Additions() {
    // Built on the first call and kept until the program ends, so pointers to its rows, such as
    // the formula a question holds, stay valid. It has 21 + 20 + ... + 1 = 231 rows, and 3 + 4 and
    // 4 + 3 are separate rows.
    static const auto table = [] {
        std::vector<WorkNumberAddition1PatternMaster> rows;
        for (int left = 0; left <= 20; ++left)
            for (int right = 0; left + right <= 20; ++right) rows.emplace_back(left, right);
        return std::make_unique<WorkNumberAddition1PatternMasterTableObject>(std::move(rows));
    }();
    return *table;
}

// An id the catalogue has, so that only the fault under test is refused.
constexpr const char* kCatalogued = "character_fill_1";

// The defaults describe a plain button level with counting unit 1, so a test spells out only what
// it varies.
Level Row(int choiceCount, std::vector<int> results, std::vector<int> incorrect, int round = 1, bool upToHundred = false, bool keypad = false) {
    return Level(kCatalogued, choiceCount, std::move(results), std::move(incorrect), round, upToHundred, keypad);
}

TEST(NumberAdditionQuestions, TheChoicesAreTheResultOnceAndWrongAnswersFromItsWindow) {
    Platform::Engine engine;
    struct Case {
        const char* name;
        Level level;
        std::set<int> allowed;  // the wrong answers the window holds
        // The expected size counts the result itself and can be below the number asked for: with 4
        // and 12 around 5, only 4 is in the window, which leaves two choices instead of three.
        size_t choices;
    };
    const Case cases[] = {
        {"a window of 2..8 around 5", Row(3, {5}, {1, 2, 3, 4, 5, 6, 7, 8, 9}), {2, 3, 4, 6, 7, 8}, 3},
        {"one wrong answer in the window", Row(3, {5}, {4, 12}), {4}, 2},
        {"an empty window", Row(3, {5}, {15, 16}), {}, 1},
        {"one choice asked", Row(1, {5}, {4, 6}), {}, 1},
        {"a counting unit of 0 keeps the window at the result", Row(3, {5}, {4, 5, 6}, 0), {}, 1},
        {"the result among the wrong answers", Row(3, {5}, {5, 5, 6, 7}), {6, 7}, 3},
        {"a counting unit of 10 widens the window to 30", Row(3, {10}, {0, 20, 40, 41}, 10), {0, 20, 40}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> places;
        // Both the choices and the place of the answer vary between draws. If three places are
        // equally likely, 40 draws miss one of them with a chance of about 3 * (2/3)^40, below one
        // in a million.
        for (int draw = 0; draw < 40; ++draw) {
            const SetupData1 q = Draw(c.level, Additions());
            // Fatal, unlike the checks below, because they index into the choices and mean little
            // when the size is wrong.
            ASSERT_EQ(q.m_choiceNumbers.size(), c.choices);
            EXPECT_EQ(std::count(q.m_choiceNumbers.begin(), q.m_choiceNumbers.end(), q.m_correctNumber), 1);
            EXPECT_EQ(q.m_choiceNumbers.at(static_cast<size_t>(q.m_correctIndex)), q.m_correctNumber);
            EXPECT_EQ(q.m_formulaMaster->ResultNumber(), q.m_correctNumber);
            const std::set<int> distinct(q.m_choiceNumbers.begin(), q.m_choiceNumbers.end());
            EXPECT_EQ(distinct.size(), q.m_choiceNumbers.size()) << "no wrong answer twice";
            for (int v : q.m_choiceNumbers) {
                if (v != q.m_correctNumber) {
                    EXPECT_TRUE(c.allowed.count(v)) << v;
                }
            }
            places.insert(q.m_correctIndex);
        }
        EXPECT_EQ(places.size(), c.choices) << "the answer stands at every place";
    }
}

TEST(NumberAdditionQuestions, ATestAsksEveryResultBeforeOneComesAgainAndNeverTwiceInARow) {
    Platform::Engine engine;
    const Level level = Row(2, {3, 4, 5}, {0, 1, 2, 3, 4, 5, 6, 7});
    for (int test = 0; test < 10; ++test) {
        // Starts a fresh round of results. Each run draws four times from three results, so
        // without the signal the next run would begin partway through a round and its first three
        // draws could repeat one.
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        std::vector<int> asked;
        for (int task = 0; task < 4; ++task) asked.push_back(Draw(level, Additions()).m_correctNumber);
        EXPECT_EQ(std::set<int>(asked.begin(), asked.begin() + 3), (std::set<int>{3, 4, 5}));
        // The fourth draw opens a new round in which all three results are open again, so a repeat
        // across the boundary has to be ruled out separately.
        EXPECT_NE(asked[3], asked[2]);
    }
}

TEST(NumberAdditionQuestions, AnUpToHundredRowCountsWithTensAndOnesACommonRowWithOnePicture) {
    Platform::Engine engine;
    const SetupData1 hundred = Draw(Row(2, {9}, {8, 10}, 1, true), Additions());
    EXPECT_FALSE(hundred.m_spriteMaster.TenSpritePath.empty());
    EXPECT_FALSE(hundred.m_spriteMaster.OneSpritePath.empty());
    // For an up-to-hundred row the general path is the tens picture.
    EXPECT_EQ(hundred.m_spriteMaster.SpritePath(), hundred.m_spriteMaster.TenSpritePath);
    const SetupData1 common = Draw(Row(2, {9}, {8, 10}), Additions());
    EXPECT_FALSE(common.m_spriteMaster.SpritePath().empty());
    EXPECT_FALSE(common.m_spriteMaster.Name.empty());
    EXPECT_FALSE(common.m_spriteMaster.VoiceFileName.empty());
    EXPECT_TRUE(common.m_spriteMaster.TenSpritePath.empty());
    EXPECT_TRUE(common.m_spriteMaster.OneSpritePath.empty());
}

TEST(NumberAdditionQuestions, AResultIndexReadsBackAsTheAnsweredNumber) {
    const Level buttons = Row(3, {5}, {4, 6});
    const Level keypad = Row(3, {13}, {12, 14}, 1, false, true);
    // The question receives the address of the level, so the level must outlive it. The formula is
    // simply the first table row, 0 + 0, since these checks concern only the index.
    const SetupData1 chosen(1, {4, 5, 6}, Additions().All().data(), SpriteMaster("", "", "", {}, "", ""), 1, &buttons);
    const SetupData1 typed(1, {12, 13, 14}, Additions().All().data(), SpriteMaster("", "", "", {}, "", ""), 1, &keypad);
    EXPECT_EQ(chosen.AnsweredNumber(2), 6);
    EXPECT_EQ(chosen.AnsweredNumber(-1), std::nullopt) << "a writing that was no candidate";
    EXPECT_EQ(chosen.AnsweredNumber(3), std::nullopt);
    // Index 12 lies far beyond the three choices, so the number comes from 12 + 1 and not from a
    // lookup in the list.
    EXPECT_EQ(typed.AnsweredNumber(12), 13) << "a keypad level stores the entered number minus one";
}

TEST(NumberAdditionRows, TheLoadCheckRefusesABrokenRowNamingItsTableRowAndFault) {
    struct Case {
        Level level;
        const char* fault;
        // Passed to Validate separately from the row's own up-to-hundred flag; the last case sets
        // only this one to make the two disagree.
        bool isUpToHundred = false;  // read for the tens and ones screens
    };
    const Case cases[] = {
        {Level("no_such_level", 3, {5}, {4, 6}, 1, false, false), "no catalogue row"},
        {Row(3, {5}, {4, 6}, -1), "counting unit -1 is negative"},
        {Row(0, {5}, {4, 6}), "no choice to show"},
        {Row(3, {}, {4, 6}), "no result"},
        {Row(3, {25}, {24, 26}), "the result 25 has no formula row in additions"},
        {Row(3, {0, 5}, {1, 4, 6}, 1, false, true), "the result 0 cannot be entered on the keypad"},
        {Row(3, {5}, {4, 6}), "a tens and ones level without up-to-hundred pictures", true},
    };
    for (const Case& c : cases) {
        const LevelTable levels({c.level});
        try {
            Validate(levels, "levels", Additions(), "additions", c.isUpToHundred);
            // Reached only when Validate returns without throwing.
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const std::exception& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(message.rfind("levels row " + c.level.ComprehensionTestId() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    EXPECT_NO_THROW(Validate(LevelTable({Row(3, {5, 6}, {4, 5, 6, 7})}), "levels", Additions(), "additions", false));
    // The same row as above with both up-to-hundred flags set, the agreeing counterpart of the
    // last refused case.
    EXPECT_NO_THROW(Validate(LevelTable({Row(3, {5, 6}, {4, 5, 6, 7}, 1, true)}), "levels", Additions(), "additions", true));
    // Rows the screens read as they stand: a counting unit of 0 (the result alone, no counting pictures),
    // one choice, a result with nothing wrong in its window.
    for (const Level& level : {Row(3, {5}, {4, 6}, 0), Row(1, {5}, {4, 6}), Row(3, {5, 9}, {4, 5})})
        EXPECT_NO_THROW(Validate(LevelTable({level}), "levels", Additions(), "additions", false)) << level.ChoiceCount() << " " << level.RoundNumber();
}

}  // namespace
}  // namespace MyProject
