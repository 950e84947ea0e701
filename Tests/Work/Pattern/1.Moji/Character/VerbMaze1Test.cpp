// The action-word maze: the checks of its rows before the first task, the things that may stand off the
// road, the override scale, the shipped rows, and tasks on screen (written to $MYPROJECT_WORK_SHOTS).
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/1.Moji/Character/WordMazeBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/1.Moji/Character/VerbMaze/VerbMaze1/VerbMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = VerbMaze1Controller;
using Task = WorkTaskMazeMaster;

// A bent road of four cells through a 3 by 3 grid.
WorkGridMaze1PatternMaster Bend() { return WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4}); }

// Wraps rows the way a loaded grid table is held, so that Validate can be given a set with known
// sizes and road lengths instead of the shipped one.
std::shared_ptr<WorkGridMaze1PatternMasterTableObject> Grids(std::vector<WorkGridMaze1PatternMaster> rows) {
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(rows)));
}

// Counts characters, not bytes. A name of three kana takes nine bytes in UTF-8, so size() on the
// string would put it outside the 2 to 6 range used below.
int NameLength(const CommonSpriteMaster& p) { return static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(p.Name()).size()); }

TEST(VerbMaze1, OnlyThreeByTwoTakesTheOverrideScale) {
    // This controller is built without a template, so the 1.25 comes from the class itself. The
    // board test further down reads m_overrideScale from a placed work instead.
    const Controller controller;
    struct Case { int column, row; std::optional<float> scale; };
    // 2 by 3 has the same six cells as 3 by 2 and still gets no override, so the rule must look at
    // columns and rows separately and not at the number of cells.
    for (const Case& c : {Case{3, 2, 1.25f}, Case{3, 3, std::nullopt}, Case{4, 3, std::nullopt}, Case{2, 3, std::nullopt}})
        EXPECT_EQ(controller.ScaleFor(Task(1, c.column, c.row, {1})), c.scale) << c.column << " by " << c.row;
}

TEST(VerbMaze1, ThingsBelongToACategoryAndHaveShortNames) {
    // Declared before the engine, so it is also destroyed after it.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const Controller::Pictures& all = CommonSpriteMasterTable::DistinctAll();
    const Controller::Pictures kept = Controller::ThingCandidates(all);
    ASSERT_FALSE(kept.empty());
    // Compares pointers: the candidates are expected to be the very entries of DistinctAll, not
    // copies of them.
    const std::set<const CommonSpriteMaster*> keptSet(kept.begin(), kept.end());
    int left = 0;
    for (const CommonSpriteMaster* p : all) {
        // States the rule a second time, apart from the controller: a picture with a category and
        // a name of 2 to 6 characters. Names of 1 or 7 characters fall out. The comparison below
        // works both ways, so a picture wrongly kept fails like one wrongly dropped.
        const bool fits = !p->IsIndependent() && NameLength(*p) >= 2 && NameLength(*p) <= 6;
        EXPECT_EQ(keptSet.count(p) == 1, fits) << p->CommonSpriteId() << " " << p->Name();
        left += !fits;
    }
    EXPECT_GT(left, 0) << "the catalogue has pictures the rule leaves out";
}

TEST(VerbMaze1, ARowThatCannotBuildATaskIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = Grids({Bend()});
    const Controller::Pictures things = Controller::ThingCandidates(CommonSpriteMasterTable::DistinctAll());
    // One thing fewer than the 9 cells of the 3 by 3 grid. The check counts all cells, although
    // four of them are road and show action words.
    const Controller::Pictures fewThings(things.begin(), things.begin() + 8);
    struct Case { Task bad; const Controller::Pictures* things; const char* why; };
    // Each row breaks one rule against the single stored grid, which is 3 by 3 with a road of 4.
    // For example, {1, 2, 3, 3} has four ids but three different words, one short of the road, and
    // 999 is an id without a word.
    for (const Case& c : {Case{Task(9, 4, 3, {1, 2, 3, 4}), &things, "no stored grid of 4 by 3"}, Case{Task(9, 3, 3, {}), &things, "no action word"},
                          Case{Task(9, 3, 3, {1, 2, 3, 999}), &things, "no action word for id 999"},
                          Case{Task(9, 3, 3, {1, 2, 3, 3}), &things, "3 different action words for a road of 4"},
                          Case{Task(9, 3, 3, {1, 2, 3, 4}), &fewThings, "8 things for 9 cells"}}) {
        try {
            Controller::Validate(Controller::Table({c.bad}), "verb rows", *grids, *c.things);
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The table name with the task id and the reason are searched for separately, so the
            // wording around them may change without breaking the test.
            EXPECT_NE(message.find("verb rows task 9: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // A table with no rows is refused as well. There is no task to name in that case, so just the
    // exception type is checked.
    EXPECT_THROW(Controller::Validate(Controller::Table(std::vector<Task>{}), "verb rows", *grids, things), Platform::InvalidOperationException);
    // The same grid and things pass with four different words, which shows that the refusals above
    // come from the bad rows and not from the test's own data.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1, 2, 3, 4})}), "verb rows", *grids, things));
}

TEST(VerbMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_verb_maze_1");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_verb_maze_1", *grids, Controller::ThingCandidates(CommonSpriteMasterTable::DistinctAll())));
    std::set<std::pair<int, int>> sizes;
    for (const Task& row : *rows) sizes.insert({row.Column(), row.Row()});
    // Asks for at least four stored grids per size in use, a stronger demand than Validate's need
    // for a grid of that size. The set makes each size count once, however many rows share it.
    for (auto [column, row] : sizes) EXPECT_GE(grids->GetPatternMasters(column, row).size(), 4u) << column << " by " << row;
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("verb_maze_1", rows->All());
}

// The first id selects the shipped pattern row, which gives the template path and the title; the
// second is the work id that goes into the setup data.
class VerbMaze1Board : public WordMazeTest::Board<Controller> {
protected:
    VerbMaze1Board() : Board("verb_maze_1_1", "verb_maze_1") {}
};

TEST_F(VerbMaze1Board, TwoRowsTakeTheTemplatesOverrideAndThreeRowsTheBoardsScale) {
    Open(1, 1);
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({}).voices);
    EXPECT_EQ(b.host.title.text, row.Title({}).text);
    EXPECT_EQ(AdditionCoreTest::Shown<VerbMaze1::MazeCell>(b.root).size(), 6u) << "mission 1 is 3 x 2";
    EXPECT_FLOAT_EQ(work->m_coreController->Maze()->GetNode()->LocalScale().x, work->m_overrideScale);
    // Shown looks for cells under b.root, so the first maze is removed before the next one opens;
    // its 6 cells could otherwise be counted with the 12 of mission 7.
    Platform::DestroyImmediate(b.root);
    b.engine.Step();
    Open(7, 31);
    EXPECT_EQ(AdditionCoreTest::Shown<VerbMaze1::MazeCell>(b.root).size(), 12u) << "mission 7 is 4 x 3";
    EXPECT_FLOAT_EQ(work->m_coreController->Maze()->GetNode()->LocalScale().x, 0.5f) << "the core's own scale for three rows";
}

// The entry is a direct call to OnTriggerEnter2D with a bare collider, so neither the movement of
// the cursor nor the physics step takes part in this check.
TEST_F(VerbMaze1Board, TheCursorEnteringARoadCellTurnsItsWordRedOnce) {
    Open(1, 1);
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    const auto cells = AdditionCoreTest::Shown<VerbMaze1::MazeCell>(b.root);
    ASSERT_FALSE(cells.empty());
    WordMazeTest::ExpectEntryTurnsWordRed(*cells.front());
}

TEST(VerbMaze1Screen, TheRoadShowsActionWordsAndEveryOtherCellADifferentThing) {
    FrameTestRows::FrameTaskShot shots;
    // The first mission has the smallest grids, the last the largest.
    for (int mission : {1, 10}) {
        SCOPED_TRACE(mission);
        Platform::Node* task = shots.Open("verb_maze_1", mission, "verb_maze_mission_" + std::to_string(mission) + ".png");
        ASSERT_NE(task, nullptr);
        std::set<std::string> actionVoices;
        // The voice file is what tells an action word from a thing here, so the set is filled from
        // the whole verb table and not just from the words of this task.
        for (const WorkVerbPatternMaster& verb : WorkVerbPatternMasterTable::All()) actionVoices.insert(verb.VoiceFileName());
        const auto cells = task->GetComponentsInChildren<VerbMaze1::MazeCell>();
        const auto* core = task->GetComponentInChildren<GridMazeCoreBase>();
        ASSERT_NE(core, nullptr);
        // The loop below pairs the two lists by index, so they must be of equal length and in the
        // same cell order.
        ASSERT_EQ(cells.size(), core->CellNodes().size());
        std::set<std::string> things;
        int road = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            // A cell counts as road when it has at least one next cell. The voice check below
            // therefore fails if an action word stands on a cell without one.
            const bool onRoad = !core->CellNodes()[i]->Nexts().empty();
            road += onRoad;
            EXPECT_NE(cells[i]->m_spriteRenderer->sprite(), nullptr) << "cell " << i;
            EXPECT_NE(cells[i]->m_nameText->text(), "") << "cell " << i;
            // Compares two conditions, so it fails for a thing on the road as well as for an
            // action word beside it.
            EXPECT_EQ(actionVoices.count(cells[i]->VoiceFileName()) == 1, onRoad) << "cell " << i << " " << cells[i]->m_nameText->text();
            if (!onRoad) {
                // insert reports false for a name already seen. Only cells off the road are held
                // to this; repeated action words are not looked for here.
                EXPECT_TRUE(things.insert(cells[i]->m_nameText->text()).second) << "a thing shown twice: " << cells[i]->m_nameText->text();
            }
        }
        // Together with the next check this makes sure both kinds of cell were met, since a maze
        // of one kind would skip half of the checks above.
        EXPECT_GT(road, 0);
        EXPECT_FALSE(things.empty()) << "some cells are off the road";
    }
}

}  // namespace
}  // namespace MyProject
