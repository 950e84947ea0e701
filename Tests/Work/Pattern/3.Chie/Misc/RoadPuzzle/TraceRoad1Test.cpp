// The trace-road work: rows refused at load naming task and map, and the screen on its shipped template:
// the car and the flag at the route's two ends, the walls and road edges that hold the car, the drive
// to the flag that answers, the lag after a lifted finger, the clamp to the work area, the swell while
// held, and the car's colour kept from one task to the next.
#include <set>
#include <string>
#include <gtest/gtest.h>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include <glm/geometric.hpp>
#include "Base/Master/RoadPuzzleMaster/Master/Generated/Scripts/Runtime/WorkTraceRoad1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/3.Chie/Misc/RoadPuzzle/RoadRowRefusals.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/RoadPuzzle/Scripts/TraceRoad1/TraceRoad1Controller.h"

namespace MyProject {
namespace {

using RoadPuzzle::CarColorType;
using TraceRoad::TraceRoad1::CarButton;
using TraceRoad::TraceRoad1::DraggableCar;
using TraceRoad::TraceRoad1::TraceRoad1Controller;

// Stores a map's text under its name, so a lookup goes by name and not by place in the list. The
// names are map ids padded to three digits: map 1 is "001", map 3 is "003".
void AddMap(TextAssetsSetting& maps, const std::string& name, const std::string& text) {
    maps.m_settings.emplace_back();
    maps.m_settings.back().Set("TextAsset/road_puzzle_map/" + name, Platform::TextAsset::FromText(name, text));
}

// Each case has at most one fault and goes through CheckRows in a table of its own. The first case
// must pass: it shows that the shared maps and pictures are good, so the others are refused for
// their own row.
TEST(TraceRoad1Rows, ARowThatCannotBePlayedIsRefusedNamingTaskAndMap) {
    TextAssetsSetting maps;
    AddMap(maps, "001", R"({"a":3,"b":1,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":1,"c":0},{"a":2,"b":1,"c":8}],"d":[0,1,2]})");
    AddMap(maps, "003", R"({"a":3,"b":1,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":2,"c":0},{"a":2,"b":1,"c":8}],"d":[0,1,2]})");  // cut
    std::vector<WorkRoadPuzzleSpriteMaster> rows;
    // Group 1 gets pieces 0 to 7, group 2 stops at 6. A task that names both groups must therefore
    // be refused over group 2 and piece 7, though group 1 is complete.
    for (int piece = 0; piece <= 7; ++piece) rows.emplace_back(1, static_cast<RoadType>(piece), "ground", 0.0f);
    for (int piece = 0; piece <= 6; ++piece) rows.emplace_back(2, static_cast<RoadType>(piece), "ground", 0.0f);  // no scenery
    const TraceRoad1Controller::SpriteTable sprites(rows);
    struct Case {
        const char* what;
        WorkTraceRoad1Master task;
        const char* fault;
    };
    // The arguments are task id, maps and picture groups. For map 3 the expected fault ends after
    // the colon: the message must name the map, while the wording of the reason is left open.
    const Case cases[] = {
        {"a map that plays", WorkTraceRoad1Master(1, {1}, {1}), ""},
        {"no maps", WorkTraceRoad1Master(2, {}, {1}), "no maps"},
        {"no groups", WorkTraceRoad1Master(3, {1}, {}), "no picture groups"},
        // Stage files go by name: map 2 has none although the list holds two files.
        {"a map without a stage file", WorkTraceRoad1Master(4, {1, 2}, {1}), "map 2: no stage file"},
        {"a road that is cut", WorkTraceRoad1Master(5, {3}, {1}), "map 3: "},
        {"a group without scenery", WorkTraceRoad1Master(6, {1}, {1, 2}), "picture group 2 has no picture of piece 7"},
    };
    for (const Case& c : cases) {
        const TraceRoad1Controller::TaskTable tasks(std::vector<WorkTraceRoad1Master>{c.task});
        RoadRowRefusals::Expect([&] { TraceRoad1Controller::CheckRows(tasks, "Master/t", maps, sprites); }, c.task.TaskId(), c.fault, c.what);
    }
}

// The stage files come from the instantiated template, the tasks and pictures from the tables the
// shipped row points to. A map id put into a task without its file in the template's list fails
// here.
TEST(TraceRoad1Content, EveryShippedTaskPassesTheLoadCheckAndItsTitleVoiceSaysTheTitle) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const TestSupport::ShippedWorkRow row("trace_road_1_1");
    const auto asset = Platform::Resources::Load<Platform::TemplateAsset>(WorkPatternTemplate::PathOf(row.Row()));
    ASSERT_NE(asset, nullptr);
    auto* shipped = Platform::Instantiate(*asset, Platform::Node::Create("Owner"))->GetComponent<TraceRoad1Controller>();
    ASSERT_NE(shipped, nullptr);
    const auto tasks = WorkTraceRoad1Master::LoadTableObject(row.Row().TablePath("tasks"));
    const auto sprites = WorkRoadPuzzleSpriteMaster::LoadTableObject(row.Row().TablePath("sprites"));
    EXPECT_NO_THROW(TraceRoad1Controller::CheckRows(*tasks, row.Row().TablePath("tasks"), shipped->m_textAssetsSetting, *sprites));
    for (int taskId = 1; taskId <= 50; ++taskId) {
        const WorkTraceRoad1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId);
        // The null check must stop the test, because the next line reads the row. There the set
        // drops repeats before counting: ids 1, 1, 2, 3, 4 make only 4 distinct ones and fail.
        ASSERT_NE(task, nullptr) << "task " << taskId;
        // Five tasks a mission, none asked twice.
        EXPECT_GE(std::set<int>(task->PatternIds().begin(), task->PatternIds().end()).size(), 5u) << "task " << taskId;
    }
    const WorkTitle title = row.Title({});
    ASSERT_EQ(title.voices.size(), 1u);
    EXPECT_EQ(title.voices.front(), "work_header_2/223_work_header_2.ogg");
    EXPECT_EQ(TestSupport::HeardVoice(title.voices.front()), TestSupport::ShownAsHeard(title.text)) << title.voices.front();
}

// Turns a mission and a task's place in it, both counted from 1, into the running task id, five
// tasks to a mission: mission 3, task 2 gives 2 * 5 + 2 = 12. The last flag is true only for
// mission 1, task 1.
WorkMixPatternSetupData Data(AdditionCoreTest::Board& board, const TestSupport::ShippedWorkRow& row, int mission, int task) {
    return row.Attach(WorkMixPatternSetupData(&board.host, WorkId(row.Row().Id()), MissionNumber(mission), (mission - 1) * 5 + task, task, false,
                                              mission == 1 && task == 1));
}

// One opened task with its board. The screen pointer is null until Open has run and points into
// the board's scene, so it must not be used once this struct is gone. A test that wants a fresh
// scene makes a new Screen.
struct Screen {
    AdditionCoreTest::Board board;
    TestSupport::ShippedWorkRow row{"trace_road_1_1"};
    TraceRoad1Controller* screen = nullptr;

    // Awaits setup, then the play-in hook, in that order; the tests count on the car steering once
    // both are done.
    void Open(int mission, int task) {
        screen = board.Make<TraceRoad1Controller>(WorkPatternTemplate::PathOf(row.Row()));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(Data(board, row, mission, task));
        board.Await(setup);
        auto playedIn = screen->OnAfterPlayInAsync();
        board.Await(playedIn);
    }
    DraggableCar* Car() const { return screen->m_draggableCar.Get(); }
    glm::vec2 CarAt() const { return glm::vec2(Car()->GetNode()->LocalPosition()); }
    glm::vec2 Cell(int index) const { return glm::vec2(screen->Roads()[static_cast<size_t>(index)]->GetNode()->LocalPosition()); }
    // Adds only the root's own offset, without turn, scale or a parent's shift, so it holds while
    // the nodes above the root stand at the origin. The test that moves the board's root compares
    // local positions instead.
    glm::vec2 World(glm::vec2 local) const { return local + glm::vec2(screen->m_root->LocalPosition()); }
    glm::vec2 Screen2(glm::vec2 local) const { return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(glm::vec3(World(local), 0.0f))); }
};

TEST(TraceRoad1Screen, TheCarStartsAtOneEndTheFlagStandsAtTheOtherAndTheDriveAlongTheRouteAnswers) {
    std::set<int> startCells;
    for (int t = 0; t < 8; ++t) {
        SCOPED_TRACE(t);
        Screen s;
        s.Open(1, t % 5 + 1);
        const RoadPuzzle::JsonMap& map = s.screen->Map();
        // Start and goal packed into one number, start first: a route from cell 4 to cell 7 gives
        // 407 and the same road reversed 704, so the set tells them apart. This holds for cell
        // indices below 100.
        startCells.insert(map.orders.front() * 100 + map.orders.back());
        EXPECT_LT(glm::length(s.CarAt() - s.Cell(map.orders.front())), 0.01f);
        EXPECT_LT(glm::length(glm::vec2(s.screen->m_flag->LocalPosition()) - s.Cell(map.orders.back())), 0.01f);
        EXPECT_TRUE(s.screen->m_car->IsEnabled()) << "the car steers once the scene has played in";
        s.board.engine.Step(30);
        EXPECT_EQ(s.screen->m_car->CurrentDirection(), RoadPuzzle::RoadPuzzleUtils::GetDirectionType(map.width, map.orders[0], map.orders[1]))
            << "the idle car does not face the route's second cell";
        // Only rounds 0 and 1 are driven to the flag; the other six end after the start checks.
        if (t > 1) continue;
        // The automatic drive heads for each cell of the route in turn; the flag answers. The host
        // need not put the task at the world's origin.
        if (t == 1) s.board.root->SetLocalPosition({0.7f, 0.9f, 0.0f});
        // The drive is left running on its own while RunUntil steps the engine. The bound there
        // makes a car that gets stuck a failure instead of an endless test.
        s.screen->AutoDriveAsync().Forget();
        ASSERT_TRUE(s.board.engine.RunUntil([&] { return s.board.host.Rights() == 1; }, 200000)) << "the car never reached the flag";
        EXPECT_EQ(s.board.host.Misses(), 0);
        EXPECT_TRUE(s.board.host.blockedAtRightAnswer);
        EXPECT_TRUE(s.Car()->IsCleared);
        EXPECT_FALSE(s.screen->m_car->IsEnabled()) << "the car still steers after arriving";
        // Steering is already off here, so the last stretch, to within 0.05 of the flag, must come
        // from the pull of the flag and not from the drive.
        s.board.engine.Step(120);
        EXPECT_LT(glm::length(s.CarAt() - s.Cell(map.orders.back())), 0.05f) << "the car is not pulled onto the flag";
    }
    // Maps and directions vary: a reversed route starts at the former goal.
    EXPECT_GT(startCells.size(), 1u);
}

// Both random sources are set, so that a draw from either repeats. Call it before Open, because
// the route is drawn there; seeding afterwards would leave the route to chance.
void Seed(int seed) {
    Sorvel::EngineRandom::InitState(static_cast<uint32_t>(seed));
    Sorvel::EnumerableExtensionMethods::Random().SetSeed(seed);
}

TEST(TraceRoad1Screen, WallsAndRoadEdgesHoldTheCarAndATargetOffTheAreaIsClampedToItsEdge) {
    // Every cell off the road of each route that the seeds draw, each on a fresh screen: the car sent
    // there stays on the road. Where its way along the road passes the flag it answers there instead,
    // and the screen takes no more driving. Drawn until the straight road across the middle row has
    // been driven both ways: bare ground lies along its whole length on both sides.
    const std::vector<int> straight{4, 5, 6, 7}, straightBack{7, 6, 5, 4};
    std::set<std::vector<int>> routes;
    for (int seed = 1; seed <= 200 && !(routes.size() >= 4 && routes.count(straight) && routes.count(straightBack)); ++seed) {
        Screen first;
        Seed(seed);
        // This screen only tells which route the seed draws; its car is not sent anywhere. A route
        // that was tried before is skipped below.
        first.Open(1, 1);
        const RoadPuzzle::JsonMap map = first.screen->Map();
        if (!routes.insert(map.orders).second) continue;
        const std::set<int> route(map.orders.begin(), map.orders.end());
        for (int index = 0; index < map.Count(); ++index) {
            if (route.count(index)) continue;
            SCOPED_TRACE("seed " + std::to_string(seed) + ", cell " + std::to_string(index));
            Screen s;
            Seed(seed);
            s.Open(1, 1);
            // The second screen must draw the same route from the same seed, or the cell picked as
            // off the road might lie on it.
            ASSERT_EQ(s.screen->Map().orders, map.orders);
            s.Car()->SetLastTarget(s.World(s.Cell(index)));
            s.board.engine.Step(180);
            // A car that reached the flag has answered and must stand there. Any other must still
            // have its centre more than 0.9 from the bare cell's centre, half of the 1.8 tile side
            // used for the wall below.
            if (s.Car()->IsCleared)
                EXPECT_LT(glm::length(s.CarAt() - s.Cell(map.orders.back())), 0.05f) << "answered away from the flag";
            else
                EXPECT_GT(glm::length(s.CarAt() - s.Cell(index)), 0.9f) << "the car drove onto bare ground";
        }
    }
    // The seeds draw several maps, some driven from the former goal.
    EXPECT_GE(routes.size(), 4u);
    EXPECT_TRUE(routes.count(straight) && routes.count(straightBack)) << "the straight road was not drawn both ways";

    Screen s;
    Seed(1);
    s.Open(1, 1);
    const RoadPuzzle::JsonMap& map = s.screen->Map();
    // Past the map's left wall: the car stops inside the map.
    s.Car()->SetLastTarget(s.World({-30.0f, s.CarAt().y}));
    s.board.engine.Step(180);
    // The map is centred on x = 0 and its tiles are 1.8 wide, so with four columns the left wall
    // would be at -3.6 and the car's centre would have to stay right of -3.61.
    EXPECT_GT(s.CarAt().x, -0.5f * 1.8f * static_cast<float>(map.width) - 0.01f);

    struct Case {
        glm::vec2 target, clamped;
    };
    // The host's work area: centre (0, -0.9), 19.2 x 9; 0.75 kept from each edge.
    const Case cases[] = {{{-30, 0}, {-8.85f, 0}}, {{30, 10}, {8.85f, 2.85f}}, {{1, -20}, {1, -4.65f}}, {{2, 1}, {2, 1}}};
    // Each axis is clamped by itself. Across, half of 19.2 less 0.75 gives 8.85 either way. Up,
    // -0.9 + 4.5 - 0.75 = 2.85; down, -0.9 - 4.5 + 0.75 = -4.65. So {1, -20} keeps its x and only
    // y moves, and {2, 1}, already inside, comes back unchanged.
    for (const Case& c : cases) {
        const glm::vec2 got = s.Car()->ClampToArea(c.target);
        EXPECT_NEAR(got.x, c.clamped.x, 1e-4f) << c.target.x << "," << c.target.y;
        EXPECT_NEAR(got.y, c.clamped.y, 1e-4f) << c.target.x << "," << c.target.y;
    }
}

TEST(TraceRoad1Screen, AFingerLiftedHalfwayStillBringsTheCarToTheLastPointAndHeldItSwells) {
    Screen s;
    s.Open(1, 1);
    const RoadPuzzle::JsonMap& map = s.screen->Map();
    const glm::vec2 from = s.Cell(map.orders[0]), to = s.Cell(map.orders[1]);
    EXPECT_FLOAT_EQ(s.Car()->Swell(), 1.0f);
    Platform::UITestInput::Press(s.Screen2(from));
    s.board.engine.Step(2);
    EXPECT_TRUE(s.Car()->IsDown());
    float largest = 1.0f;
    // Six moves, one frame each, carry the finger a full tile, too quick for the car to keep up.
    // The swell is read on each frame and the largest kept, since a single reading could miss its
    // peak.
    for (int i = 1; i <= 6; ++i) {
        Platform::UITestInput::MoveTo(s.Screen2(from + (to - from) * (static_cast<float>(i) / 6.0f)));
        s.board.engine.Step(1);
        largest = std::max(largest, s.Car()->Swell());
    }
    Platform::UITestInput::Release(s.Screen2(to));
    s.board.engine.Step(1);
    EXPECT_FALSE(s.Car()->IsDown());
    // Lifted while the car still lags behind; it goes on to where the finger left.
    EXPECT_GT(glm::length(s.CarAt() - to), 0.05f);
    EXPECT_GT(largest, 1.05f) << "held, the car did not swell";
    // With no finger down, only the remembered last point can still draw the car on. The same
    // steps let the swell return to 1.
    s.board.engine.Step(120);
    EXPECT_LT(glm::length(s.CarAt() - to), 0.1f);
    EXPECT_NEAR(s.Car()->Swell(), 1.0f, 0.01f) << "released, the car did not settle back";
}

TEST(TraceRoad1Screen, TheChosenColourIsPreselectedInTheNextTaskAndTappingItAgainChangesNothing) {
    // Outlives the screens of both rounds: round 1 opens a new scene and can only know this colour
    // if the selection is kept outside the screen.
    CarColorType chosen = CarColorType::NONE;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Screen s;
        s.Open(1, round + 1);
        const auto& buttons = s.screen->CarButtons();
        ASSERT_EQ(buttons.size(), 4u);
        std::vector<CarColorType> colours;
        for (CarButton* b : buttons) colours.push_back(b->ColorType());
        EXPECT_EQ(colours, std::vector<CarColorType>(RoadPuzzle::CarColorTypeExtensionMethods::All.begin(),
                                                      RoadPuzzle::CarColorTypeExtensionMethods::All.end()));
        const auto shownMark = [&](CarButton* b) {
            for (auto* mark : b->GetNode()->GetComponentsInChildren<TweenCheckmark>(true))
                if (mark->GetNode()->ActiveInHierarchy()) return true;
            return false;
        };
        if (round == 1) {
            EXPECT_EQ(s.screen->m_car->CurrentCarColorType(), chosen) << "the colour chosen before is not kept";
        }
        // Compared with the current selection, not with a fixed colour, because the selection
        // belongs to the class and an earlier test may have changed it.
        for (CarButton* b : buttons) EXPECT_EQ(shownMark(b), b->ColorType() == TraceRoad1Controller::SelectedCarColorType());
        // Another colour than the one selected now.
        CarButton* other = buttons[TraceRoad1Controller::SelectedCarColorType() == CarColorType::PINK ? 1 : 2];
        s.board.Tap(other->GetNode());
        chosen = other->ColorType();
        EXPECT_EQ(TraceRoad1Controller::SelectedCarColorType(), chosen);
        EXPECT_EQ(s.screen->m_car->CurrentCarColorType(), chosen);
        // The selection and the car's colour are checked right after the tap, but the marks get 30
        // steps to settle before they are read.
        s.board.engine.Step(30);
        for (CarButton* b : buttons) EXPECT_EQ(shownMark(b), b == other);
        s.board.Tap(other->GetNode());
        s.board.engine.Step(30);
        EXPECT_TRUE(shownMark(other)) << "tapping the selected colour hid its mark";
        EXPECT_EQ(s.board.host.Misses(), 0);
    }
}

}  // namespace
}  // namespace MyProject
