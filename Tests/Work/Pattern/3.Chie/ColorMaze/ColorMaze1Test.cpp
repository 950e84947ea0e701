// The colour maze on its shipped template: the shipped rows, rows refused at load, and the way of a
// stored grid showing different things of the named colour while every other cell shows another colour.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/ThinkingColorStudyMaster/Master/Generated/Scripts/Runtime/WorkColorMaze1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/Color/SelectColorFinders.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Pattern/3.Chie/ColorMaze/Scripts/ColorMaze1/ColorMaze1Controller.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using ColorMaze::ColorMaze1::ColorMaze1Controller;
using Row = WorkColorMaze1Master;
using Color = CommonSpriteColorType;

std::shared_ptr<const ColorMaze1Controller::Table> Rows(std::vector<Row> rows) {
    return std::make_shared<const ColorMaze1Controller::Table>(std::move(rows));
}
std::shared_ptr<const WorkGridMaze1PatternMasterTableObject> Grids() { return WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern"); }

TEST(ColorMaze1, EveryShippedTaskCanBeDrawnAndTheWorkHasTenMissionsOfFive) {
    KanaCoreBoard board;
    const auto rows = Row::LoadTableObject("Master/work_color_maze_1");
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(ColorMaze1Controller::Validate(*rows, "work_color_maze_1", *Grids()));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("color_maze_1", rows->All());
}

// A row a task could not fill is refused before the first task, never met half way through a draw.
TEST(ColorMaze1, ARowATaskCouldNotFillIsRefusedNamingItsTask) {
    KanaCoreBoard board;
    struct Case { Row bad; const char* message; };
    const std::vector<Color> basic{Color::RED, Color::BLUE, Color::YELLOW};
    for (const Case& c : {
             Case{Row(4, 3, 3, {}, basic), "the given task table task 4: no colour for the way"},
             Case{Row(5, 3, 3, {Color::RED}, {static_cast<Color>(99)}), "the given task table task 5: colour 99 is not in the colour table"},
             Case{Row(6, 6, 2, {Color::RED}, basic), "the given task table task 6: no stored grid of 6 by 2"},
             // Every stored 5 by 5 way is longer than the six pictures a colour has.
             Case{Row(7, 5, 5, {Color::BLUE}, basic),
                  "the given task table task 7: colour 3 has 6 pictures, too few for the way of every stored grid of 5 by 5"},
             // Orange is red's look-alike, so a red way leaves no other colour at all.
             Case{Row(8, 3, 3, {Color::BLUE, Color::RED}, {Color::RED, Color::ORANGE}),
                  "the given task table task 8: with the way colour 1 the other colours have 0 pictures for 5 cells off the way"},
         }) {
        SCOPED_TRACE(c.message);
        auto* work = board.Place<ColorMaze1Controller>("Work/ColorMaze1");
        try {
            work->SetMasterTables(Rows({Row(1, 3, 3, {Color::RED}, basic), c.bad}), Grids());
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The cells that show the title's colour lie on the way of a stored grid and are all different; no
// picture shows twice, and neither the way's colour nor its look-alike shows off the way, although the
// row lists both as other colours.
TEST(ColorMaze1, TheWayShowsDifferentThingsOfTheNamedColourAndNothingElseDoes) {
    KanaCoreBoard board;
    const auto grids = Grids();
    const Row row(1, 3, 3, {Color::RED}, {Color::RED, Color::ORANGE, Color::BLUE, Color::GREEN});
    std::set<std::vector<bool>> ways;
    for (const WorkGridMaze1PatternMaster* grid : ColorMaze1Controller::GridsFor(*grids, row, Color::RED)) {
        std::vector<bool> way;
        for (int n : grid->Grid()) way.push_back(n > 0);
        ways.insert(way);
    }
    ASSERT_FALSE(ways.empty());
    const CommonSpriteColorMaster& red = *CommonSpriteColorMasterTable::FindByColorType(Color::RED);
    const TestSupport::ShippedWorkRow shipped("color_maze_1_1");
    // The colour's name is written in its colour and spoken with its own voice.
    const WorkTitle asked = shipped.Title({{"color", ColorTagExtensionMethods::WithColorTag(red.Name(), red.StrongColor()), red.VoiceFileName()}});
    for (int task = 0; task < 4; ++task) {
        SCOPED_TRACE(task);
        auto* work = board.Place<ColorMaze1Controller>("Work/ColorMaze1");
        work->SetMasterTables(Rows({row}), grids);
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
        std::vector<bool> way;
        std::set<const ColorSpriteMaster*> shown;
        int cells = 0;
        for (auto* cell : work->m_coreController->Parent()->GetComponentsInChildren<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell>()) {
            const ColorSpriteMaster* picture = SelectColorFinders::ColorPictureOf(cell->GetNode()->Find("Picture"));
            ASSERT_NE(picture, nullptr) << "cell " << cells << " shows no colour picture";
            ++cells;
            EXPECT_TRUE(shown.insert(picture).second) << picture->SpriteFileName() << " shows twice";
            EXPECT_NE(picture->ColorType(), Color::ORANGE) << "the look-alike shows";
            way.push_back(picture->ColorType() == Color::RED);
        }
        EXPECT_EQ(cells, 9);
        EXPECT_TRUE(ways.count(way)) << "the red pictures do not lie on the way of a stored grid";
        EXPECT_EQ(board.host->title.text, asked.text);
        EXPECT_EQ(board.host->title.voiceFileNames, asked.voices);
        EXPECT_EQ(board.host->title.voiceFileNames.front(), red.VoiceFileName());
    }
}

// The way's colour comes from the run-wide colour picker: no colour twice before each was asked. The
// maze core frames the board in colours of that picker too, so these are colours its list lacks.
TEST(ColorMaze1, EveryCandidateColourIsAskedBeforeAnyComesAgain) {
    KanaCoreBoard board;
    const auto grids = Grids();
    const std::vector<Color> candidates{Color::BLACK, Color::BROWN, Color::GRAY};
    const TestSupport::ShippedWorkRow shipped("color_maze_1_1");
    std::set<std::string> titles;
    for (size_t task = 0; task < candidates.size(); ++task) {
        auto* work = board.Place<ColorMaze1Controller>("Work/ColorMaze1");
        work->SetMasterTables(Rows({Row(1, 3, 2, candidates, {Color::GREEN, Color::PINK})}), grids);
        board.Await(work->SetupAsync(shipped.Attach(board.SetupData(1))));
        titles.insert(board.host->title.text);
    }
    EXPECT_EQ(titles.size(), candidates.size());
}

}  // namespace
}  // namespace MyProject
