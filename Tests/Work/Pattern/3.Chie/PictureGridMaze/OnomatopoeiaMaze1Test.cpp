// The sound-and-manner-word maze: the road reads one word per cell, every other cell a catalogue name;
// the rows are checked for enough words and pictures, and one task is looked at on screen (written to
// $MYPROJECT_WORK_SHOTS).
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Image.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/WorkGridMaze1PatternMasterTableObject.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCoreBase.h"
#include "Work/Scripts/Pattern/3.Chie/PictureGridMaze/Scripts/OnomatopoeiaMaze1/OnomatopoeiaMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = OnomatopoeiaMaze1Controller;
using Word = WorkOnomatopoeia1PatternMaster;
using Task = WorkTaskMazeMaster;

// Words for the road and catalogue pictures for the other cells come from two sources, and the
// tests check each source before looking at a played task. MakeWord builds word rows that differ
// in id and text alone, for the refusal test; the content and screen tests load the shipped words.
// The tests without a screen create the resources first and then the engine, before they touch the
// catalogue or a table. The screen test matches cells to road flags by index and tells words from
// names by looking them up in the shipped word table.
Word MakeWord(int id, const char* word) { return Word(id, "", word, "", "", 1, "Sprites/onomatopoeia/animal/id1.png", "", "", false); }

TEST(OnomatopoeiaMaze1, OtherCellsShowOnlyCatalogueNamesOfTwoToSixKana) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto pictures = Controller::OffRoadPictures();
    // With no pictures at all the loop below would check nothing and still pass.
    ASSERT_FALSE(pictures.empty());
    for (const CommonSpriteMaster* picture : pictures) {
        // The name is split into characters because size() of the string counts bytes: "とら" is 2
        // characters but 6 bytes in UTF-8, so a byte count would put the limits of 2 and 6 in the
        // wrong place.
        const size_t length = Sorvel::StringExtensionMethods::SplitByOneCharacter(picture->Name()).size();
        EXPECT_TRUE(length >= 2 && length <= 6) << picture->Name();
        // A fitting length is not enough: a picture marked independent has to be left out of the
        // pool as well.
        EXPECT_FALSE(picture->IsIndependent()) << picture->Name();
    }
}

TEST(OnomatopoeiaMaze1, ATaskWithFewerWordsThanItsLongestRoadIsRefusedNamingIt) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    // Roads of four and of two cells on 3 by 3.
    const WorkGridMaze1PatternMasterTableObject grids =
        FrameTestRows::Grids({FrameTestRows::Bend(), WorkGridMaze1PatternMaster(2, 3, 3, 0, 2, {1, 2, 3, 0, 0, 0, 0, 0, 0})});
    // Four words, just as many as the longer of the two roads has cells.
    const Controller::PatternTable words({MakeWord(1, "わんわん"), MakeWord(2, "にゃあ"), MakeWord(3, "もーもー"), MakeWord(4, "ぶーぶー")});
    struct Case { Task bad; const char* why; };
    // The longest road of the size decides: three words would do for the road of two cells, but
    // not for the one of four. {1, 2, 3, 3} lists four ids and is still refused, since the
    // repeated 3 counts once. {1, 2, 3, 5} has four different ids, so it gets past the count and
    // fails on the missing row.
    for (const Case& c : {Case{Task(9, 3, 3, {1, 2, 3}), "3 different pattern ids, 4 needed"}, Case{Task(9, 3, 3, {1, 2, 3, 3}), "3 different pattern ids"},
                          Case{Task(9, 3, 3, {1, 2, 3, 5}), "no pattern row for id 5"}, Case{Task(9, 4, 4, {1, 2, 3, 4}), "no stored grid of 4 by 4"}}) {
        // The good task comes first, so the refusal must come from task 9 and name it.
        const Controller::Table table({Task(1, 3, 3, {1, 2, 3, 4}), c.bad});
        FrameTestRows::ExpectRefused([&] { Controller::Validate(table, "word rows", words, grids); }, "word rows task 9: ", c.why);
    }
    // Four different ids for a longest road of four cells are accepted: the limit is "at least",
    // with no spare word needed.
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({Task(1, 3, 3, {1, 2, 3, 4})}), "word rows", words, grids));
}

TEST(OnomatopoeiaMaze1Content, EveryShippedRowPassesItsChecksAndTenMissionsOfFiveUseThem) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto rows = Task::LoadTableObject("Master/work_onomatopoeia_maze_1");
    const auto words = Word::LoadTableObject("Master/work_onomatopoeia_1_pattern");
    const auto grids = WorkGridMaze1PatternMasterTableObject::Load("Master/work_grid_maze_1_pattern");
    // The words and grids are the shipped ones too, so a word row that is removed while a task
    // still lists its id shows up here.
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_onomatopoeia_maze_1", *words, *grids));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("onomatopoeia_maze_1", rows->All());
}

TEST(OnomatopoeiaMaze1Screen, TheRoadReadsDifferentWordsAndTheOtherCellsCatalogueNames) {
    FrameTestRows::FrameTaskShot shot;
    Platform::Node* task = shot.Open("onomatopoeia_maze_1", 1, "onomatopoeia_maze.png");
    ASSERT_NE(task, nullptr);
    const auto words = Word::LoadTableObject("Master/work_onomatopoeia_1_pattern");
    std::set<std::string> known;
    // All shipped words are collected, not just those of the played task, so a cell off the road
    // that reads any word of the table is noticed.
    for (const Word& word : *words) known.insert(word.Onomatopoeia());
    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    const auto cells = task->GetComponentsInChildren<OnomatopoeiaMaze1::MazeCell>();
    // roadCells[i] is read for each cell below, so both lists must have the same length.
    ASSERT_EQ(cells.size(), roadCells.size());
    std::set<std::string> road;
    int roadCount = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool onRoad = roadCells[i];
        // A set's count is 1 or 0, so one line checks both sides: a road cell must read a known
        // word, and another cell must not.
        EXPECT_EQ(known.count(cells[i]->Text()), onRoad ? 1u : 0u) << "cell " << i << " " << cells[i]->Text();
        if (onRoad) {
            road.insert(cells[i]->Text());
            ++roadCount;
        }
    }
    // The set keeps a repeated word once: a road of 4 cells reading one word twice gives 3 against
    // 4.
    EXPECT_EQ(road.size(), static_cast<size_t>(roadCount)) << "no word twice on the road";
}

}  // namespace
}  // namespace MyProject
