// The verb-for-picture maze: the checks of its rows before the first task, the override scale, the
// shipped rows, and tasks on screen (written to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/WordMazeMaster/Master/Generated/Scripts/Runtime/WordMazeMasters.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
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
#include "Work/Scripts/Pattern/1.Moji/Character/SentenceVerbMaze/SentenceVerbMaze1/SentenceVerbMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = SentenceVerbMaze1Controller;
using Task = WorkGridMazeMaster;
using Pattern = WorkSentenceVerbMaze1PatternMaster;

// A bent road of four cells through a 3 by 3 grid.
WorkGridMaze1PatternMaster Bend() { return WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4}); }

// Puts the given rows into the table object that Validate expects, so a test decides which grid
// sizes exist without loading the shipped table.
std::shared_ptr<WorkGridMaze1PatternMasterTableObject> Grids(std::vector<WorkGridMaze1PatternMaster> rows) {
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(rows)));
}

// The fitting verb is たべる in each row, and the default wrong one のる differs from it, so Verb(id)
// alone is a valid row. Tests pass their own list only to break that.
Pattern Verb(int id, std::vector<std::string> wrong = {"のる"}) { return Pattern(id, "ugokino_kotoba", "taberu", "たべる", std::move(wrong), "verb/001_verb.ogg"); }

TEST(SentenceVerbMaze1, OnlyThreeByTwoTakesTheOverrideScale) {
    const Controller controller;
    struct Case { int column, row; std::optional<float> scale; };
    // 3 by 2 and 2 by 3 both have six cells, yet only the first gets a scale, so the order of
    // columns and rows matters. An empty optional leaves the scale to the maze core.
    for (const Case& c : {Case{3, 2, 1.25f}, Case{3, 3, std::nullopt}, Case{4, 3, std::nullopt}, Case{2, 3, std::nullopt}})
        EXPECT_EQ(controller.ScaleFor(Task(1, c.column, c.row)), c.scale) << c.column << " by " << c.row;
}

TEST(SentenceVerbMaze1, ARowThatCannotBuildATaskIsRefusedNamingIt) {
    // With one stored grid of 3 by 3, the 4 by 3 task is refused for its size and the other cases
    // get as far as the pattern checks.
    const auto grids = Grids({Bend()});
    std::vector<Pattern> nine;
    for (int id = 1; id <= 9; ++id) nine.push_back(Verb(id));
    // Replaces row 9 and keeps the eight valid ones before it, so the count stays at nine and only
    // the new row can be refused.
    auto withLast = [&](Pattern last) { std::vector<Pattern> rows(nine.begin(), nine.end() - 1); rows.push_back(std::move(last)); return rows; };
    struct Case { Task task; std::vector<Pattern> patterns; const char* why; };
    // These tasks carry a size but no list of patterns, so the whole pattern table must cover the
    // grid: 3 by 3 needs nine rows, and dropping the last leaves eight. The last two cases keep
    // nine rows and break only the wrong verbs of row 9.
    for (const Case& c : {Case{Task(9, 4, 3), nine, "no stored grid of 4 by 3"},
                          Case{Task(9, 3, 3), std::vector<Pattern>(nine.begin(), nine.end() - 1), "8 pictures for 9 cells"},
                          Case{Task(9, 3, 3), withLast(Verb(9, {})), "pattern 9 has no verb that does not fit"},
                          Case{Task(9, 3, 3), withLast(Verb(9, {"のる", "たべる"})), "pattern 9 lists its fitting verb たべる as not fitting"}}) {
        try {
            Controller::Validate(Controller::Table({c.task}), "verb rows", Controller::PatternTable(c.patterns), *grids);
            // Runs only if nothing was thrown, and does not stop the loop, so one run reports each
            // case that was accepted.
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The message must name both the table label with the task and, checked next, the
            // reason. A refusal for another reason therefore does not count as a pass.
            EXPECT_NE(message.find("verb rows task 9: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // The control case: nine unchanged rows on the stored grid are accepted, so the refusals above
    // are due to the changes made there.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3)}), "verb rows", Controller::PatternTable(nine), *grids));
}

TEST(SentenceVerbMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    // Stands before the engine and the loads that need it, and outlives them because locals are
    // destroyed in reverse order.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_sentence_verb_maze_1");
    const auto patterns = Pattern::LoadTableObject("Master/work_sentence_verb_maze_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    // The name given here is only the label for messages. The rows themselves were loaded above
    // through the path with its folder.
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_sentence_verb_maze_1", *patterns, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("sentence_verb_maze_1", rows->All());
}

class SentenceVerbMaze1Board : public WordMazeTest::Board<Controller> {
protected:
    // The base takes the pattern id first and the work id second. Both are plain strings, so
    // swapping them would still compile.
    SentenceVerbMaze1Board() : Board("sentence_verb_maze_1_1", "sentence_verb_maze_1") {}
};

TEST_F(SentenceVerbMaze1Board, TwoRowsTakeTheOverrideAndARoadCellsVerbTurnsRedOnEntry) {
    // Mission 1, task 1. The title is checked against the shipped row, so a change of wording in
    // the data needs no change here.
    Open(1, 1);
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({}).voices);
    EXPECT_EQ(b.host.title.text, row.Title({}).text);
    // Reads the scale from the node that was really built, which the scale test on a bare
    // controller cannot show.
    EXPECT_FLOAT_EQ(work->m_coreController->Maze()->GetNode()->LocalScale().x, work->m_overrideScale) << "mission 1 is 3 x 2";
    // Tells the work that the play-in is over before a cell is entered, since the reaction to
    // entry is meant for the time after it.
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    const auto cells = AdditionCoreTest::Shown<SentenceVerbMaze1::MazeCell>(b.root);
    // Six is 3 x 2. The assertion must come before front(), which needs at least one cell.
    ASSERT_EQ(cells.size(), 6u);
    WordMazeTest::ExpectEntryTurnsWordRed(*cells.front());
}

TEST(SentenceVerbMaze1Screen, OnlyTheRoadsVerbsFitTheirPicturesAndNoPictureRepeats) {
    FrameTestRows::FrameTaskShot shots;
    // The first mission has the smallest grids, the last the largest (every picture on the board).
    for (int mission : {1, 10}) {
        SCOPED_TRACE(mission);
        Platform::Node* task = shots.Open("sentence_verb_maze_1", mission, "sentence_verb_maze_mission_" + std::to_string(mission) + ".png");
        ASSERT_NE(task, nullptr);
        const auto cells = task->GetComponentsInChildren<SentenceVerbMaze1::MazeCell>();
        const auto* core = task->GetComponentInChildren<GridMazeCoreBase>();
        ASSERT_NE(core, nullptr);
        // The loop uses one index for both the cell and its node, so a difference in length would
        // pair them wrongly or run past the end.
        ASSERT_EQ(cells.size(), core->CellNodes().size());
        // Each pattern row carries its own picture here, so row addresses are enough to find a
        // repeat.
        std::set<const Pattern*> pictures;
        int road = 0, off = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const Pattern* pattern = cells[i]->Pattern();
            ASSERT_NE(pattern, nullptr) << "cell " << i;
            EXPECT_TRUE(pictures.insert(pattern).second) << "a picture shown twice: " << pattern->Verb();
            EXPECT_NE(cells[i]->m_spriteRenderer->sprite(), nullptr) << "cell " << i;
            const std::string& word = cells[i]->m_nameText->text();
            // A node with a next cell is taken as road, and this must hold for both ends of the
            // road as well. Otherwise an end showing its fitting verb would fail the check for
            // wrong verbs below.
            if (!core->CellNodes()[i]->Nexts().empty()) {
                ++road;
                EXPECT_EQ(word, pattern->Verb()) << "cell " << i;
                continue;
            }
            ++off;
            const auto& wrong = pattern->IncorrectVerbs();
            // Looks in the wrong verbs of this very picture, so a verb borrowed from another row's
            // list is caught even if it looks plausible.
            EXPECT_NE(std::find(wrong.begin(), wrong.end(), word), wrong.end()) << "cell " << i << " shows " << word;
        }
        // Without at least one cell of each kind, half of the checks in the loop would pass by
        // never running.
        EXPECT_GT(road, 0);
        EXPECT_GT(off, 0);
    }
}

}  // namespace
}  // namespace MyProject
