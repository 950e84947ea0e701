// The look-alike picture maze: the title names the road's picture, the other cells show its look-alike;
// the rows are checked, and one task is looked at on screen (written to $MYPROJECT_WORK_SHOTS).
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/SimilarSpriteMaze1/SimilarSpriteMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = SimilarSpriteMaze1Controller;
using Task = WorkSimilarSpriteMaze1Master;

TEST(SimilarSpriteMaze1, ARowWhosePairCannotBeFoundOrToldApartIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const WorkGridMaze1PatternMasterTableObject grids = FrameTestRows::Grids();
    struct Case { Task bad; const char* why; };
    for (const Case& c : {Case{Task(9, 3, 3, "とら", "とら"), "the same name twice"}, Case{Task(9, 3, 3, "とら", "no-such-name"), "no catalogue picture named no-such-name"},
                          Case{Task(9, 4, 4, "とら", "らいおん"), "no stored grid of 4 by 4"}}) {
        const Controller::Table table({Task(1, 3, 3, "とら", "らいおん"), c.bad});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", grids); }, "rows task 9: ", c.why);
    }
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, "とら", "らいおん")}), "rows", grids));
}

TEST(SimilarSpriteMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_similar_sprite_maze_1");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_similar_sprite_maze_1", *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("similar_sprite_maze_1", rows->All());
    // The title speaks the name: every picture needs its own voice.
    for (const Task& row : *rows)
        for (const std::string& name : {row.CommonSpriteName1(), row.CommonSpriteName2()})
            EXPECT_FALSE(Controller::FindByName(name)->VoiceFileName().empty()) << "task " << row.TaskId() << " " << name;
}

// The title says the road's picture by its own voice, then the header voice the picture-path maze says too.
TEST(SimilarSpriteMaze1Content, TheTitleSpeaksThePicturesNameThenTheMazesHeader) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const TestSupport::ShippedWorkRow row("similar_sprite_maze_1_1");
    const WorkTitle title = row.Title({{"picture", "とら", "tora.ogg"}});
    EXPECT_EQ(title.text, "<style=em>とら</style>を  なぞって  <style=em>ゴール</style>まで  すすもう");
    EXPECT_EQ(title.voices, (std::vector<std::string>{"tora.ogg", "work_header_2/522_work_header_2.ogg"}));
}

TEST(SimilarSpriteMaze1Screen, TheTitleNamesTheRoadsPictureAndEveryOtherCellShowsTheOther) {
    FrameTestRows::FrameTaskShot shot;
    Platform::Node* task = shot.Open("similar_sprite_maze_1", 1, "similar_sprite_maze.png");
    ASSERT_NE(task, nullptr);
    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    const auto cells = task->GetComponentsInChildren<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell>();
    ASSERT_EQ(cells.size(), roadCells.size());
    std::set<const Platform::Sprite*> road, other;
    for (size_t i = 0; i < cells.size(); ++i)
        (!roadCells[i] ? other : road).insert(cells[i]->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>()->sprite().get());
    ASSERT_EQ(road.size(), 1u);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(*road.begin(), *other.begin());
    // The road's picture is the one the title names (the first of mission 1's pair or the second).
    // The title names it by the catalogue's hiragana name, a loanword too (the lion).
    const std::string title = WorkPlayerSupport::HeaderTitleText();
    const std::string shown = WorkPlayerSupport::ShownText(WorkPlayerSupport::EmphasisedText(title));
    const CommonSpriteMaster* named = nullptr;
    for (const char* name : {"とら", "らいおん"})
        if (const CommonSpriteMaster* picture = Controller::FindByName(name); picture && shown == picture->Name()) named = picture;
    ASSERT_NE(named, nullptr) << title;
    EXPECT_EQ(WorkPlayerSupport::ShownText(title), named->Name() + "を  なぞって  ゴールまで  すすもう");
    EXPECT_NE(named->SpritePath().find((*road.begin())->Name()), std::string::npos) << named->SpritePath() << " on the road: " << (*road.begin())->Name();
}

}  // namespace
}  // namespace MyProject
