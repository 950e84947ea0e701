// The picture-path maze on its shipped template: the shipped rows, rows refused at load, and the road
// of a stored grid showing the named picture while every other cell shows the other one.
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/ThinkingMazeMaster/Master/Generated/Scripts/Runtime/ThinkingMazeMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/3.Chie/AppleMaze/AppleMaze1Controller.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkAreaFit.h"
#include "Tests/Work/Host/HostScreenFixture.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Row = WorkAppleMaze1Master;

std::shared_ptr<const AppleMaze1Controller::Table> Rows(std::vector<Row> rows) {
    return std::make_shared<const AppleMaze1Controller::Table>(std::move(rows));
}
std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> Grids() { return WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern"); }

TEST(AppleMaze1, EveryShippedTaskHasAStoredGridAndPicturesAndTenMissionsOfFive) {
    KanaCoreBoard board;
    const auto rows = Row::LoadTableObject("Master/work_apple_maze_1");
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(AppleMaze1Controller::Validate(*rows, "work_apple_maze_1", *Grids()));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("apple_maze_1", rows->All());
}

TEST(AppleMaze1, ARowWithoutAGridOrAPictureIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    struct Case { Row bad; const char* message; };
    for (const Case& c : {Case{Row(4, 6, 2, "101", "102"), "the given task table task 4: no stored grid of 6 by 2"},
                          Case{Row(5, 3, 3, "nope", "102"), "the given task table task 5: no picture nope"},
                          Case{Row(6, 3, 3, "101", "nope"), "the given task table task 6: no picture nope"}}) {
        auto* work = board.Place<AppleMaze1Controller>("Work/AppleMaze1");
        try {
            work->SetMasterTables(Rows({Row(1, 3, 3, "101", "102"), c.bad}), Grids());
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The path cells of a stored 3 by 3 grid show the road picture, every other cell the other one; with
// the same picture twice every cell shows it and only the arrows tell the road.
TEST(AppleMaze1, TheRoadOfAStoredGridShowsTheNamedPicture) {
    KanaCoreBoard board;
    const auto grids = Grids();
    std::set<std::vector<bool>> roads;
    for (const WorkGridMaze1PatternMaster* grid : grids->GetPatternMasters(3, 3)) {
        std::vector<bool> road;
        for (int n : grid->Grid()) road.push_back(n > 0);
        roads.insert(road);
    }
    const TestSupport::ShippedWorkRow row("apple_maze_1_1");
    struct Case { const char* road; const char* other; };
    for (const Case& c : {Case{"101", "102"}, Case{"101", "101"}}) {
        SCOPED_TRACE(std::string(c.road) + " " + c.other);
        auto* work = board.Place<AppleMaze1Controller>("Work/AppleMaze1");
        work->SetMasterTables(Rows({Row(1, 3, 3, c.road, c.other)}), grids);
        board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
        std::vector<Platform::SpriteRenderer*> pictures;
        for (auto* cell : work->m_coreController->Parent()->GetComponentsInChildren<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell>())
            pictures.push_back(cell->GetNode()->Find("Picture")->GetComponent<Platform::SpriteRenderer>());
        ASSERT_EQ(pictures.size(), 9u);
        // The cells split by the picture they show: one side is a stored road.
        auto look = [](const Platform::SpriteRenderer* picture) {
            return std::tuple(picture->sprite()->texture(), picture->sprite()->rect().x, picture->sprite()->rect().y);
        };
        std::set<std::tuple<const Platform::Texture2D*, float, float>> shown;
        std::vector<bool> side, otherSide;
        for (auto* picture : pictures) {
            ASSERT_TRUE(picture->sprite());
            shown.insert(look(picture));
            side.push_back(look(picture) == look(pictures[0]));
            otherSide.push_back(!side.back());
        }
        if (std::string(c.road) == c.other) EXPECT_EQ(shown.size(), 1u);
        else EXPECT_TRUE(shown.size() == 2 && (roads.count(side) || roads.count(otherSide))) << "the road pictures do not lie on a stored path";
        const CommonSpriteMaster& road = *KanaCoreBoard::Picture(c.road);
        const WorkTitle named = row.Title({{"picture", road.Name(), road.VoiceFileName()}});
        EXPECT_EQ(board.host->title.text, named.text);
        EXPECT_EQ(board.host->title.voiceFileNames, named.voices);
        EXPECT_EQ(board.host->title.voiceFileNames.front(), road.VoiceFileName());
    }
}

// The maze takes the core's scale for its number of rows at every width: a 4 by 3 grid is drawn as
// large as a 3 by 3 one, a 4 by 4 smaller.
TEST(AppleMaze1, TheMazeIsScaledByItsRowCountAlone) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("apple_maze_1_1");
    auto scaleOf = [&](int column, int rowCount) {
        auto* work = board.Place<AppleMaze1Controller>("Work/AppleMaze1");
        work->SetMasterTables(Rows({Row(1, column, rowCount, "101", "102")}), Grids());
        board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
        return work->m_coreController->Maze()->GetNode()->LocalScale().x;
    };
    const float threeByThree = scaleOf(3, 3);
    EXPECT_EQ(scaleOf(4, 3), threeByThree);
    EXPECT_LT(scaleOf(4, 4), threeByThree);
}

// The fourth mission's 4 by 3 mazes, drawn at the core's scale for three rows, stand inside the work
// area in a wide and in a tall window.
class AppleMazeScreen : public TestSupport::HostScreen {};

TEST_F(AppleMazeScreen, AFourByThreeMazeStandsInsideTheWorkArea) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{420, 800}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        player.reset();
        window.reset();
        window = DialogTest::HeadlessWindow(width, height);
        player = std::make_unique<WorkPlayerSupport::WorkPlayer>(TestWork::AllContents());
        player->PlayAs({Platform::PointerDevice::Mouse, width, height});
        ASSERT_TRUE(player->Open(WorkId("apple_maze_1"), MissionNumber(4))) << player->Failure();
        player->Step(90);
        Shoot("AppleMaze1_4x3_" + std::to_string(width) + "x" + std::to_string(height));
        TestSupport::ExpectInsideWorkArea(player->TaskRoot(), "apple_maze_1");
    }
}

}  // namespace
}  // namespace MyProject
