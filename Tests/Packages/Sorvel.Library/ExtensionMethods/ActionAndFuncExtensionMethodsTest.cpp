/*
 * Checks the helpers that call a function which may be absent, for actions without a result and
 * for functions with one. The cases pass empty std::function objects, null pointers, lambdas and
 * combined callbacks, and count or record the calls to see what ran. For functions they also cover
 * which result stands in for an absent one, and when All and Any stop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Disposable/CombinedCallback.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ActionExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/FuncExtensionMethods.h"

namespace Action = Sorvel::ActionExtensionMethods;
namespace Func = Sorvel::FuncExtensionMethods;

namespace {
int Twice(int x) { return 2 * x; }
}  // namespace

TEST(ActionCall, CallsPresentActionsAndSkipsAbsentOnes) {
    std::string log;
    // Invoking an empty std::function directly would throw bad_function_call; the helper must do
    // nothing instead.
    const std::function<void()> none0;
    const std::function<void(int, int, int, int)> none4;
    void (*nonePointer)(int) = nullptr;
    Action::Call(none0);
    Action::Call(none4, 1, 2, 3, 4);
    Action::Call(nonePointer, 1);
    const std::function<void(int, const std::string&)> add = [&](int n, const std::string& s) { log += std::to_string(n) + s; };
    Action::Call(add, 1, "a");
    Action::Call([&](char c) { log += c; }, 'b');

    // With no handler added yet, the combined callback counts as absent, so 7 never appears in the
    // log.
    Sorvel::CombinedCallback<void(int)> combined;
    Action::Call(combined, 7);
    combined += [&](int n) { log += "x" + std::to_string(n); };
    combined += [&](int n) { log += "y" + std::to_string(n); };
    Action::Call(combined, 2);
    // The pieces are 1a from the function, b from the lambda, then x2 and y2 in the order the
    // handlers were added.
    EXPECT_EQ(log, "1abx2y2");
}

TEST(ActionCall, CallIfAndCallOrDefault) {
    int calls = 0;
    int fallbacks = 0;
    const std::function<void()> action = [&] { ++calls; };
    const std::function<void()> none;
    // Of the three calls only the last has both a present action and a true condition, so the
    // count ends at 1.
    Action::CallIf(action, false);
    Action::CallIf(none, true);
    Action::CallIf(action, true);
    EXPECT_EQ(calls, 1);

    const std::function<void(int)> one = [&](int n) { calls += n; };
    const std::function<void(int)> noneOne;
    const auto fallback = [&] { ++fallbacks; };
    // The action is present, so it adds 10 to the earlier 1 and the fallback stays unused. The
    // next three calls each run the fallback once.
    Action::CallOrDefault(one, 10, fallback);
    Action::CallOrDefault(noneOne, 10, fallback);
    Action::CallOrDefault(none, fallback);
    Action::CallOrDefault(std::function<void(int, int)>(), 1, 2, fallback);
    Action::CallOrDefault(none, none) /* both absent: nothing */;
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(fallbacks, 3) << "the fallback takes no arguments";
}

TEST(FuncCall, ResultsFallBackToTheDefaultOrTheGivenResult) {
    const std::function<int(int)> twice = Twice;
    const std::function<int(int)> none;
    EXPECT_EQ(Func::Call(twice, 4), 8);
    // With no fallback given, an absent function yields the default value of its result type, here
    // 0.
    EXPECT_EQ(Func::Call(none, 4), 0);
    // The function takes one argument, so the extra last one is the result to use when the
    // function is absent.
    EXPECT_EQ(Func::Call(twice, 4, -1), 8) << "a present function's result wins";
    EXPECT_EQ(Func::Call(none, 4, -1), -1);
    EXPECT_EQ(Func::Call(&Twice, 5), 10);
    EXPECT_EQ(Func::Call(std::function<std::string()>()), "");
    EXPECT_EQ(Func::Call(std::function<std::string(int, int, int)>(), 1, 2, 3, std::string("f")), "f");

    Sorvel::CombinedCallback<int()> combined;
    combined += [] { return 1; };
    combined += [] { return 2; };
    EXPECT_EQ(Func::Call(combined), 2) << "a combined value gives the last result";
}

// Unlike the fallback of an action, this one receives the arguments: 3 and 4 give 7 from the sum,
// or 12 from the product when the sum is absent. With both absent the result is the default 0.
TEST(FuncCall, CallOrDefaultPassesTheSameArgumentsToTheFallback) {
    const std::function<int(int, int)> sum = [](int a, int b) { return a + b; };
    const std::function<int(int, int)> none;
    const auto product = [](int a, int b) { return a * b; };
    EXPECT_EQ(Func::CallOrDefault(sum, 3, 4, product), 7);
    EXPECT_EQ(Func::CallOrDefault(none, 3, 4, product), 12);
    EXPECT_EQ(Func::CallOrDefault(none, 3, 4, none), 0);
}

TEST(FuncAllAny, StopAtTheDecidingAnswer) {
    std::vector<std::string> calls;
    auto answer = [&](std::string name, bool value) {
        // The name and value are copied because the returned function outlives them; the list of
        // calls is shared by reference so that the order can be checked.
        return std::function<bool(int)>([&calls, name, value](int) {
            calls.push_back(name);
            return value;
        });
    };
    // The second answer settles the result, so f3 must not be called although it would return
    // true.
    const std::vector<std::function<bool(int)>> allCase = {answer("f1", true), answer("f2", false), answer("f3", true)};
    EXPECT_FALSE(Func::All(allCase, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"f1", "f2"}));

    calls.clear();
    const std::vector<std::function<bool(int)>> anyCase = {answer("f1", false), answer("f2", true), answer("f3", false)};
    EXPECT_TRUE(Func::Any(anyCase, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"f1", "f2"}));

    // A single function is accepted in place of a list, and then All and Any agree.
    for (bool value : {true, false}) {
        const auto single = answer("s", value);
        EXPECT_EQ(Func::All(single, 1), value);
        EXPECT_EQ(Func::Any(single, 1), value);
    }
    // With no functions at all, All is true and Any is false.
    EXPECT_TRUE(Func::All(std::vector<std::function<bool()>>{}));
    EXPECT_FALSE(Func::Any(std::vector<std::function<bool()>>{}));
    EXPECT_TRUE(Func::All([](int a, int b, int c) { return a + b + c == 6; }, 1, 2, 3));
}

TEST(FuncAllAny, AFailureEndsTheEvaluation) {
    int later = 0;
    // The second function would answer true, so Any must let the exception out at once rather than
    // move on to it.
    const std::vector<std::function<bool()>> functions = {[]() -> bool { throw std::runtime_error("boom"); }, [&] { return ++later > 0; }};
    EXPECT_THROW(Func::Any(functions), std::runtime_error);
    EXPECT_EQ(later, 0);
}
