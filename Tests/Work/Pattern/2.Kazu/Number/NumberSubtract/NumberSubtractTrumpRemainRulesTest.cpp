// The choice rules of the playing-card and how-many-remain screens, and how their problem is drawn.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/TempFolder.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLeftNumberPick.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractRemain/NumberSubtractRemain4/NumberSubtractRemain4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrump3/NumberTrump3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTrump/NumberSubtractTrump4/NumberSubtractTrump4Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTrump/NumberSubtractTrump5/NumberSubtractTrump5Controller.h"

namespace MyProject {
namespace {

using NumberSubtractRemain::NumberSubtractRemain4::NumberSubtractRemain4Controller;
using NumberTrump::NumberTrump3::NumberTrump3Controller;
using NumberSubtractTrump::NumberSubtractTrump4::NumberSubtractTrump4Controller;
using NumberSubtractTrump::NumberSubtractTrump5::NumberSubtractTrump5Controller;

// Drops repeats, so a size smaller than the vector's shows a number offered twice: {9, 9, 8}
// becomes a set of 2 against 3.
std::set<int> AsSet(const std::vector<int>& numbers) { return {numbers.begin(), numbers.end()}; }

// Every number a rule offers over many draws, and the sizes it gave.
template <class Rule>
std::pair<std::set<int>, std::set<size_t>> Offers(Rule rule) {
    std::set<int> seen;
    std::set<size_t> sizes;
    // The callers compare the union for equality, so a number that a random rule may offer has to
    // turn up at least once. Sixty draws make a miss very unlikely: if two of four neighbours were
    // drawn evenly, a given one would stay away with a chance of one in 2 to the 60th.
    for (int i = 0; i < 60; ++i) {
        const std::vector<int> choices = rule();
        // An EXPECT, because a gtest ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(AsSet(choices).size(), choices.size()) << "no number twice";
        seen.insert(choices.begin(), choices.end());
        // A rule that keeps to one count leaves a single element here. A rule that gave three
        // numbers once and two another time would leave {2, 3} and fail the callers' comparison.
        sizes.insert(choices.size());
    }
    return {seen, sizes};
}

TEST(NumberSubtractChoices, EachScreenOffersTheRightNumberBesideItsNeighboursWithinItsLimits) {
    // One expectation for a rule: offered is the union over all draws, the right number included,
    // while count is the size of each single draw. The two differ when a rule picks some of
    // several candidates.
    struct Case {
        const char* screen;
        std::vector<int> (*rule)(int, int);
        int first, result;
        std::set<int> offered;
        size_t count;
    };
    // The rules with the ranges the shipped rows give.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Static, because the lambdas below must capture nothing to become plain function pointers,
    // and such a lambda can name a local object only if it is static. As block statics they are
    // built when control first arrives here, after the root above is set.
    static const TestSupport::ShippedWorkRow trump3Row("number_subtract_trump_3_1");
    static const TestSupport::ShippedWorkRow trump4Row("number_subtract_trump_4_1");
    static const TestSupport::ShippedWorkRow remain4Row("number_subtract_remain_4_1");
    // The unary plus turns the lambda into a function pointer of the type Case::rule has. All four
    // take the first number and the result, so that one loop can call them; a rule that does not
    // use the first number leaves its parameter unnamed.
    auto trump3 = +[](int, int r) { return NumberTrump3Controller::CreateChoiceNumbers(trump3Row.Row(), r); };
    auto trump4 = +[](int f, int r) { return NumberSubtractTrump4Controller::CreateChoiceNumbers(trump4Row.Row(), f, r); };
    auto trump5 = +[](int, int r) { return NumberSubtractTrump5Controller::CreateChoiceNumbers(r); };
    auto remain4 = +[](int, int r) { return NumberSubtractRemain4Controller::CreateChoiceNumbers(remain4Row.Row(), r); };
    // The trump 5 cases fit wrong choices that lie within two of the result and from 1 to 9: 10
    // leaves 8 and 9, 11 leaves only 9, and 12 leaves none, so its only choice is the result. In
    // trump 4 a whole of 2 gives the pair 1 and 2 for the results 1 and 2, but the result 0 is not
    // in that pair and is offered with 1.
    const std::vector<Case> cases{
        {"trump 3, result 9: nothing of 9 or more is a wrong choice", trump3, 9, 9, {7, 8, 9}, 3},
        {"trump 3, result 0", trump3, 5, 0, {0, 1, 2}, 3},
        {"trump 4, result 0", trump4, 5, 0, {0, 1}, 2},
        {"trump 4, whole 2", trump4, 2, 1, {1, 2}, 2},
        {"trump 4, whole 2 with 2 - 0", trump4, 2, 2, {1, 2}, 2},
        {"trump 4, 2 - 2 cannot take the fixed pair", trump4, 2, 0, {0, 1}, 2},
        {"trump 4, result 10", trump4, 10, 10, {9, 10}, 2},
        {"trump 5, result 0", trump5, 4, 0, {0, 1, 2}, 3},
        {"trump 5, result 1", trump5, 4, 1, {1, 2, 3}, 3},
        {"trump 5, result 9", trump5, 9, 9, {7, 8, 9}, 3},
        {"trump 5, result 10", trump5, 10, 10, {8, 9, 10}, 3},
        {"trump 5, result 11: one candidate left", trump5, 13, 11, {9, 11}, 2},
        {"trump 5, result 12: none left", trump5, 13, 12, {12}, 1},
        {"remain 4, result 0", remain4, 3, 0, {0, 1, 2}, 3},
        {"remain 4, result 1", remain4, 3, 1, {1, 2, 3}, 3},
        {"remain 4, result 2", remain4, 3, 2, {1, 2, 3}, 3},
        {"remain 4, result 9", remain4, 10, 9, {7, 8, 9}, 3},
    };
    for (const Case& c : cases) {
        const auto [seen, sizes] = Offers([&] { return c.rule(c.first, c.result); });
        // Equality works both ways: a number outside the limits fails, and so does an allowed one
        // that no draw offered.
        EXPECT_EQ(seen, c.offered) << c.screen;
        EXPECT_EQ(sizes, std::set<size_t>{c.count}) << c.screen;
    }
    // Here the union is larger than one draw: each draw holds 7 and two of 5, 6, 8 and 9, so three
    // numbers at a time, and only many draws together show all five.
    const auto [seen, sizes] = Offers([] { return NumberSubtractRemain4Controller::CreateChoiceNumbers(remain4Row.Row(), 7); });
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9})) << "remain 4, result 7: two of its neighbours";
    EXPECT_EQ(sizes, std::set<size_t>{3u});
}

// A resources folder with a task table and a subtraction table of its own.
class LeftNumberPick : public ::testing::Test {
protected:
    // Subtraction rows as the table stores them, derived fields included.
    static std::string Problems(const std::vector<WorkNumberSubtract1PatternMaster>& rows) {
        std::string out;
        // The comma goes before each row but the first, since JSON allows none after the last.
        // Write puts this text between the brackets of m_all, so each row's ToString must be a
        // complete array element.
        for (const auto& row : rows) out += (out.empty() ? "" : ", ") + row.ToString();
        return out;
    }
    // The task table and the subtraction table written, as a row's tables are read.
    NumberSubtractLeftNumberPick::Problem Pick(int taskId) {
        // Both tables are looked up under the root that the fixture points at its own folder, so a
        // test has to Write them before it calls Pick.
        const auto tasks = WorkTaskPatternMaster::LoadTableObject("Master/tasks");
        const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load("Master/problems");
        return NumberSubtractLeftNumberPick::Pick(*tasks, "Master/tasks", *problems, "Master/problems", taskId);
    }
    // Takes the table's name without folder or extension, and the rows without the enclosing
    // brackets. The stream is a temporary, so the file is flushed and closed at the end of the
    // statement and can be read straight after.
    void Write(const std::string& name, const std::string& rows) {
        std::filesystem::create_directories(folder.Path() / "Master");
        std::ofstream(folder.Path() / "Master" / (name + ".json")) << "{\"m_all\": [" << rows << "]}";
    }
    // The order of these members matters: root is initialised from folder's path, so folder has to
    // be declared before it. They are destroyed in reverse, so the root scope ends before the
    // folder object it points at.
    Platform::Engine engine;
    TestSupport::TempFolder folder;
    MasterTest::RootScope root{folder.Path().string()};
};

TEST_F(LeftNumberPick, DrawsEachLeftNumberOfTheTaskOnceBeforeRepeatingAndARowWithIt) {
    // Task id 1 stands twice on purpose. The second row's 9 has no subtraction in the problem
    // table, so a pick that used that row could not succeed. The 5 in the problem table belongs to
    // no task and must not appear either.
    Write("tasks", R"({"a": 1, "b": [4, 6]}, {"a": 1, "b": [9]})");
    Write("problems", Problems({{4, 1, 3}, {6, 6, 0}, {5, 1, 4}}));
    std::set<int> firsts;
    // Two picks for two left numbers: drawn without repeats they give both 4 and 6 in either
    // order, whereas independent draws would often give one of them twice.
    for (int i = 0; i < 2; ++i) {
        const auto problem = Pick(1);
        firsts.insert(problem.firstNumber);
        EXPECT_EQ(problem.sampleNumbers, (std::vector<int>{problem.firstNumber, problem.secondNumber, problem.resultNumber}));
        EXPECT_EQ(problem.firstNumber - problem.secondNumber, problem.resultNumber);
    }
    EXPECT_EQ(firsts, (std::set<int>{4, 6})) << "the first row of the task id is used, its left numbers without repeats";
}

// Two left numbers of a first mission and five subtractions from them: the pattern-id picker alone hands
// out 2, 3, 2, 3, 2 and a random row each, so a mission asked one of them twice; the new pick asks each once.
TEST_F(LeftNumberPick, AMissionOfFivePicksAsksEachSubtractionOnce) {
    Write("tasks", R"({"a": 1, "b": [2, 3]})");
    // Two subtractions from 2 and three from 3 make exactly five, as many as the picks of a
    // mission, so a single repeat leaves fewer than five in the set.
    Write("problems", Problems({{2, 1, 1}, {2, 2, 0}, {3, 1, 2}, {3, 2, 1}, {3, 3, 0}}));
    const auto tasks = WorkTaskPatternMaster::LoadTableObject("Master/tasks");
    const auto problems = WorkNumberSubtract1PatternMasterTableObject::Load("Master/problems");
    // A picker that repeats can still get through one mission by luck, so twenty seeds are tried.
    // Both random generators are seeded, which lets a failing seed be played again.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Sorvel::EnumerableExtensionMethods::Random().SetSeed(seed);
        Sorvel::EngineRandom::InitState(static_cast<int>(seed));
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        // Starts empty for each seed, so only repeats within one mission count against the picker.
        std::set<std::pair<int, int>> asked;
        for (int task = 0; task < 5; ++task) {
            const auto problem = NumberSubtractLeftNumberPick::PickNew(*tasks, "Master/tasks", *problems, "Master/problems", 1);
            asked.insert({problem.firstNumber, problem.secondNumber});
        }
        EXPECT_EQ(asked.size(), 5u) << "seed " << seed;
    }
}

TEST_F(LeftNumberPick, AMissingTaskRowOrALeftNumberWithoutASubtractionFailsNamingIt) {
    Write("tasks", R"({"a": 1, "b": [7]})");
    Write("problems", Problems({{4, 1, 3}}));
    try {
        Pick(2);
        // Reached only if the pick returned; without it a pick that did not throw would pass
        // unnoticed. An exception of another type is not caught here and fails the test by itself.
        ADD_FAILURE() << "no row for task 2";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("task id 2"), std::string::npos) << e.what();
    }
    try {
        // The task row exists this time, so the failure comes from the next stage, where no
        // problem starts with 7. The message has to name both the number and the task, which leads
        // back to the row.
        Pick(1);
        ADD_FAILURE() << "no subtraction from 7";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("left number 7"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("task 1"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject
