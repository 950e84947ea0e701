// The sub-category maze: the road shows different pictures of the named sub-category, no other cell one
// of it; the title wraps a long name; the rows are checked, and one task is looked at on screen
// (written to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/PictureChoiceGridMaze/ChoiceMazeShots.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/3.Chie/PictureChoiceGridMaze/Scripts/SubCategoryMaze1/SubCategoryMaze1Controller.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Controller = SubCategoryMaze1Controller;
using Group = CommonSpriteSubCategoryMaster;
using Task = WorkTaskMazeMaster;

// Four checks work on the controller's static functions (PoolsOf, Title, Validate), and the task
// check places the whole maze on a board and reads its cells back. MakeGroup builds groups in
// memory whose wrong-group ids a test can choose freely, while the shipped groups are loaded from
// their master table. IsOf is the tests' own reading of membership, so the controller's pools are
// compared with the catalogue and not with themselves. Tests that read the catalogue create the
// KanaCoreBoard first. In the task check, setup has to be awaited before the title or a cell is
// read.
Group MakeGroup(int id, const std::string& name, std::vector<int> incorrect) {
    return Group(id, name, "", "", "", "", "", "voice/" + std::to_string(id) + ".ogg", "", std::move(incorrect), {});
}

// A picture can belong to several sub-categories, so the whole id list is searched; a picture
// listed under 1 and 4 counts as of 1 and also as of 4.
bool IsOf(const CommonSpriteMaster& picture, int group) {
    return std::find(picture.SpriteSubCategoryIds().begin(), picture.SpriteSubCategoryIds().end(), group) != picture.SpriteSubCategoryIds().end();
}

// The shipped groups whose pictures lie in another group too: listing that group as wrong must not
// put those pictures beside the road.
TEST(SubCategoryMaze1, NoPictureOfTheNamedSubCategoryLiesBesideTheRoadEvenWhenItIsInAWrongOne) {
    KanaCoreBoard board;
    // Both orders are collected: a picture in groups 1 and 4 gives (1, 4) and (4, 1), so each of
    // the two is tried as the named group. The same pair comes up again for another such picture,
    // which merely repeats the check.
    std::vector<std::pair<int, int>> shared;  // (group, another group of one of its pictures)
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
        for (int a : picture.SpriteSubCategoryIds())
            for (int b : picture.SpriteSubCategoryIds())
                if (a != b) shared.emplace_back(a, b);
    // And a group listed as wrong for itself.
    shared.emplace_back(1, 1);
    // The pair (1, 1) added above also keeps this loop from running zero times should no picture
    // lie in two groups.
    for (const auto& [group, other] : shared) {
        SCOPED_TRACE(std::to_string(group) + " against " + std::to_string(other));
        // The second wrong id makes sure that at least one listed group differs from the named
        // one: it is 1, or 6 when the named group is 1 itself. The pair (1, 1) therefore becomes
        // group 1 with the wrong list {1, 6}.
        const auto pools = Controller::PoolsOf(MakeGroup(group, "x", {other, group == 1 ? 6 : 1}));
        // An empty road pool would let the loop below pass without checking a single picture, so
        // it stops the test here.
        ASSERT_FALSE(pools.road.empty());
        for (const CommonSpriteMaster* picture : pools.road) EXPECT_TRUE(IsOf(*picture, group)) << picture->Name();
        for (const CommonSpriteMaster* picture : pools.offRoad) EXPECT_FALSE(IsOf(*picture, group)) << picture->Name();
    }
}

TEST(SubCategoryMaze1, ALongNameWrapsTheTitleBeforeTheGoal) {
    const TestSupport::ShippedWorkRow row("sub_category_maze_1_1");
    struct Case { const char* name; bool wraps; };
    // The cases fix the limit between seven and eight characters: seven kana stay on one line and
    // eight wrap. The name with seven kana and one space wraps too, so a limit that left the space
    // out of account would fail here.
    for (const Case& c : {Case{"とり", false}, Case{"あいうえおかき", false}, Case{"あいうえおかきく", true}, Case{"うみの いきもの", true},
                          Case{"いえの なかの もの", true}}) {
        SCOPED_TRACE(c.name);
        const Group group = MakeGroup(1, c.name, {});
        const WorkTitle title = Controller::Title(row.Row(), group);
        // The expected text is the row's own "long" or "short" title filled with the same name, so
        // rewording the shipped title does not break this test; what is checked is which of the
        // two the controller takes.
        EXPECT_EQ(title.text, row.Title({{"category", c.name, group.VoiceFileName()}}, c.wraps ? "long" : "short").text);
        EXPECT_EQ(title.text.find(std::string("<style=em>") + c.name + "</style>"), 0u);
        // The line break must be there exactly when the name is long. As the name has just been
        // found at position 0, the break cannot come before it.
        EXPECT_EQ(title.text.find('\n') != std::string::npos, c.wraps);
        EXPECT_EQ(title.voices.front(), group.VoiceFileName());
    }
}

TEST(SubCategoryMaze1, ARowWhoseCellsCouldNotAllGetAPictureIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    // The number of animals is counted from the catalogue, so the too-long road below stays one
    // cell too long when pictures are added.
    int animals = 0;
    for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All()) animals += IsOf(picture, 1);
    // A single row in which all cells are road, numbered 1, 2, 3 and so on. With 3 animals it
    // would be 4 by 1 with the steps {1, 2, 3, 4}: four road cells for three pictures, and no cell
    // beside the road.
    std::vector<int> straight(static_cast<size_t>(animals + 1));
    for (size_t i = 0; i < straight.size(); ++i) straight[i] = static_cast<int>(i) + 1;
    const WorkGridMaze1PatternMasterTableObject grids =
        FrameTestRows::Grids({FrameTestRows::Bend(), WorkGridMaze1PatternMaster(2, animals + 1, 1, 0, animals, straight)});
    // 1: animals against food; 2: animals against nothing; 3: no such group's pictures beside the road.
    const Controller::PatternTable groups({MakeGroup(1, "どうぶつ", {6}), MakeGroup(2, "x", {}), MakeGroup(3, "y", {999})});
    struct Case { Task bad; std::string why; };
    // On 3 by 3 the bent road takes 4 of the 9 cells, which leaves the 5 named in the first
    // message. The cases {1, 3} and {1, 4} start with a group that is fine, so the check has to go
    // on to the later ids of a task.
    for (const Case& c : {Case{Task(9, 3, 3, {2}), "sub-category 2: 0 wrong pictures for 5 cells beside the road"},
                          Case{Task(9, 3, 3, {1, 3}), "sub-category 3: 0 wrong pictures"},
                          Case{Task(9, animals + 1, 1, {1}),
                               "sub-category 1: " + std::to_string(animals) + " right pictures for a road of " + std::to_string(animals + 1)},
                          Case{Task(9, 3, 3, {1, 4}), "no pattern row for id 4"}, Case{Task(9, 3, 3, {}), "no pattern id"}}) {
        // A good task stands before the bad one, so the refusal must get past task 1 and name task
        // 9.
        const Controller::Table table({Task(1, 3, 3, {1}), c.bad});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "rows", groups, grids); }, "rows task 9: ", c.why);
    }
    // The good task alone is accepted with the same groups and grids, so the refusals above come
    // from the bad row. Groups 2 and 3 are still in the table: a group that no task uses does not
    // cause a refusal.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1})}), "rows", groups, grids));
}

TEST(SubCategoryMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    KanaCoreBoard board;
    const auto rows = Task::LoadTableObject("Master/work_sub_category_maze_1");
    const auto groups = Group::LoadTableObject("Master/common_sprite_sub_category");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_sub_category_maze_1", *groups, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sub_category_maze_1", rows->All());
    // Every picture a cell can show says its name when reached.
    for (const Group& group : *groups) {
        // This goes through all groups of the table, whether or not a task names them, and through
        // both pools, since a picture beside the road can be reached as well.
        const auto pools = Controller::PoolsOf(group);
        for (const auto* list : {&pools.road, &pools.offRoad})
            for (const CommonSpriteMaster* picture : *list) EXPECT_FALSE(picture->VoiceFileName().empty()) << picture->Name();
    }
}

// Shipped tasks of the smallest and the largest grids: the road different pictures of the named
// group, every other cell none of it; the title and its voices name the group; no override of the
// maze's scale.
TEST(SubCategoryMaze1, TheRoadShowsDifferentPicturesOfTheNamedSubCategoryAndNoOtherCellDoes) {
    KanaCoreBoard board;
    // One mission row serves all four tasks. It supplies the title wording, so the expected titles
    // below must be built from this same row.
    const TestSupport::ShippedWorkRow row("sub_category_maze_1_1");
    const auto groups = Group::LoadTableObject("Master/common_sprite_sub_category");
    for (int taskId : {1, 2, 46, 47}) {
        SCOPED_TRACE("task " + std::to_string(taskId));
        auto* work = board.Place<Controller>("Work/Common/PictureMaze/SubCategoryMaze1");
        ASSERT_NE(work, nullptr);
        // The title and the cell sprites are read right after this, so the setup must have
        // finished.
        board.Await(work->SetupAsync(row.Attach(board.SetupData(taskId))));
        const Group* named = nullptr;
        // The group is recognised by its title: the title of each group is built from the same row
        // and compared with the one the host received. Should two groups give the same text, the
        // later one is taken.
        for (const Group& group : *groups)
            if (board.host->title.text == Controller::Title(row.Row(), group).text) named = &group;
        ASSERT_NE(named, nullptr) << board.host->title.text;
        EXPECT_EQ(board.host->title.voiceFileNames, Controller::Title(row.Row(), *named).voices);

        const std::vector<bool> road = FrameTestRows::RoadCells(work->GetNode());
        const auto cells = work->GetNode()->GetComponentsInChildren<SubCategoryMaze1::MazeCell>();
        // Cells and road flags are matched by index, so a difference in length must stop the test
        // before road[i] is read.
        ASSERT_EQ(cells.size(), road.size());
        std::set<const Platform::Sprite*> roadSprites;
        int roadCount = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const Platform::Sprite* sprite = cells[i]->m_spriteRenderer->sprite().get();
            ASSERT_NE(sprite, nullptr) << "cell " << i;
            const CommonSpriteMaster* shown = nullptr;
            // A sprite carries a bare name and the catalogue a path, so the extension is cut off
            // and the end compared: a path like "a/b/tora.png" becomes "a/b/tora", which ends with
            // "tora".
            for (const CommonSpriteMaster& picture : CommonSpriteMasterTable::All())
                if (picture.SpritePath().substr(0, picture.SpritePath().rfind('.')).ends_with(sprite->Name())) shown = &picture;
            ASSERT_NE(shown, nullptr) << sprite->Name();
            // The comparison works both ways: a road cell with a foreign picture fails, and so
            // does a cell beside the road that shows one of the group.
            EXPECT_EQ(IsOf(*shown, named->PatternId()), road[i]) << "cell " << i << " " << shown->Name();
            if (road[i]) {
                roadSprites.insert(sprite);
                ++roadCount;
            }
        }
        // The set drops repeats, so a road of 4 cells with one picture shown twice gives 3 sprites
        // against a count of 4.
        EXPECT_EQ(static_cast<int>(roadSprites.size()), roadCount) << "a picture twice on the road";
        // The two values are the scales that the line-drawing maze's test expects for 3 by 2 and 4
        // by 3. Both are exact in binary (35/32 and 29/32), so a plain comparison is enough.
        const float scale = work->m_coreController->Maze()->GetNode()->LocalScale().x;
        EXPECT_NE(scale, 1.09375f);
        EXPECT_NE(scale, 0.90625f);
    }
}

TEST(SubCategoryMaze1Screen, TheFirstAndTheLastMissionFillEveryCell) {
    // The lambda tells the shared check which renderer of a cell holds its picture; this cell has
    // it in m_spriteRenderer.
    ChoiceMazeShots::ExpectEveryCellShowsAPicture<SubCategoryMaze1::MazeCell>("sub_category_maze_1", "sub_category_maze",
                                                          [](const SubCategoryMaze1::MazeCell& cell) { return cell.m_spriteRenderer.Get(); });
}

}  // namespace
}  // namespace MyProject
