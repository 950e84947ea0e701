// The manner-word maze: the checks of its rows before the first task, the override scale, the road's
// rows drawn without repeat in a work scene from the task's own list, and the shipped tasks on screen
// (written to $MYPROJECT_WORK_SHOTS).
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/WordMazeMaster/Master/Generated/Scripts/Runtime/WordMazeMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/Character/WordMazeBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SentenceOnomatopoeiaMaze/SentenceOnomatopoeiaMaze1/SentenceOnomatopoeiaMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = SentenceOnomatopoeiaMaze1Controller;
using Task = WorkTaskMazeMaster;
using Pattern = WorkSentenceOnomatopoeiaMaze1PatternMaster;
using Sound = WorkOnomatopoeia1PatternMaster;
using Cell = SentenceOnomatopoeiaMaze1::MazeCell;
// The work id leads to the missions and their screen shots. The pattern id below leads to the
// shipped row, which holds the titles and the table paths.
constexpr const char* kWork = "sentence_onomatopoeia_maze_1";
constexpr const char* kPattern = "sentence_onomatopoeia_maze_1_1";

// A bent road of four cells through a 3 by 3 grid.
WorkGridMaze1PatternMaster Bend() { return WorkGridMaze1PatternMaster(1, 3, 3, 3, 8, {0, 0, 0, 1, 2, 0, 0, 3, 4}); }

// Wraps plain rows the way a loaded grid table comes, so a test can hand Validate just the grids
// it wants. The inner table takes over the rows, and the outer object shares it.
std::shared_ptr<WorkGridMaze1PatternMasterTableObject> Grids(std::vector<WorkGridMaze1PatternMaster> rows) {
    return std::make_shared<WorkGridMaze1PatternMasterTableObject>(std::make_shared<MasterTableObject<WorkGridMaze1PatternMaster>>(std::move(rows)));
}

// Only the id and the word vary. The picture, the voices and the sentence parts are the same for
// each sound, so the tests that use it must tell sounds apart by id or word alone.
Sound SoundWord(int id, const std::string& word) {
    return Sound(id, "いぬが", word, "", "なく", 1, "Sprites/onomatopoeia/animal/id1.png", "onomatopoeia_short/001_onomatopoeia_short.ogg",
                 "onomatopoeia/001_onomatopoeia.ogg", true);
}

// A road cell shows its picture's own word; the rows never list it among their wrong ones.
bool OnRoad(const Cell& cell) { return cell.m_nameText->text() == cell.Onomatopoeia()->Onomatopoeia(); }

TEST(SentenceOnomatopoeiaMaze1, OnlyThreeByTwoTakesTheOverrideScale) {
    const Controller controller;
    struct Case { int column, row; std::optional<float> scale; };
    // An empty optional means that no override applies. The 2 by 3 case has six cells like the 3
    // by 2 one and still gets none, so the rule must look at columns and rows, not at the number
    // of cells.
    for (const Case& c : {Case{3, 2, 1.25f}, Case{3, 3, std::nullopt}, Case{4, 3, std::nullopt}, Case{2, 3, std::nullopt}})
        EXPECT_EQ(controller.ScaleFor(Task(1, c.column, c.row, {})), c.scale) << c.column << " by " << c.row;
}

TEST(SentenceOnomatopoeiaMaze1, ARowThatCannotBuildATaskIsRefusedNamingIt) {
    // The only stored grid is 3 by 3, so a 4 by 3 task finds none, while each 3 by 3 case gets
    // past the grid and fails on its patterns.
    const auto grids = Grids({Bend()});
    const Controller::SoundTable sounds({SoundWord(101, "わんわん"), SoundWord(102, "ざあざあ")});
    std::vector<Pattern> nine;
    std::vector<int> ids;
    // Even ids take sound 101 and odd ids 102: row 8 gets 101 + 0, row 9 gets 101 + 1. The wrong
    // word ちくたく is neither sound's own word, so all nine rows are valid.
    for (int id = 1; id <= 9; ++id) nine.emplace_back(id, 101 + id % 2, std::vector<std::string>{"ちくたく"}), ids.push_back(id);
    // Keeps rows 1 to 8 and swaps only the ninth, so a refusal can come from nothing but the row
    // under test.
    auto withLast = [&](Pattern last) { std::vector<Pattern> rows(nine.begin(), nine.end() - 1); rows.push_back(std::move(last)); return rows; };
    std::vector<int> eight(ids.begin(), ids.end() - 1);
    struct Case { Task task; std::vector<Pattern> patterns; const char* why; };
    // Each case breaks one thing. The third lists nine ids with 8 twice, which makes eight
    // different ones for the nine cells of a 3 by 3 grid. In the last, sound 101 is わんわん, so
    // listing that word as wrong contradicts the row's own picture.
    for (const Case& c : {Case{Task(9, 4, 3, ids), nine, "no stored grid of 4 by 3"},
                          Case{Task(9, 3, 3, eight), nine, "8 different pattern ids, 9 needed"},
                          Case{Task(9, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 8}), nine, "8 different pattern ids, 9 needed"},
                          Case{Task(9, 3, 3, ids), std::vector<Pattern>(nine.begin(), nine.end() - 1), "no pattern row for id 9"},
                          Case{Task(9, 3, 3, ids), withLast(Pattern(9, 107, {"ちくたく"})), "pattern 9 has no sound word 107"},
                          Case{Task(9, 3, 3, ids), withLast(Pattern(9, 101, {})), "pattern 9 has no word that does not fit"},
                          Case{Task(9, 3, 3, ids), withLast(Pattern(9, 101, {"ちくたく", "わんわん"})), "pattern 9 lists its fitting word わんわん as not fitting"}}) {
        SCOPED_TRACE(c.why);
        try {
            // The second argument is the label that opens the message, here giving "manner rows
            // task 9: ".
            Controller::Validate(Controller::Table({c.task}), "manner rows", Controller::PatternTable(c.patterns), sounds, *grids);
            // Reached only when Validate lets the row through. It records the failure without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The label with the task id and the reason are looked for separately, so wording may
            // stand between or after them.
            EXPECT_NE(message.find("manner rows task 9: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // The same grid, sounds and nine rows pass when nothing is changed, which shows that each
    // refusal above came from its own change. It also shows that several patterns may share one
    // sound.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, ids)}), "manner rows", Controller::PatternTable(nine), sounds, *grids));
}

TEST(SentenceOnomatopoeiaMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    // Declared before the engine and the tables, so the resources are there when those load and
    // are destroyed after them.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    const TestSupport::ShippedWorkRow row(kPattern);
    // The tables' paths come from the shipped row rather than from literals, so the test reads the
    // same tables that the row names. Only the grid table has a fixed path.
    const auto rows = Task::LoadTableObject(row.Row().TablePath("tasks"));
    const auto patterns = Pattern::LoadTableObject(row.Row().TablePath("patterns"));
    const auto sounds = Sound::LoadTableObject(row.Row().TablePath("sounds"));
    EXPECT_NO_THROW(Controller::Validate(*rows, row.Row().TablePath("tasks"), *patterns, *sounds, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(kWork, rows->All());
}

class SentenceOnomatopoeiaMaze1Board : public WordMazeTest::Board<Controller> {
protected:
    SentenceOnomatopoeiaMaze1Board() : Board(kPattern, kWork) {}
};

TEST_F(SentenceOnomatopoeiaMaze1Board, TwoRowsTakeTheOverrideAndARoadCellsWordTurnsRedOnEntry) {
    Open(1, 1);
    EXPECT_EQ(b.host.title.voiceFileNames, row.Title({}).voices);
    EXPECT_EQ(b.host.title.text, row.Title({}).text);
    // Compared with the controller's own field, not with 1.25, so this checks that the override
    // reached the maze node. The value itself is checked in the scale test.
    EXPECT_FLOAT_EQ(work->m_coreController->Maze()->GetNode()->LocalScale().x, work->m_overrideScale) << "mission 1 is 3 x 2";
    Sorvel::MessageBroker::Send(AfterPlayInSignal{});
    const auto cells = AdditionCoreTest::Shown<Cell>(b.root);
    // Three columns by two rows. Stopping here on a wrong count also keeps front() from being
    // called on an empty list.
    ASSERT_EQ(cells.size(), 6u);
    WordMazeTest::ExpectEntryTurnsWordRed(*cells.front());
}

TEST_F(SentenceOnomatopoeiaMaze1Board, TheRoadsOfOneWorkSceneRepeatNoRowUntilTheTasksListIsUsedUp) {
    // Sent once, before the loop, so that the five tasks opened below belong to one work scene and
    // share its record of used rows.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    // Rows are told apart by address, so this works only while each opened task points into the
    // same loaded pattern table.
    std::set<const Pattern*> used;
    int checked = 0;
    const auto tasks = Task::LoadTableObject(row.Row().TablePath("tasks"));
    for (int taskId = 1; taskId <= 5; ++taskId) {
        SCOPED_TRACE(taskId);
        Open(1, taskId);
        const Task* task = nullptr;
        for (const Task& t : tasks->All())
            if (t.TaskId() == taskId) task = &t;
        ASSERT_NE(task, nullptr);
        // Counts different ids, because a list that named a row twice would not offer two rows.
        const size_t listed = std::set<int>(task->PatternIds().begin(), task->PatternIds().end()).size();
        std::set<const Pattern*> shown, road;
        for (const Cell* cell : work->GetNode()->GetComponentsInChildren<Cell>()) {
            if (!cell->Pattern()) continue;  // the hidden cell template
            const auto& ids = task->PatternIds();
            EXPECT_NE(std::find(ids.begin(), ids.end(), cell->Pattern()->PatternId()), ids.end()) << "a row the task lists";
            // This set takes in road cells and others alike, so no row may appear twice anywhere
            // on the board. The set for the road is the one carried from task to task.
            EXPECT_TRUE(shown.insert(cell->Pattern()).second) << "a picture twice in one task";
            if (OnRoad(*cell)) road.insert(cell->Pattern());
        }
        // An empty road would pass the check for repeats without testing anything.
        ASSERT_FALSE(road.empty());
        // Until the list runs out, every road takes rows no earlier road of the scene took.
        if (used.size() + road.size() > listed) break;
        // With 12 rows listed and roads of 4, the sums are 4, 8 and 12, so three roads are
        // checked. A fourth would make 16, more than the list holds, and the loop ends before this
        // line.
        for (const Pattern* p : road) EXPECT_EQ(used.count(p), 0u) << "row " << p->PatternId() << " on a second road";
        used.insert(road.begin(), road.end());
        ++checked;
    }
    // The first road is compared with an empty set, so only from the second on does the check say
    // anything about repeats.
    EXPECT_GE(checked, 2) << "at least two roads before the list runs out";
}

TEST(SentenceOnomatopoeiaMaze1Screen, OnlyTheRoadsWordsFitTheirPicturesAndNoPictureRepeats) {
    FrameTestRows::FrameTaskShot shots;
    // The first mission has the smallest grids, the last the largest (every picture on the board).
    for (int mission : {1, 10}) {
        SCOPED_TRACE(mission);
        Platform::Node* task = shots.Open(kWork, mission, std::string("sentence_onomatopoeia_maze_mission_") + std::to_string(mission) + ".png");
        ASSERT_NE(task, nullptr);
        const auto cells = task->GetComponentsInChildren<Cell>();
        const auto* core = task->GetComponentInChildren<GridMazeCoreBase>();
        ASSERT_NE(core, nullptr);
        // Cells and nodes are paired by index below, so the two lists must have the same length
        // and order.
        ASSERT_EQ(cells.size(), core->CellNodes().size());
        // Holds sounds rather than pattern rows, since two rows may point to one sound and would
        // then show the same picture.
        std::set<const Sound*> pictures;
        int road = 0, off = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const Pattern* pattern = cells[i]->Pattern();
            const Sound* sound = cells[i]->Onomatopoeia();
            ASSERT_TRUE(pattern && sound) << "cell " << i;
            EXPECT_EQ(sound->PatternId(), pattern->OnomatopoeiaPatternId());
            EXPECT_TRUE(pictures.insert(sound).second) << "a picture shown twice: " << sound->Onomatopoeia();
            EXPECT_NE(cells[i]->m_spriteRenderer->sprite(), nullptr) << "cell " << i;
            const std::string& word = cells[i]->m_nameText->text();
            // A cell counts as road when its node has a next cell. This relies on both ends of the
            // road having one too: an end without it would be held to the list of wrong words and
            // fail.
            if (!core->CellNodes()[i]->Nexts().empty()) {
                ++road;
                EXPECT_EQ(word, sound->Onomatopoeia()) << "cell " << i;
                continue;
            }
            ++off;
            const auto& wrong = pattern->IncorrectOnomatopoeias();
            // The word must come from this cell's own row. A word that is wrong for some other
            // picture might fit this one.
            EXPECT_NE(std::find(wrong.begin(), wrong.end(), word), wrong.end()) << "cell " << i << " shows " << word;
        }
        // Both kinds of cell must occur, or one of the two word checks above would never have run.
        EXPECT_GT(road, 0);
        EXPECT_GT(off, 0);
    }
}

}  // namespace
}  // namespace MyProject
