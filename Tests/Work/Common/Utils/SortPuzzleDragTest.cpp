/*
 * Checks which place each card of a row gets while one of them is dragged, from the cards' x
 * positions alone.
 */
#include <vector>
#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"

namespace MyProject {
namespace {

TEST(SortPuzzleDrag, TheHeldCardTakesTheNearestPlaceAndTheOthersSlideAside) {
    const std::vector<glm::vec3> places = {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    struct Case { std::vector<float> xs; int dragged; std::vector<int> expected; const char* what; };
    // expected[i] is the place of card i. At 0.1 the dragged card 0 is nearest to x = 0, place 1;
    // the others keep their order and fill places 0 and 2, giving {1, 0, 2}. At -1 both neighbours
    // are 1 away and the left one wins.
    const Case cases[] = {
        {{-2.0f, 0.0f, 2.0f}, 0, {0, 1, 2}, "not moved"},
        {{-1.1f, 0.0f, 2.0f}, 0, {0, 1, 2}, "short of the middle stays"},
        {{0.1f, 0.0f, 2.0f}, 0, {1, 0, 2}, "past the middle, the neighbour slides into the freed place"},
        {{3.0f, 0.0f, 2.0f}, 0, {2, 0, 1}, "beyond the row takes the last place"},
        {{-2.0f, 0.0f, -0.5f}, 2, {0, 2, 1}, "from the right end into the middle"},
        {{-2.0f, 0.0f, -3.0f}, 2, {1, 2, 0}, "beyond the left end"},
        {{-2.0f, -1.0f, 2.0f}, 1, {1, 0, 2}, "halfway between takes the left place"},
    };
    for (const Case& c : cases) EXPECT_EQ(SortPuzzleUtils::PlacesWhileDragging(c.xs, c.dragged, places), c.expected) << c.what;
}

}  // namespace
}  // namespace MyProject
