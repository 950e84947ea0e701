/*
 * Exercises the number-picking rules of five layouts as plain static calls, with no screen built.
 * The first two tests draw from a rule many times and collect what came up, so they check both
 * that nothing outside the expected set appears and that nothing in it is left out. The last test
 * is different: it reads the shipped tables of one row and asks the rule for the full list of
 * wrong additions per total. The rules are random, so the sets and the draw count have to be kept
 * in step when a rule changes.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/AdditionHundredMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionHundredTaskMasters.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber11/NumberAdditionHundred11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber2/NumberAdditionHundred2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber3/NumberAdditionHundred3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/NumberAdditionRoundNumber9/NumberAdditionHundred9Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToHundred/NumberAdditionUpToHundred8/NumberAdditionHundred8Controller.h"

namespace {

using MyProject::WorkNumberAddition1PatternMaster;
using MyProject::NumberAdditionRoundNumber::HundredSteps::Family;
using Layout2 = MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber2::NumberAdditionHundred2Controller;
using Layout3 = MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber3::NumberAdditionHundred3Controller;
using Layout8 = MyProject::NumberAdditionUpToHundred::NumberAdditionUpToHundred8::NumberAdditionHundred8Controller;
using Layout9 = MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber9::NumberAdditionHundred9Controller;
using Layout11 = MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber11::NumberAdditionHundred11Controller;

// The first value is isRoundTen, which selects the branch of a rule under test; the second is 10
// in both families.
constexpr Family kRoundTen{true, 10};
constexpr Family kUpToHundred{false, 10};
// High enough that a number a rule can pick is practically sure to turn up. If two of four wrong
// numbers are picked evenly, one of them is missed in half the draws, and 300 misses in a row are
// out of the question.
constexpr int kDraws = 300;

// Joins the numbers for failure messages, so a failed draw can be read although it can't be
// repeated.
std::string Name(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) out += std::to_string(n) + " ";
    return out;
}

// Every draw of a choice rule: the right number once, the rest from the allowed wrong numbers, the
// count as asked; over many draws every allowed wrong number comes up.
struct ChoiceCase {
    const char* rule;
    // A plain function pointer, so the lambdas in the table must not capture; they can still name
    // the family constants, which have static storage.
    std::vector<int> (*draw)(int correct);
    int correct;
    size_t count;
    // The exact set of wrong numbers, not just an upper limit: one too many fails as surely as one
    // missing. For the round total 20 it is 10, 30 and 40, so 0 must not be offered even though it
    // is two steps away.
    std::set<int> wrongs;
};

TEST(NumberAdditionHundredChoices, OfferTheRightNumberAmongNearOnes) {
    const std::vector<ChoiceCase> cases = {
        // Round-ten buttons: round tens at most two steps away.
        {"round-ten buttons", [](int c) { return Layout9::ChoiceNumbers(kRoundTen, c); }, 10, 3, {20, 30}},
        {"round-ten buttons", [](int c) { return Layout9::ChoiceNumbers(kRoundTen, c); }, 20, 3, {10, 30, 40}},
        {"round-ten buttons", [](int c) { return Layout9::ChoiceNumbers(kRoundTen, c); }, 80, 3, {60, 70, 90}},
        // Up-to-hundred buttons: 1 to 9 within 2.
        {"up-to-hundred buttons", [](int c) { return Layout9::ChoiceNumbers(kUpToHundred, c); }, 1, 3, {2, 3}},
        {"up-to-hundred buttons", [](int c) { return Layout9::ChoiceNumbers(kUpToHundred, c); }, 5, 3, {3, 4, 6, 7}},
        // Round-ten cards: one round ten a step away.
        {"round-ten cards", [](int c) { return Layout11::CardNumbers(kRoundTen, c); }, 10, 2, {20}},
        {"round-ten cards", [](int c) { return Layout11::CardNumbers(kRoundTen, c); }, 80, 2, {70, 90}},
        // Up-to-hundred cards: three.
        {"up-to-hundred cards", [](int c) { return Layout11::CardNumbers(kUpToHundred, c); }, 8, 3, {6, 7, 9}},
        // Picture buttons: two.
        {"picture buttons", [](int c) { return Layout8::ChoiceNumbers(c); }, 1, 2, {2, 3}},
        {"picture buttons", [](int c) { return Layout8::ChoiceNumbers(c); }, 8, 2, {6, 7, 9}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " for " + std::to_string(c.correct));
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const std::vector<int> choices = c.draw(c.correct);
            // These assertions end the whole test at the first bad draw, which keeps one broken
            // rule from printing hundreds of failures.
            ASSERT_EQ(choices.size(), c.count) << Name(choices);
            ASSERT_EQ(std::count(choices.begin(), choices.end(), c.correct), 1) << Name(choices);
            // The count above rules out a second copy of the right number; comparing sizes with a
            // set also catches a wrong number offered twice.
            ASSERT_EQ(std::set<int>(choices.begin(), choices.end()).size(), choices.size()) << "no number twice: " << Name(choices);
            for (int n : choices)
                if (n != c.correct) {
                    ASSERT_TRUE(c.wrongs.count(n)) << n << " is not a near number: " << Name(choices);
                    // Wrong numbers are gathered across draws because one draw can't show them
                    // all: three cards for 8 hold two of 6, 7 and 9.
                    seen.insert(n);
                }
        }
        // Nothing outside the set can have got this far, so a difference here means that an
        // allowed number never came up.
        EXPECT_EQ(seen, c.wrongs);
    }
}

// The yes-or-no screen states the real total on heads, otherwise a near number: a round ten a step
// away (only below 90's, only above 10's), or one away inside the real total's ten.
TEST(NumberAdditionHundredChoices, StatedTotalIsTheRealOneOrANearOne) {
    struct Case {
        Family family;
        int real;
        // Unlike the wrong numbers of a choice case, this set includes the real total.
        std::set<int> stated;
    };
    // The edges matter most: 10 may not become 0, 90 may not become 100, 41 may not become 40 and
    // 49 may not become 50. The middle values 50 and 45 show that both neighbours are used.
    const std::vector<Case> cases = {
        {kRoundTen, 90, {80, 90}}, {kRoundTen, 10, {10, 20}}, {kRoundTen, 50, {40, 50, 60}}, {kRoundTen, 100, {90, 100}},
        {kUpToHundred, 41, {41, 42}}, {kUpToHundred, 49, {48, 49}}, {kUpToHundred, 45, {44, 45, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.family.isRoundTen ? "round-ten " : "up-to-hundred ") + std::to_string(c.real));
        std::set<int> seen;
        int real = 0;
        for (int i = 0; i < kDraws; ++i) {
            const int stated = Layout2::StatedTotal(c.family, c.real);
            ASSERT_TRUE(c.stated.count(stated)) << stated;
            seen.insert(stated);
            // The comparison adds 1 when the real total was stated and 0 otherwise.
            real += stated == c.real;
        }
        EXPECT_EQ(seen, c.stated);
        // The limit is 100 of 300 draws, while an even coin gives about 150, so chance alone
        // hardly ever fails it.
        EXPECT_GT(real, kDraws / 3) << "about half the tasks state the real total";
    }
}

// The which-one screen's wrong addition is one of round tens only, a step from the total; every total
// a shipped round-ten task asks has one.
TEST(NumberAdditionHundredChoices, WrongAdditionIsOfRoundTensAStepAway) {
    const TestSupport::ShippedWorkRow work("number_addition_round_number_3_1");
    // The host is null because no layout is set up here; the data serves to reach the row's
    // tables.
    const MyProject::WorkMixPatternSetupData data =
        work.Attach(MyProject::WorkMixPatternSetupData(nullptr, MyProject::WorkId("number_addition_round_number_3"), MyProject::MissionNumber(1), 1, 1, false, true));
    const auto& problems = data.Tables().GetObject<MyProject::WorkNumberAddition1PatternMasterTableObject>("problems").All();
    // Tasks may share a total, and the set has it checked once.
    std::set<int> totals;
    for (const auto& task : data.Tables().Get<MyProject::WorkNumberAdditionRoundNumber1Master>("tasks").All())
        totals.insert(task.TotalNumbers().begin(), task.TotalNumbers().end());
    // Without this an empty task table would skip the loop below and pass unchecked.
    ASSERT_FALSE(totals.empty());
    for (int total : totals) {
        SCOPED_TRACE("total " + std::to_string(total));
        const auto wrongs = Layout3::WrongRows(problems, total, 10);
        ASSERT_FALSE(wrongs.empty());
        for (const WorkNumberAddition1PatternMaster* row : wrongs) {
            // The total alone would not be enough: for 50, the addition 35 + 5 also gives 40 but
            // is not of round tens.
            EXPECT_EQ(row->LeftNumber() % 10, 0);
            EXPECT_EQ(row->RightNumber() % 10, 0);
            EXPECT_TRUE(row->TotalNumber() == total - 10 || row->TotalNumber() == total + 10) << row->TotalNumber();
        }
    }
    // The layout's own check of the task rows must accept the same shipped data.
    EXPECT_NO_THROW(Layout3::CheckTaskRows(data, 10));

    // A table without a neighbouring total leaves nothing to offer.
    const std::vector<WorkNumberAddition1PatternMaster> lone{WorkNumberAddition1PatternMaster(30, 20), WorkNumberAddition1PatternMaster(41, 8)};
    EXPECT_TRUE(Layout3::WrongRows(lone, 50, 10).empty()) << "41 + 8 is a step away but not of round tens";
}

}  // namespace
