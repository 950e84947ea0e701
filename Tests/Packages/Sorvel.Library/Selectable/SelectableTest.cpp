/*
 * Pins when the observable value, boolean and list types call their change callback and when they
 * store silently. A test installs a lambda that logs or counts, runs a chain of writes, then
 * compares the log, so an expected number depends on the writes before it in that test. The last
 * three tests drive free functions that step an int with wrap or clamp, wire a callback into a
 * whole collection, and read its values on demand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableBool.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableList.h"
#include "Platform/Core/Exceptions.h"

using Sorvel::Selectable;
using Sorvel::SelectableBool;
using Sorvel::SelectableList;
using namespace Sorvel::SelectableExtensionMethods;

// Of the nine calls four notify: SetValue(3), the change to 4, the conditional write of 9, and the
// bare OnChanged, which repeats 9 without writing. A false condition leaves the value alone, so 6
// and 8 never appear.
TEST(Selectable, WritesNotifyOnlyWhereTheirFormSays) {
    Selectable<int> page(3);
    std::vector<int> seen;
    page.OnChange() = [&] { seen.push_back(page.Value()); };

    page.SetValue(3);
    page.SetValueIfNotEqual(3);
    page.SetValueIfNotEqual(4);
    page.SetValueWithoutCallback(5);
    page.SetValueWithoutCallbackIf(false, 6);
    page.SetValueWithoutCallbackIf(true, 7);
    page.SetValueIf(false, 8);
    page.SetValueIf(true, 9);
    page.OnChanged();
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 9, 9})) << "writing the same value still notifies";
    EXPECT_EQ(static_cast<int>(page), 9);
    EXPECT_EQ(page.ToString(), "9");
    EXPECT_EQ(Selectable<std::string>().Value(), "");
}

TEST(Selectable, DisposeSilencesChangesAndKeepsTheValue) {
    Selectable<int> tab;
    int calls = 0;
    tab.OnChange() = [&] { ++calls; };
    tab.Dispose();
    // The write after Dispose still stores 2; only the callback is gone.
    tab.SetValue(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tab.Value(), 2);
}

TEST(Selectable, ACallbackMayClearItselfWhileItRuns) {
    Selectable<int> value;
    auto token = std::make_shared<int>(1);
    int calls = 0;
    value.OnChange() = [&value, &calls, token] {
        value.Dispose();
        calls += *token;  // still readable: the running callback is a copy
    };
    // Leaves the stored closure as the sole owner of the int, so reading the token after Dispose
    // works only if the closure being run outlives the stored one.
    token.reset();
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(calls, 1);
}

TEST(SelectableBool, RunsTheTrueOrFalseCallbackAfterOnChange) {
    SelectableBool flag(true);
    std::string log;
    flag.OnChange() = [&] { log += "c"; };
    flag.OnChangeToTrue() = [&] { log += "T"; };
    flag.OnChangeToFalse() = [&] { log += "F"; };

    // Starting from true, True() adds cT although nothing changes, Not() and False() add cF each,
    // and the last two writes add nothing.
    flag.True();
    flag.Not();
    flag.False();
    flag.SetValueIfNotEqual(false);
    flag.SetValueWithoutCallback(true);
    EXPECT_EQ(log, "cTcFcF");
    EXPECT_EQ(flag.ToByte(), 1);

    flag.Dispose();
    flag.Not();
    EXPECT_EQ(log, "cTcFcF") << "after Dispose no callback runs";
    EXPECT_FALSE(SelectableBool().Value());
}

TEST(SelectableList, ChangingOperationsNotifyUnlessWithoutCallback) {
    SelectableList<int> list{1, 2, 3};
    int calls = 0;
    list.OnChange() = [&] { ++calls; };

    list.Add(4);
    list.AddWithoutCallback(5);
    list.Insert(0, 0);
    // Index 6 equals the count at this point, so this insert appends.
    list.InsertWithoutCallback(6, 6);
    list.Set(1, 10);
    list.SetWithoutCallback(2, 20);
    list.RemoveAt(0);
    list.RemoveAtWithoutCallback(0);
    // Before the two removals the list is 0, 10, 20, 3, 4, 5, 6; each removal at index 0 takes the
    // front.
    EXPECT_EQ(list.ToList(), (std::vector<int>{20, 3, 4, 5, 6}));
    EXPECT_EQ(calls, 4);

    EXPECT_FALSE(list.Remove(99)) << "an absent item is not removed";
    EXPECT_EQ(calls, 5) << "but the list still notifies";
    EXPECT_TRUE(list.Remove(3));
    // No item matches, yet this is the seventh notification: the notifying removals report the
    // call, not a difference in content.
    list.Remove([](int x) { return x > 100; });
    EXPECT_EQ(list.Count(), 4);
    list.RemoveWithoutCallback([](int x) { return x > 4 && x < 10; });
    EXPECT_EQ(list.ToArray(), (std::vector<int>{20, 4, 6})) << "only the first match goes";
    EXPECT_EQ(calls, 7);

    EXPECT_EQ(list.RemoveAll([](int x) { return x > 100; }), 0);
    EXPECT_EQ(list.RemoveAllWithoutCallback([](int x) { return x % 2 == 0 && x < 10; }), 2);
    EXPECT_EQ(calls, 8);

    list.AddOrRemove(7);
    // 20 is present, so it goes, while the absent 7 was appended; either way there is one
    // notification.
    list.AddOrRemove(20);
    EXPECT_EQ(list.ToList(), (std::vector<int>{7}));
    EXPECT_EQ(calls, 10);

    list.Set(std::vector<int>{});
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(calls, 11) << "replacing the content notifies once";
    list.SetWithoutCallback(std::vector<int>{8, 9});
    list.ClearWithoutCallback();
    list.Clear();
    EXPECT_EQ(calls, 12);

    list.Dispose();
    list.Add(1);
    EXPECT_EQ(calls, 12);
}

TEST(SelectableList, ReadsAndRangeChecks) {
    const std::vector<std::string> names = {"a", "b"};
    SelectableList<std::string> list(names);
    EXPECT_EQ(list[1], "b");
    EXPECT_TRUE(list.Contains("a"));
    EXPECT_EQ(list.IndexOf("b"), 1);
    EXPECT_EQ(list.IndexOf("z"), -1);
    EXPECT_FALSE(list.IsReadOnly());
    std::vector<std::string> target(3, "-");
    list.CopyTo(target, 1);
    EXPECT_EQ(target, (std::vector<std::string>{"-", "a", "b"}));
    EXPECT_THROW(list.CopyTo(target, 2), Platform::ArgumentOutOfRangeException);

    int calls = 0;
    list.OnChange() = [&] { ++calls; };
    EXPECT_THROW(list[2], Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(list.Set(-1, "x"), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(3, "x"), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(2), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(calls, 0) << "a failed change does not notify";
    // Insert accepts an index equal to the count, 2 here, where RemoveAt and reading reject it.
    list.Insert(2, "c");
    EXPECT_EQ(list.Count(), 3);
}

TEST(SelectableSteps, LoopsWrapWithinMax) {
    Selectable<int> page(0);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        NextLoop(page, 3);
        seen.push_back(page.Value());
    }
    for (int i = 0; i < 3; ++i) {
        PrevLoop(page, 3);
        seen.push_back(page.Value());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 2, 1, 0}));

    Selectable<int> fromMinusOne(-1);
    NextLoop(fromMinusOne, 3);
    EXPECT_EQ(fromMinusOne.Value(), 0);
    Selectable<int> single(0);
    int calls = 0;
    single.OnChange() = [&] { ++calls; };
    NextLoop(single, 1);
    EXPECT_EQ(calls, 0) << "a wrap onto the same value does not notify";
    EXPECT_THROW(NextLoop(single, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(PrevLoop(single, 0), Platform::ArgumentOutOfRangeException);

    // The next value is 2147483648 mod 2147483647 = 1, so the sum must not be formed in int, where
    // it would overflow.
    Selectable<int> top(2147483647);
    NextLoop(top, 2147483647);
    EXPECT_EQ(top.Value(), 1);
    Next(top);
    Prev(top);
    EXPECT_EQ(top.Value(), 1);
}

TEST(SelectableSteps, ClampsStopAtTheEnds) {
    Selectable<int> value(2);
    int calls = 0;
    int extra = 0;
    value.OnChange() = [&] { ++calls; };
    // 2 is already max - 1, so nothing is written and the return value says so.
    EXPECT_FALSE(NextClamp(value, 3));
    EXPECT_EQ(calls, 0);
    value.SetValueWithoutCallback(5);
    EXPECT_TRUE(NextClamp(value, 3));
    EXPECT_EQ(value.Value(), 2) << "above the range it comes down to max - 1";

    value.SetValueWithoutCallback(1);
    PrevClamp(value, 0, [&] { ++extra; });
    EXPECT_EQ(value.Value(), 0);
    // Already at the minimum: neither OnChange nor the extra callback runs, which keeps extra at
    // 1.
    PrevClamp(value, 0, [&] { ++extra; });
    NextClamp(value, 3, nullptr);
    EXPECT_EQ(value.Value(), 1);
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(calls, 3);
}

TEST(SelectableSteps, ListsWireCallbacksAndReadValuesLazily) {
    std::vector<Selectable<int>> toggles(3);
    std::vector<int> seen;
    SetOnChange(toggles, [&](int index) { seen.push_back(index); });
    toggles[1].SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{1}));

    int plain = 0;
    std::vector<Selectable<int>*> pointers = {&toggles[0], &toggles[2]};
    // Replaces the index callbacks of elements 0 and 2, so only element 1 still writes to seen.
    // The pointers stay valid because toggles is not resized.
    SetOnChange(pointers, [&] { ++plain; });
    toggles[2].SetValue(1);
    toggles[1].SetValue(1);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));

    auto values = GetValues(toggles);
    // Written after GetValues returned; the 9 shows up because values are read during iteration.
    toggles[0].SetValueWithoutCallback(9);
    EXPECT_EQ(std::vector<int>(values.begin(), values.end()), (std::vector<int>{9, 1, 1}));
}
