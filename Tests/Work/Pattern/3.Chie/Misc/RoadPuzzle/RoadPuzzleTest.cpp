/*
 * Checks road maps read from JSON, the decorated, reversed and wrong-piece variants made from
 * them, the turns counted along a route, and a car driven over tiles. Most map tests parse one
 * small 3 x 2 map and then change their own copy, since parsing itself refuses a map that can't be
 * driven. Tests that loop over seeds set the generator before each draw, so a failing round can be
 * repeated. The car tests build a straight board by hand and step the engine frame by frame, which
 * turns driving times into frame counts.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CarTurn/CarTurn1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleComponents.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleMap.h"

namespace MyProject {
namespace {

using namespace RoadPuzzle;
using Direction = NumberSelectOrder::DirectionType;

// 3 x 2, the route 0 → 1 → 4 → 5 ("RDR"): cell 2 and 3 empty.
constexpr const char* kSmallMap =
    R"({"a":3,"b":2,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":4,"c":0},{"a":2,"b":0,"c":0},)"
    R"({"a":3,"b":0,"c":0},{"a":4,"b":5,"c":0},{"a":5,"b":1,"c":8}],"d":[0,1,4,5]})";

// Shows how the short keys are read. At the top, a and b are width and height, c the cells and d
// the route. Within a cell, b is the road piece and c the object on it, where 7 reads as start, 8
// as goal and 0 as neither.
TEST(RoadPuzzleMap, ReadsTheStoredKeysAndTheDerivedViews) {
    const JsonMap map = JsonMap::Parse(kSmallMap, "001");
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.height, 2);
    EXPECT_EQ(map.Count(), 6);
    EXPECT_EQ(map.orders, (std::vector<int>{0, 1, 4, 5}));
    EXPECT_TRUE(map.cells[0].IsStart());
    EXPECT_TRUE(map.cells[5].IsGoal());
    EXPECT_TRUE(map.cells[1].IsMiddle());
    EXPECT_EQ(map.cells[1].roadType, RoadType::LEFT_BOTTOM);
    // With tiles of 2 units, 3 x 2 cells measure 6 x 4. The right bottom corner is half of that
    // from the centre, with y pointing up: 6 / 2 = 3 and -(4 / 2) = -2.
    EXPECT_EQ(map.GetSize(2.0f), glm::vec2(6, 4));
    EXPECT_EQ(map.GetRightBottomPosition(2.0f), glm::vec2(3, -2));
}

// A map that cannot be driven is refused at load, naming the file and what is wrong with it.
TEST(RoadPuzzleMap, RefusesMapsACarCannotDriveNamingTheFile) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // These are the cells of the small map, which can be driven, so the cases that reuse them
    // differ from a good map in the route alone.
    const std::string cells = R"("c":[{"a":0,"b":1,"c":7},{"a":1,"b":4,"c":0},{"a":2,"b":0,"c":0},{"a":3,"b":0,"c":0},{"a":4,"b":5,"c":0},{"a":5,"b":1,"c":8}])";
    // On a grid 3 wide, 0 to 4 goes from the top left to the middle of the lower row, which is no
    // neighbour. In the "twice" case each single step is fine and just the repeat is wrong. In the
    // "do not join" case cell 1 holds piece 1, which runs left to right, so it has no opening down
    // to cell 4. The last case brings two cells for 3 * 2 = 6 places.
    const std::vector<Case> cases{
        {"a route of one cell", R"({"a":3,"b":2,)" + cells + R"(,"d":[0]})", "fewer than two"},
        {"a jump over a cell", R"({"a":3,"b":2,)" + cells + R"(,"d":[0,4,5]})", "jumps"},
        {"a route off the grid", R"({"a":3,"b":2,)" + cells + R"(,"d":[0,1,9]})", "leaves the grid"},
        {"a route through a cell twice", R"({"a":3,"b":2,)" + cells + R"(,"d":[0,1,0,1,4,5]})", "twice"},
        {"a route from a middle cell", R"({"a":3,"b":2,)" + cells + R"(,"d":[1,4,5]})", "neither start nor goal"},
        {"a step over pieces that do not join",
         R"({"a":3,"b":2,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":1,"c":0},{"a":2,"b":0,"c":0},{"a":3,"b":0,"c":0},{"a":4,"b":5,"c":0},{"a":5,"b":1,"c":8}],"d":[0,1,4,5]})",
         "do not join"},
        {"too few cells", R"({"a":3,"b":2,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":1,"c":8}],"d":[0,1]})", "cells for a grid of 6"},
    };
    for (const Case& c : cases) {
        try {
            JsonMap::Parse(c.text, "007");
            ADD_FAILURE() << c.what << " was read";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("road map 007"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
        }
    }
    EXPECT_THROW(JsonMap::Parse("[1, 2]", "008"), Platform::FormatException);
    EXPECT_THROW(JsonMap::Parse(R"({"a":3,"b":"two","c":[],"d":[]})", "008"), Platform::FormatException);
    // Numbers beyond 32 bits would read as the grid's own width and route.
    EXPECT_THROW(JsonMap::Parse(R"({"a":4294967299,"b":2,)" + cells + R"(,"d":[0,1,4,5]})", "008"), Platform::FormatException);
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would be 1, and the route would read as the good
    // 0, 1, 4, 5.
    EXPECT_THROW(JsonMap::Parse(R"({"a":3,"b":2,)" + cells + R"(,"d":[0,4294967297,4,5]})", "008"), Platform::FormatException);
    EXPECT_THROW(JsonMap::Parse(R"({"a":1,"b":2,"c":[{"a":0,"b":9,"c":7},{"a":1,"b":2,"c":8}],"d":[0,1]})", "008"), Platform::FormatException)
        << "a piece the tiles do not have";
}

TEST(RoadPuzzleMap, ARouteWhoseStepsJoinReachesItsGoal) {
    // An empty text from FindRouteFault means the route can be driven. The fault has to be put in
    // after parsing, because Parse would refuse such a map itself.
    JsonMap map = JsonMap::Parse(kSmallMap, "001");
    EXPECT_EQ(FindRouteFault(map), "");
    // The goal cut off: the last step no longer joins.
    map.cells[5].roadType = RoadType::TOP_BOTTOM;
    // The last step goes right from cell 4 to cell 5, so cell 5 needs an opening on its left, and
    // a top-to-bottom piece has none.
    EXPECT_NE(FindRouteFault(map).find("do not join"), std::string::npos);
}

// Twenty seeds vary the random decoration. The cells on the route have to stay roads whatever is
// drawn, or the car would lose its way. With false the route keeps its direction, with true it is
// reversed.
TEST(RoadPuzzleMap, DecorationFillsOnlyEmptyCellsAndReversalSwapsTheEnds) {
    for (int seed = 0; seed < 20; ++seed) {
        Sorvel::RandomUtils::InitState(seed);
        JsonMap map = JsonMap::Parse(kSmallMap, "001");
        map.ApplyDecoration(false);
        const int decorated = static_cast<int>(std::count_if(map.cells.begin(), map.cells.end(), [](const JsonMapCell& c) { return c.roadType == RoadType::DECORATION; }));
        EXPECT_GE(decorated, 1);
        EXPECT_LE(decorated, 2) << "only two cells are empty";
        for (int road : {0, 1, 4, 5}) EXPECT_TRUE(RoadTypeExtensionMethods::IsRoad(map.cells[static_cast<size_t>(road)].roadType));
        EXPECT_EQ(map.orders.front(), 0);
    }
    // No empty cell: nothing to decorate, but the route is still reversed.
    JsonMap full = JsonMap::Parse(R"({"a":2,"b":1,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":1,"c":8}],"d":[0,1]})", "002");
    full.ApplyDecoration(true);
    EXPECT_EQ(full.orders, (std::vector<int>{1, 0}));
    EXPECT_EQ(full.cells[0].roadType, RoadType::LEFT_RIGHT);
}

// On a grid 3 wide, cell 4 is the middle one: 3 is left of it, 7 below and 1 above. Cell 8 lies
// both right and down, and the sideways part wins. A step to the same cell has no direction.
TEST(RoadPuzzleMap, DirectionsPutSidewaysFirst) {
    struct Case {
        int start, next;
        Direction expected;
    };
    for (const Case& c : std::vector<Case>{{4, 3, Direction::LEFT}, {4, 7, Direction::DOWN}, {4, 1, Direction::UP}, {4, 8, Direction::RIGHT}, {4, 4, Direction::NONE}})
        EXPECT_EQ(RoadPuzzleUtils::GetDirectionType(3, c.start, c.next), c.expected) << c.start << " to " << c.next;
    // The form that takes grid points counts y downwards, so a larger y means DOWN, the opposite
    // of node positions.
    EXPECT_EQ(RoadPuzzleUtils::GetDirectionType(glm::ivec2(1, 1), glm::ivec2(1, 2)), Direction::DOWN);
}

// Picture name and angle are both worked out from the piece, so a wrong lookup shows in either:
// piece 4 gets "piece_4" and 40 degrees.
std::vector<WorkRoadPuzzleSpriteMaster> SpriteRows() {
    std::vector<WorkRoadPuzzleSpriteMaster> rows;
    for (int road = 0; road <= 7; ++road) rows.emplace_back(1, static_cast<RoadType>(road), "piece_" + std::to_string(road), road * 10);
    return rows;
}

TEST(RoadPuzzleMap, TheScrambledPictureChangesOneMiddleRoadTileToAnotherPiece) {
    const std::vector<WorkRoadPuzzleSpriteMaster> rows = SpriteRows();
    // These point into rows, which must stay alive and unchanged in size for as long as they are
    // used.
    std::vector<const WorkRoadPuzzleSpriteMaster*> pointers;
    for (const auto& row : rows) pointers.push_back(&row);
    JsonMap map = JsonMap::Parse(kSmallMap, "001");
    // Decorating first turns at least one of the empty cells 2 and 3 into decoration, so the
    // lookup below covers that piece too.
    map.ApplyDecoration(false);
    const auto cells = JsonMapCellExtensionMethods::ToJsonMapCellWithSpriteMasters(map.cells, pointers);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].SpriteName(), "piece_" + std::to_string(static_cast<int>(map.cells[i].roadType)));
        EXPECT_FLOAT_EQ(cells[i].Angle(), static_cast<float>(static_cast<int>(map.cells[i].roadType) * 10));
    }
    for (int seed = 0; seed < 30; ++seed) {
        Sorvel::RandomUtils::InitState(seed);
        // The right cells serve as the pattern, and the result is compared with them place by
        // place. Exactly one may differ, otherwise the two pictures would be the same or differ in
        // more than one spot.
        const auto wrong = JsonMapCellWithSpriteMaster::CreateIncorrect(cells, pointers);
        std::vector<size_t> changed;
        for (size_t i = 0; i < cells.size(); ++i)
            if (wrong[i].GetRoadType() != cells[i].GetRoadType()) changed.push_back(i);
        ASSERT_EQ(changed.size(), 1u);
        // Only cells 1 and 4 are road tiles in the middle of the route.
        EXPECT_TRUE(changed[0] == 1 || changed[0] == 4) << changed[0];
        // The replacement has to be a road as well, and its picture has to follow its new piece; a
        // tile that kept the old picture would look unchanged.
        EXPECT_TRUE(wrong[changed[0]].IsRoad());
        EXPECT_EQ(wrong[changed[0]].SpriteName(), "piece_" + std::to_string(static_cast<int>(wrong[changed[0]].GetRoadType())));
    }
}

TEST(CarTurn, TurnsAreCountedAsTheDriverSeesThem) {
    // 4 x 3: right along the top, down, then right: a right turn at cell 2, a left one at cell 10.
    const std::vector<int> route{0, 1, 2, 6, 10, 11};
    // The car comes to cell 2 heading right and leaves it heading down to 6, which is a right turn
    // from the driver's seat. At 10 it comes from above and leaves to the right, a left turn. The
    // 4 is the grid width, needed to tell a step down from a step sideways.
    EXPECT_EQ(CarTurn1Controller::GetRightTurnOrders(route, 4), (std::vector<int>{2}));
    EXPECT_EQ(CarTurn1Controller::GetLeftTurnOrders(route, 4), (std::vector<int>{10}));
    // Driven backwards the same corners turn the other way.
    const std::vector<int> back(route.rbegin(), route.rend());
    EXPECT_EQ(CarTurn1Controller::GetRightTurnOrders(back, 4), (std::vector<int>{10}));
    EXPECT_EQ(CarTurn1Controller::GetLeftTurnOrders(back, 4), (std::vector<int>{2}));
    // Two right turns and one left: up, right, down, down, right on a 4 x 3 grid; backwards one right
    // and two left.
    const std::vector<int> hook{4, 0, 1, 5, 9, 10};
    // From 4 up to 0 and then right to 1 is a right turn at 0. From 1 down to 5 is another at 1.
    // Going on down to 9 is no turn, and leaving 9 to the right is a left one.
    EXPECT_EQ(CarTurn1Controller::GetRightTurnOrders(hook, 4), (std::vector<int>{0, 1}));
    EXPECT_EQ(CarTurn1Controller::GetLeftTurnOrders(hook, 4), (std::vector<int>{9}));
    const std::vector<int> hookBack(hook.rbegin(), hook.rend());
    EXPECT_EQ(CarTurn1Controller::GetRightTurnOrders(hookBack, 4), (std::vector<int>{9}));
    // The cells come in driving order, not sorted: backwards the car reaches 1 before 0.
    EXPECT_EQ(CarTurn1Controller::GetLeftTurnOrders(hookBack, 4), (std::vector<int>{1, 0}));
    EXPECT_TRUE(CarTurn1Controller::GetRightTurnOrders({0, 1, 2, 3}, 4).empty()) << "a straight road has no turn";
}

// The wrong choices lie at most two away from the answer and between 1 and 8. The answer is kept
// even outside that range, as 0 and 9 show. Answer 1 leaves just 2 and 3, because 0 is too low.
TEST(CarTurn, ChoicesHoldTheAnswerAndTwoNeighboursWithinOneToEight) {
    struct Case {
        int answer;
        std::vector<int> allowed;
    };
    for (const Case& c : std::vector<Case>{{0, {1, 2}}, {1, {2, 3}}, {5, {3, 4, 6, 7}}, {9, {7, 8}}}) {
        for (int seed = 0; seed < 10; ++seed) {
            Sorvel::RandomUtils::InitState(seed);
            std::vector<int> choices = CarTurn1Controller::ChoiceNumbers(c.answer);
            ASSERT_EQ(choices.size(), 3u);
            EXPECT_EQ(std::count(choices.begin(), choices.end(), c.answer), 1);
            // adjacent_find sees equal numbers only when they stand side by side, so the choices
            // are sorted first.
            std::sort(choices.begin(), choices.end());
            EXPECT_EQ(std::adjacent_find(choices.begin(), choices.end()), choices.end()) << "no repeats";
            for (int n : choices) {
                if (n == c.answer) continue;
                EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), n), c.allowed.end()) << c.answer << ": " << n;
            }
        }
    }
}

// A car over the tiles of a route: roads and car under one parent, as the works place them.
struct CarBoard : ::testing::Test {
    // Members are built in the order they are declared, so the engine exists before parent creates
    // its node.
    Platform::Engine engine;
    Platform::Node* parent = Platform::Node::Create("Board");
    std::vector<Platform::Node*> roads;
    Car* car = nullptr;
    JsonMap map;

    // Cell, route entry and tile node i belong together, so all three are filled in one loop.
    // Tiles stand 2 units apart. The car hangs under the same parent as the tiles, which lets the
    // tests compare local positions directly.
    void SetUp() override {
        // 6 x 1, a straight road 0 → 5.
        map.width = 6;
        map.height = 1;
        for (int i = 0; i < 6; ++i) {
            map.cells.push_back({i, RoadType::LEFT_RIGHT, i == 0 ? ObjectType::START : i == 5 ? ObjectType::GOAL : ObjectType::NONE});
            map.orders.push_back(i);
            Platform::Node* road = Platform::Node::Create("Road" + std::to_string(i));
            road->SetParent(parent);
            road->SetLocalPosition({static_cast<float>(i) * 2, 0, 0});
            roads.push_back(road);
        }
        Platform::Node* node = Platform::Node::Create("Car");
        node->SetParent(parent);
        Platform::Node* body = Platform::Node::Create("Body");
        body->SetParent(node);
        car = node->AddComponent<Car>();
        car->m_spriteRenderer = body->AddComponent<Platform::SpriteRenderer>();
        car->m_carSpriteSetting.m_datas.resize(4);
    }
    // A bare stand for a tile. The car's calls below accept it, so GetNode is all they need from a
    // tile.
    struct NodeRoad {
        Platform::Node* node;
        Platform::Node* GetNode() const { return node; }
    };
    std::vector<NodeRoad*> Roads() {
        m_holders.clear();
        for (Platform::Node* r : roads) m_holders.push_back(NodeRoad{r});
        std::vector<NodeRoad*> out;
        // Pointers are taken in a second loop, once m_holders has stopped growing, because
        // push_back may move its elements. Calling Roads again makes the pointers handed out
        // before invalid.
        for (NodeRoad& h : m_holders) out.push_back(&h);
        return out;
    }
    std::vector<NodeRoad> m_holders;
};

// Frames of the fixed 60 Hz clock.
constexpr int kFramesPerSecond = 60;

TEST_F(CarBoard, DrivesHalfASecondATileAndCallsEachTurnOnArrival) {
    const auto tiles = Roads();
    car->Setup(map, tiles);
    EXPECT_EQ(car->GetNode()->LocalPosition(), roads[0]->LocalPosition());
    // The direction comes from the first two route cells, 0 and 1.
    EXPECT_EQ(car->CurrentDirection(), Direction::RIGHT);
    std::vector<int> calls;
    int frame = 0;
    auto drive = car->PlayCorrectWithCallbackAsync(map, tiles, {2, 4}, [&] { calls.push_back(frame); });
    // Five steps of half a second are 150 frames. The loop stops at 148, where the car must still
    // be on its way, and the four frames after it pass the end. The callback notes the value of
    // frame at the moment a turn cell is reached.
    for (; frame < 2 * kFramesPerSecond + kFramesPerSecond / 2 - 2 && !drive.IsCompleted(); ++frame) engine.Step(1);
    EXPECT_FALSE(drive.IsCompleted()) << "five steps last 2.5 s";
    engine.Step(4);
    ASSERT_TRUE(drive.IsCompleted());
    drive.GetResult();
    EXPECT_EQ(car->GetNode()->LocalPosition(), roads[5]->LocalPosition());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_NEAR(calls[0], kFramesPerSecond, 2) << "cell 2 is reached after 1.0 s";
    EXPECT_NEAR(calls[1], 2 * kFramesPerSecond, 2) << "cell 4 after 2.0 s";
}

// Turn cells are waited for one at a time, in the order given. With {4, 2} the car passes 2 while
// waiting for 4, calls once at 4 and doesn't meet 2 again. With {9, 2, 4} it waits for 9, which
// isn't on the route, so nothing is called.
TEST_F(CarBoard, TurnCellsOutOfRouteOrderHoldBackTheLaterOnes) {
    const auto tiles = Roads();
    car->Setup(map, tiles);
    struct Case {
        std::vector<int> turns;
        size_t calls;
    };
    for (const Case& c : std::vector<Case>{{{4, 2}, 1}, {{9, 2, 4}, 0}}) {
        // The drive before has left the car on the last tile, so it is put back to the start.
        // Three seconds are then more than the 2.5 s the route takes.
        car->GetNode()->SetLocalPosition(roads[0]->LocalPosition());
        int calls = 0;
        auto drive = car->PlayCorrectWithCallbackAsync(map, tiles, c.turns, [&] { ++calls; });
        engine.Step(3 * kFramesPerSecond);
        ASSERT_TRUE(drive.IsCompleted());
        EXPECT_EQ(static_cast<size_t>(calls), c.calls);
    }
}

TEST_F(CarBoard, FacesItsWayOnlyWhileEnabledAndOnlyBeyondItsDistance) {
    const auto tiles = Roads();
    car->Setup(map, tiles);
    car->m_distance = 0.5f;
    Platform::Node* node = car->GetNode();
    // A jump of 3 units is far beyond the distance of 0.5, so an enabled car would turn to face
    // down.
    node->SetLocalPosition({0, -3, 0});
    engine.Step(1);
    EXPECT_EQ(car->CurrentDirection(), Direction::RIGHT) << "disabled: no turning";
    car->SetIsEnabled(true);
    // The first case below moves exactly 0.5 and expects no turn, so the jump made while disabled
    // must no longer count from here on.
    car->Setup(Direction::RIGHT);
    struct Case {
        glm::vec3 move;
        Direction expected;
    };
    // The larger part of the move decides: -0.6 sideways against 0.1 up gives LEFT. On a tie the
    // car goes up or down, whereas GetDirectionType puts sideways first. The first move, from -3
    // to -2.5, is exact in floating point, so it really lies on the limit.
    for (const Case& c : std::vector<Case>{{{0, 0.5f, 0}, Direction::RIGHT},   // exactly the distance: no turn
                                           {{0, 0.6f, 0}, Direction::UP},
                                           {{-0.6f, 0.1f, 0}, Direction::LEFT},
                                           {{0.6f, -0.6f, 0}, Direction::DOWN},  // a tie goes up or down
                                           {{0.7f, 0.2f, 0}, Direction::RIGHT}}) {
        node->SetLocalPosition(node->LocalPosition() + c.move);
        engine.Step(1);
        EXPECT_EQ(car->CurrentDirection(), c.expected) << c.move.x << ", " << c.move.y;
    }
}

TEST_F(CarBoard, ViewsExistOnlyForTheFourWaysAndColours) {
    EXPECT_THROW(car->Setup(Direction::NONE), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(car->SetCarColorType(CarColorType::NONE), Platform::ArgumentOutOfRangeException);
    car->SetCarColorType(CarColorType::ORANGE);
    EXPECT_EQ(car->CurrentCarColorType(), CarColorType::ORANGE);
    // A step from cell 3 to cell 3 has no direction, so Setup fails just as it does when given
    // NONE.
    map.orders = {3, 3};
    const auto tiles = Roads();
    EXPECT_THROW(car->Setup(map, tiles), Platform::ArgumentOutOfRangeException) << "a route whose first two cells are one";
}

}  // namespace
}  // namespace MyProject
