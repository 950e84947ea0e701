// The shipped car-turn rows: every pattern of every task names a map the template lists, every map can
// be driven from its start to its goal, its turns fit the three buttons, and each look has a picture
// for every piece. Rows that break one of these are refused naming the task and the pattern.
#include <set>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingMazeMaster/Master/Generated/Scripts/Runtime/ThinkingMazeMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CarTurn/CarTurn1Controller.h"

namespace MyProject {
namespace {

using Controller = CarTurn1Controller;

// A map file of the route that starts at the top-left cell and takes the moves ('R', 'L', 'U', 'D'),
// its pieces joining each step and its ends running straight on.
std::string MapText(int width, int height, const std::string& moves) {
    std::vector<glm::ivec2> route{{0, 0}};
    for (char m : moves) route.push_back(route.back() + (m == 'R' ? glm::ivec2(1, 0) : m == 'L' ? glm::ivec2(-1, 0) : m == 'U' ? glm::ivec2(0, -1) : glm::ivec2(0, 1)));
    std::vector<int> pieces(static_cast<size_t>(width * height), 0);
    for (size_t i = 0; i < route.size(); ++i) {
        const glm::ivec2 a = i > 0 ? route[i - 1] - route[i] : route[i] - route[i + 1];
        const glm::ivec2 b = i + 1 < route.size() ? route[i + 1] - route[i] : route[i] - route[i - 1];
        for (int road = 1; road <= 6; ++road) {
            const auto sides = RoadPuzzle::Openings(static_cast<RoadType>(road));
            if ((sides[0] == a && sides[1] == b) || (sides[0] == b && sides[1] == a)) pieces[static_cast<size_t>(route[i].x + route[i].y * width)] = road;
        }
    }
    std::string cells, orders;
    for (int i = 0; i < width * height; ++i) {
        const int marker = i == 0 ? 7 : i == route.back().x + route.back().y * width ? 8 : 0;
        cells += (i ? "," : "") + std::string(R"({"a":)") + std::to_string(i) + R"(,"b":)" + std::to_string(pieces[static_cast<size_t>(i)]) +
                 R"(,"c":)" + std::to_string(marker) + "}";
    }
    for (size_t i = 0; i < route.size(); ++i) orders += (i ? "," : "") + std::to_string(route[i].x + route[i].y * width);
    return R"({"a":)" + std::to_string(width) + R"(,"b":)" + std::to_string(height) + R"(,"c":[)" + cells + R"(],"d":[)" + orders + "]}";
}

void AddMap(TextAssetsSetting& maps, const std::string& name, const std::string& text) {
    maps.m_settings.emplace_back();
    maps.m_settings.back().Set("TextAsset/road_puzzle_map/" + name, Platform::TextAsset::FromText(name, text));
}

struct CarTurnContent : ::testing::Test {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    Controller* shipped = nullptr;
    TestSupport::ShippedWorkRow row{"car_turn_1_1"};

    std::string Table(const char* name) const { return row.Row().TablePath(name); }

    void SetUp() override {
        const auto asset = Platform::Resources::Load<Platform::TemplateAsset>(row.Row().Kind().templatePath);
        ASSERT_NE(asset, nullptr);
        shipped = Platform::Instantiate(*asset, Platform::Node::Create("Owner"))->GetComponent<Controller>();
        ASSERT_NE(shipped, nullptr);
    }
};

TEST_F(CarTurnContent, EveryShippedTaskDrawsDrivableMapsWithTurnsTheButtonsCanOffer) {
    const auto tasks = WorkTaskPatternMaster::LoadTableObject(Table("tasks"));
    const auto patterns = WorkCarTurn1PatternMaster::LoadTableObject(Table("patterns"));
    const auto sprites = WorkRoadPuzzleSpriteMaster::LoadTableObject(Table("sprites"));
    ASSERT_FALSE(tasks->All().empty());
    EXPECT_NO_THROW(Controller::Validate(*tasks, Table("tasks"), *patterns, shipped->m_textAssetsSetting, *sprites));
    // Ten missions of five tasks: ids 1 to 50.
    for (int taskId = 1; taskId <= 50; ++taskId)
        EXPECT_NE(IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks->All(), taskId), nullptr) << "task " << taskId;

    // Every map file is listed and read, and the answers vary over the shipped patterns.
    std::set<int> answers;
    for (const WorkCarTurn1PatternMaster& pattern : *patterns) {
        const Platform::TextAsset* file = shipped->m_textAssetsSetting.GetByPatternId(pattern.FileNumber());
        ASSERT_NE(file, nullptr) << "pattern " << pattern.PatternId();
        RoadPuzzle::JsonMap map = RoadPuzzle::JsonMap::Parse(file->text(), file->Name());
        map.ApplyDecoration(pattern.IsReverse());
        answers.insert(static_cast<int>(
            (pattern.IsRight() ? Controller::GetRightTurnOrders(map.orders, map.width) : Controller::GetLeftTurnOrders(map.orders, map.width)).size()));
    }
    EXPECT_GE(answers.size(), 4u) << "the turn counts differ from task to task";
}

TEST_F(CarTurnContent, RowsThatCannotBePlayedAreRefusedNamingTaskAndPattern) {
    const auto sprites = WorkRoadPuzzleSpriteMaster::LoadTableObject(Table("sprites"));
    TextAssetsSetting maps = shipped->m_textAssetsSetting;
    // A map whose goal is cut off from the road, and a spiral that turns right ten times.
    AddMap(maps, "099", R"({"a":3,"b":1,"c":[{"a":0,"b":1,"c":7},{"a":1,"b":1,"c":0},{"a":2,"b":2,"c":8}],"d":[0,1,2]})");
    AddMap(maps, "098", MapText(6, 6, "RRRRRDDDDDLLLLLUUUURRRRDDDLLLUURRDL"));
    struct Case {
        WorkCarTurn1PatternMaster pattern;
        const char* why;
    };
    const std::vector<Case> cases{{WorkCarTurn1PatternMaster(2, 42, false, true), "no road map file 42"},
                                  {WorkCarTurn1PatternMaster(2, 99, false, true), "do not join"},
                                  {WorkCarTurn1PatternMaster(2, 98, false, true), "10 turns"}};
    for (const Case& c : cases) {
        const Controller::PatternTable patterns({WorkCarTurn1PatternMaster(1, 1, false, true), c.pattern});
        const Controller::TaskTable tasks({WorkTaskPatternMaster(1, {1}), WorkTaskPatternMaster(7, {1, 2})});
        try {
            Controller::Validate(tasks, "car rows", patterns, maps, *sprites);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("car rows task 7, pattern 2"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    const Controller::TaskTable missing({WorkTaskPatternMaster(3, {5000})});
    EXPECT_THROW(Controller::Validate(missing, "car rows", *WorkCarTurn1PatternMaster::LoadTableObject(Table("patterns")), maps, *sprites),
                 Platform::InvalidOperationException);
    // A look without a picture for a piece the map holds.
    const Controller::SpriteTable bare({WorkRoadPuzzleSpriteMaster(1, RoadType::NONE, "ground", 0)});
    const Controller::PatternTable one({WorkCarTurn1PatternMaster(1, 1, false, true)});
    EXPECT_THROW(Controller::Validate(Controller::TaskTable({WorkTaskPatternMaster(1, {1})}), "car rows", one, maps, bare),
                 Platform::InvalidOperationException);
}

}  // namespace
}  // namespace MyProject
