#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"

namespace MyProject {
namespace {

// A step that never changes anything stands for a run of unlucky draws: the reorder still ends,
// out of the given order.
TEST(SortPuzzleReorder, EndsOutOfTheGivenOrderEvenWhenEveryDrawFails) {
    struct Case { std::vector<std::string> items; std::vector<int> expected; };
    for (const Case& c : {Case{{"も", "も", "り"}, {0, 2, 1}}, Case{{"あ", "い"}, {1, 0}}, Case{{"も", "も"}, {0, 1}}}) {
        int steps = 0;
        const std::vector<int> order = SortPuzzleUtils::Detail::Reorder(c.items, [&](std::vector<int>&) { ++steps; });
        EXPECT_EQ(order, c.expected) << c.items.front() << c.items.back();
        EXPECT_LE(steps, SortPuzzleUtils::Detail::kMaxReorders);
    }
}

}  // namespace
}  // namespace MyProject
