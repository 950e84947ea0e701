// The arrow-order work's route: drawn move by move and drawn again when stuck, found by a search that backs
// up from dead ends, or shown not to exist; and
// the task rows refused at load when a route cannot be drawn from every square.
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Master/Generated/Scripts/Runtime/WorkWisdomArrowOrder1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Scripts/WisdomArrowOrder1/ArrowRoute.h"

namespace MyProject {
namespace {

using WisdomArrowOrder1::DirectionType;
using WisdomArrowOrder1::FindRoute;

// Holds a found route to the rules: count moves, each one square onto the board, no square twice.
void ExpectSound(const WisdomArrowOrder1::Route& route, int width, int height, glm::ivec2 start, int count, const std::string& what) {
    ASSERT_EQ(route.moves.size(), static_cast<size_t>(count)) << what;
    ASSERT_EQ(route.cells.size(), static_cast<size_t>(count) + 1) << what;
    EXPECT_EQ(route.cells.front(), start) << what;
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < route.cells.size(); ++i) {
        const glm::ivec2 c = route.cells[i];
        EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x < width && c.y < height) << what << ": off the board at step " << i;
        EXPECT_TRUE(seen.insert({c.x, c.y}).second) << what << ": square visited twice at step " << i;
        if (i > 0) {
            EXPECT_EQ(c - route.cells[i - 1], NumberSelectOrder::DirectionTypeExtensionMethods::GetVector2Int(route.moves[i - 1])) << what << " step " << i;
        }
    }
}

TEST(ArrowRoute, ARouteIsFoundWhereOneExistsAndNoneWhereNoneDoes) {
    struct Case {
        const char* what;
        int width, height;
        glm::ivec2 start;
        int count;
        bool exists;
    };
    const Case cases[] = {
        {"2 x 2, 3 moves from a corner: all four squares", 2, 2, {0, 0}, 3, true},
        {"3 x 3 from the centre, 2 moves", 3, 3, {1, 1}, 2, true},
        {"3 x 3 from the centre, all 8 other squares", 3, 3, {1, 1}, 8, true},
        // Coloured like a chessboard, 3 x 3 has five squares of the corners' colour and four of the edges'; a
        // walk alternates colours, so one over all nine must start on a corner's colour, never an edge's middle.
        {"3 x 3 from an edge's middle, all 8 other squares", 3, 3, {1, 0}, 8, false},
        {"1 x 3 from the middle, 2 moves: one way only, then stuck", 1, 3, {0, 1}, 2, false},
        {"1 x 3 from the end, 2 moves", 1, 3, {0, 0}, 2, true},
        {"more moves than the other squares", 2, 2, {0, 0}, 4, false},
        {"no move at all", 3, 2, {2, 1}, 0, true},
        {"a start off the board", 3, 2, {3, 0}, 1, false},
    };
    // A shuffle that tries the moves in a seeded order, and none (LEFT, RIGHT, UP, DOWN).
    std::mt19937 rng(41104);
    const std::function<void(std::vector<DirectionType>&)> shuffles[] = {nullptr, [&](std::vector<DirectionType>& moves) { std::ranges::shuffle(moves, rng); }};
    for (const Case& c : cases) {
        for (const auto& shuffle : shuffles) {
            const auto route = FindRoute(c.width, c.height, c.start, c.count, shuffle);
            ASSERT_EQ(route.has_value(), c.exists) << c.what;
            if (route) ExpectSound(*route, c.width, c.height, c.start, c.count, c.what);
        }
    }
}

// Each move is drawn among the open ones and a stuck attempt drawn again whole: on 3 x 2 from a corner with
// 4 moves that ends in the middle of the far row 2 times in 7 (a search that backs up, 1 in 4).
TEST(ArrowRoute, ADrawnRouteKeepsTheRulesAndIsDrawnMoveByMove) {
    std::mt19937 rng(41104);
    const std::function<int(int)> pickAt = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    struct Case {
        int width, height;
        glm::ivec2 start;
        int count;
        bool exists;
    };
    for (const Case& c : {Case{2, 2, {0, 0}, 3, true}, Case{3, 3, {1, 1}, 8, true}, Case{3, 3, {1, 0}, 8, false}, Case{1, 3, {0, 1}, 2, false},
                          Case{4, 4, {2, 1}, 6, true}}) {
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height) + ", " + std::to_string(c.count) + " moves";
        const auto route = WisdomArrowOrder1::DrawRoute(c.width, c.height, c.start, c.count, pickAt);
        ASSERT_EQ(route.has_value(), c.exists) << what;
        if (route) ExpectSound(*route, c.width, c.height, c.start, c.count, what);
    }
    constexpr int kDraws = 7000;
    int middle = 0;
    for (int k = 0; k < kDraws; ++k) {
        const auto route = WisdomArrowOrder1::DrawRoute(3, 2, {0, 0}, 4, pickAt);
        ASSERT_TRUE(route);
        middle += route->cells.back() == glm::ivec2(1, 1);
    }
    EXPECT_NEAR(static_cast<double>(middle) / kDraws, 2.0 / 7.0, 0.018);
}

TEST(ArrowRoute, FromTheCentreOfThreeByThreeTwoMovesTurnAndEndOnACorner) {
    std::mt19937 rng(7);
    std::set<std::pair<int, int>> ends;
    for (int k = 0; k < 200; ++k) {
        const auto route = FindRoute(3, 3, {1, 1}, 2, [&](std::vector<DirectionType>& moves) { std::ranges::shuffle(moves, rng); });
        ASSERT_TRUE(route);
        ends.insert({route->cells.back().x, route->cells.back().y});
    }
    // Straight on would leave the board: every route turns, onto one of the four corners, and all four come.
    EXPECT_EQ(ends, (std::set<std::pair<int, int>>{{0, 0}, {0, 2}, {2, 0}, {2, 2}}));
}

TEST(ArrowOrderRows, ATaskWhoseRouteCannotBeDrawnFromEverySquareIsRefusedNamingIt) {
    struct Case {
        const char* what;
        WorkWisdomArrowOrder1Master task;
        const char* fault;  // "" for a row that plays
    };
    const Case cases[] = {
        {"2 x 2 with 3 arrows", WorkWisdomArrowOrder1Master(1, 2, 2, 3), ""},
        {"3 x 3 with 5 arrows", WorkWisdomArrowOrder1Master(2, 3, 3, 5), ""},
        {"as many arrows as squares", WorkWisdomArrowOrder1Master(3, 2, 2, 4), "task 3 asks for 4 arrows on 4 squares"},
        {"3 x 3 with 8 arrows: not from an edge's middle", WorkWisdomArrowOrder1Master(4, 3, 3, 8), "task 4 has no route of 8 arrows from square (0, 1)"},
        {"no arrow", WorkWisdomArrowOrder1Master(5, 3, 3, 0), "task 5 asks for 0 arrows"},
        {"one row", WorkWisdomArrowOrder1Master(6, 4, 1, 2), "task 6 has a board of 4 x 1"},
        {"higher than the screen's scales", WorkWisdomArrowOrder1Master(7, 3, 5, 2), "task 7 is 5 rows high"},
    };
    for (const Case& c : cases) {
        const std::vector<WorkWisdomArrowOrder1Master> tasks{WorkWisdomArrowOrder1Master(9, 2, 2, 1), c.task};
        if (std::string(c.fault).empty()) {
            EXPECT_NO_THROW(WisdomArrowOrder1::CheckTasks("Master/t", tasks, 3)) << c.what;
            continue;
        }
        try {
            WisdomArrowOrder1::CheckTasks("Master/t", tasks, 3);
            ADD_FAILURE() << c.what << " passed";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("Master/t: ") + c.fault), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace MyProject
