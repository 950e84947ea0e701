// The connected-map work: the rows refused at load naming task and map, and the screen played on its
// shipped template: one map of the two joins up, on either side, a wrong tap is a miss, the right one
// drives the car to the end of the road.
#include <set>
#include <string>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include "Base/Master/RoadPuzzleMaster/Master/Generated/Scripts/Runtime/WorkRoadPuzzle1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Node.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/RoadPuzzle/RoadRowRefusals.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/RoadPuzzle/RoadPuzzleWorkFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/RoadPuzzle1/RoadPuzzle1Controller.h"

namespace MyProject {
namespace {

using RoadPuzzle::RoadPuzzle1::MapButton;
using RoadPuzzle::RoadPuzzle1::RoadPuzzle1Controller;

// The maps are found by number through this key, so a name has to be padded to three digits: "001"
// is the map a row lists as 1.
void AddMap(TextAssetsSetting& maps, const std::string& name, const std::string& text) {
    maps.m_settings.emplace_back();
    maps.m_settings.back().Set("TextAsset/road_puzzle_map/" + name, Platform::TextAsset::FromText(name, text));
}

// Each refused row has one flaw and is checked in a table of its own, so the refusal can only come
// from that row. In the map texts "a" and "b" are the width and height, "c" lists the cells with
// their piece and marker (7 start, 8 goal), and "d" is the order in which the road passes the
// cells.
TEST(RoadPuzzle1Rows, ARowThatCannotBePlayedIsRefusedNamingTaskAndMap) {
    TextAssetsSetting maps;
    AddMap(maps, "001", R"({"a":3,"b":1,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":1,"c":0},{"a":2,"b":1,"c":8}],"d":[0,1,2]})");
    AddMap(maps, "002", R"({"a":2,"b":1,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":1,"c":8}],"d":[0,1]})");  // start and goal only
    AddMap(maps, "003", R"({"a":3,"b":1,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":2,"c":0},{"a":2,"b":1,"c":8}],"d":[0,1,2]})");  // cut
    std::vector<WorkRoadPuzzleSpriteMaster> rows;
    // Group 1 has a picture for every piece from 0 to 7, while group 2 has one for the empty piece
    // only. A row that asks for both groups therefore fails on group 2, although its map is sound.
    for (int piece = 0; piece <= 7; ++piece) rows.emplace_back(1, static_cast<RoadType>(piece), "ground", 0.0f);
    rows.emplace_back(2, RoadType::NONE, "ground", 0.0f);
    const RoadPuzzle1Controller::SpriteTable sprites(rows);
    struct Case {
        const char* what;
        WorkRoadPuzzle1Master task;
        const char* fault;
    };
    // An empty fault marks the row that has to pass, which shows that the maps and pictures shared
    // by the other rows are not themselves the cause of a refusal.
    const Case cases[] = {
        {"a map that plays", WorkRoadPuzzle1Master(1, {1}, 0, 0, {1}), ""},
        {"no maps", WorkRoadPuzzle1Master(2, {}, 0, 0, {1}), "no maps"},
        {"no groups", WorkRoadPuzzle1Master(3, {1}, 0, 0, {}), "no picture groups"},
        {"a map without a stage file", WorkRoadPuzzle1Master(4, {1, 9}, 0, 0, {1}), "map 9: no stage file"},
        {"no middle piece", WorkRoadPuzzle1Master(5, {2}, 0, 0, {1}), "map 2: no middle road piece"},
        {"a road that is cut", WorkRoadPuzzle1Master(6, {3}, 0, 0, {1}), "map 3: "},
        {"a group short of pictures", WorkRoadPuzzle1Master(7, {1}, 0, 0, {1, 2}), "map 1: picture group 2 has no picture of piece"},
    };
    for (const Case& c : cases) {
        const RoadPuzzle1Controller::TaskTable tasks(std::vector<WorkRoadPuzzle1Master>{c.task});
        RoadRowRefusals::Expect([&] { RoadPuzzle1Controller::CheckRows(tasks, "Master/t", maps, sprites); }, c.task.TaskId(), c.fault, c.what);
    }
}

// Runs the load check on the shipped tables together with the map list held by the shipped
// template, which is why the template is instantiated before the rows are checked.
TEST(RoadPuzzle1Content, EveryShippedTaskPassesTheLoadCheckAndItsTitleVoiceSaysTheTitle) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const TestSupport::ShippedWorkRow row("road_puzzle_1_1");
    const auto asset = Platform::Resources::Load<Platform::TemplateAsset>(WorkPatternTemplate::PathOf(row.Row()));
    ASSERT_NE(asset, nullptr);
    auto* shipped = Platform::Instantiate(*asset, Platform::Node::Create("Owner"))->GetComponent<RoadPuzzle1Controller>();
    ASSERT_NE(shipped, nullptr);
    const auto tasks = WorkRoadPuzzle1Master::LoadTableObject(row.Row().TablePath("tasks"));
    const auto sprites = WorkRoadPuzzleSpriteMaster::LoadTableObject(row.Row().TablePath("sprites"));
    EXPECT_NO_THROW(RoadPuzzle1Controller::CheckRows(*tasks, row.Row().TablePath("tasks"), shipped->m_textAssetsSetting, *sprites));
    for (int taskId = 1; taskId <= 50; ++taskId) {
        const WorkRoadPuzzle1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
        ASSERT_NE(task, nullptr) << "task " << taskId;
        // The set drops repeated ids, so five entries such as 1, 1, 2, 3, 4 count as four maps and
        // fail.
        EXPECT_GE(std::set<int>(task->PatternIds().begin(), task->PatternIds().end()).size(), 5u) << "task " << taskId;
    }
    const WorkTitle title = row.Title({});
    ASSERT_EQ(title.voices.size(), 1u);
    EXPECT_EQ(TestSupport::HeardVoice(title.voices.front()), TestSupport::ShownAsHeard(title.text)) << title.voices.front();
}

// Builds the set-up data for a task given by its place in a mission. Five tasks make a mission, so
// the running id is (mission - 1) * 5 + task: mission 7, task 1 gives 31 and mission 10, task 5
// gives 50. The last flag is true for the very first task only.
WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int mission, int task) {
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false,
                                              mission == 1 && task == 1));
}

// Every round sets up a fresh board and checks the pair of maps; the first two rounds also play it
// through, a wrong tap before the right one.
TEST(RoadPuzzle1Screen, OneMapJoinsUpOnEitherSideAWrongTapIsAMissAndTheRightOneDrivesTheCar) {
    const TestSupport::ShippedWorkRow row("road_puzzle_1_1");
    std::set<int> rightSides;
    // The two remainders run at different lengths, so the twelve rounds use twelve different tasks
    // of missions 7 to 10: round 0 takes mission 7, task 1, round 5 mission 8, task 1, and round
    // 11 mission 10, task 2.
    for (int t = 0; t < 12; ++t) {
        SCOPED_TRACE(t);
        AdditionCoreTest::Board board;
        auto* screen = board.Make<RoadPuzzle1Controller>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, 7 + t % 4, t % 5 + 1));
        board.Await(setup);
        const auto maps = RoadPuzzleWorkFinders::Maps(board.root);
        ASSERT_EQ(maps.size(), 2u);
        const int left = RoadPuzzleWorkFinders::LooseEnds(*maps[0]), right = RoadPuzzleWorkFinders::LooseEnds(*maps[1]);
        // A connected route leaves only its two ends open; the swapped piece opens more.
        ASSERT_EQ(std::min(left, right), 2);
        ASSERT_GT(std::max(left, right), 2);
        // With 2 loose ends on the first map and 4 on the second, this gives 0; the checks above
        // rule out a tie. The side is recorded in every round, including those that are not
        // played.
        const int correct = left < right ? 0 : 1;
        rightSides.insert(correct);
        MapButton* good = maps[static_cast<size_t>(correct)];
        MapButton* bad = maps[static_cast<size_t>(1 - correct)];
        // Both maps show the same ground and scenery: only road tiles differ, in one place.
        int differ = 0;
        // Each unequal pair adds one. Tiles are compared by index, so both buttons have to list
        // their tiles in the same order.
        for (size_t i = 0; i < good->Roads().size(); ++i) differ += good->Roads()[i]->ShownRoadType() != bad->Roads()[i]->ShownRoadType();
        EXPECT_EQ(differ, 1);
        // The remaining rounds only add to the layout checks and the recorded sides, which need no
        // drive.
        if (t > 1) continue;

        EXPECT_FALSE(good->GetCar()->IsEnabled()) << "the car steers before the scene has played in";
        auto playedIn = screen->OnAfterPlayInAsync();
        board.Await(playedIn);
        EXPECT_TRUE(good->GetCar()->IsEnabled()) << "the car steers once the scene has played in";
        // The miss comes first because the same screen has to stay playable after it: the later
        // tap on the connected map must still be accepted.
        board.Tap(bad->GetNode());
        EXPECT_EQ(board.host.Misses(), 1);
        EXPECT_EQ(board.host.Rights(), 0);
        // Read before the tap, since the drive moves the car away from here.
        const glm::vec3 start = good->GetCar()->GetNode()->LocalPosition();
        board.Tap(good->GetNode());
        // The right answer is reported only some time after the tap, so the engine runs until it
        // arrives; the limit turns a drive that never ends into a failed check.
        EXPECT_TRUE(board.engine.RunUntil([&] { return board.host.Rights() == 1; }, 200000)) << "the connected map tapped, no answer";
        // Still one miss: the right tap and the drive must not add another.
        EXPECT_EQ(board.host.Misses(), 1);
        EXPECT_TRUE(board.host.blockedAtRightAnswer);
        // The car has left its first tile for a road tile at the other end.
        const glm::vec3 end = good->GetCar()->GetNode()->LocalPosition();
        // Only x and y are compared, so a car drawn at another depth than the tiles does not
        // affect the distance.
        EXPECT_GT(glm::length(glm::vec2(end - start)), 1.0f);
        bool onRoad = false;
        // Being near a tile is not enough, as the ground has tiles too; the one under the car must
        // be a road piece. Both positions are local, so the car and the tiles have to share one
        // coordinate space.
        for (const auto* road : good->Roads())
            onRoad = onRoad || (RoadTypeExtensionMethods::IsRoad(road->ShownRoadType()) &&
                                glm::length(glm::vec2(road->GetNode()->LocalPosition() - end)) < 0.05f);
        EXPECT_TRUE(onRoad);
    }
    // Holds both 0 and 1 only if the connected map stood first in some round and second in
    // another.
    EXPECT_EQ(rightSides.size(), 2u) << "the connected map stood on one side in every set-up";
}

}  // namespace
}  // namespace MyProject
