// The kana order maze: what its cells read on random roads, and its shipped task rows, every one of
// which must leave a road that ends on a kana; rows that would not are refused naming their task.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterMaze/CharacterMaze1/CharacterMaze1Controller.h"

namespace MyProject {
namespace {

using Controller = CharacterMaze1Controller;

std::string KanaAt(const std::string& start, int offset) {
    const auto& table = HiraganaUtils::Hiraganas();
    const auto at = std::find(table.begin(), table.end(), start) - table.begin() + offset;
    return table[static_cast<size_t>(at)];
}

TEST(CharacterMaze1, TheRoadReadsTheTableInOrderAndNoKanaBesideItContinuesIt) {
    Platform::Engine engine;  // the no-repeat pickers live in the engine
    const std::string all = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん";
    const WorkCharacterMaze1Master row(1, 3, 2, "か", all);
    for (int run = 0; run < 60; ++run) {
        const auto grid = NumberMaze1::GridMazeData::Create(row);
        const std::vector<std::string> cells = Controller::CellCharacters(grid, row);
        ASSERT_EQ(static_cast<int>(cells.size()), grid.CellCount());
        for (int i = 0; i < grid.CellCount(); ++i) {
            const int number = grid.Grid()[static_cast<size_t>(i)];
            if (number > 0) {
                EXPECT_EQ(cells[static_cast<size_t>(i)], KanaAt("か", number - 1)) << "road cell " << number;
                continue;
            }
            for (int adjoin : grid.GetAdjoinNumbers(i)) {
                if (adjoin <= 0) continue;
                EXPECT_NE(cells[static_cast<size_t>(i)], KanaAt("か", adjoin - 1)) << "beside road cell " << adjoin;
                EXPECT_NE(cells[static_cast<size_t>(i)], KanaAt("か", adjoin)) << "beside road cell " << adjoin;
            }
        }
    }
}

class CharacterMaze1Content : public ::testing::Test {
protected:
    // The mission table is read once per process: the same contents as every work test.
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    std::shared_ptr<Controller::Table> rows = WorkCharacterMaze1Master::LoadTableObject("Master/work_character_maze_1");
};

TEST_F(CharacterMaze1Content, EveryShippedRowLeavesARoadThroughEveryCellOnTheTableAndTenMissionsUseThem) {
    ASSERT_FALSE(rows->All().empty());
    EXPECT_NO_THROW(Controller::Validate(*rows, "work_character_maze_1"));
    KanaWorkMissions::ExpectTenMissionsOfFiveWithRows("character_maze_1", rows->All());
}

TEST_F(CharacterMaze1Content, ARowWhoseRoadCouldRunOffTheTableOrThatHasNothingElseToShowIsRefusedByTask) {
    struct Case { WorkCharacterMaze1Master bad; const char* why; };
    for (const Case& c : {Case{WorkCharacterMaze1Master(9, 3, 2, "ろ", "あいう"), "too near the end"},
                          Case{WorkCharacterMaze1Master(9, 3, 2, "れ", "あいう"), "too near the end"},
                          Case{WorkCharacterMaze1Master(9, 3, 2, "A", "あいう"), "not a kana"},
                          Case{WorkCharacterMaze1Master(9, 1, 4, "あ", "あいう"), "under 2 by 2"},
                          Case{WorkCharacterMaze1Master(9, 3, 2, "あ", ""), "no other kana"}}) {
        const Controller::Table table({WorkCharacterMaze1Master(1, 3, 2, "あ", "かき"), c.bad});
        try {
            Controller::Validate(table, "maze rows");
            ADD_FAILURE() << c.why << ": accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("maze rows task 9"), std::string::npos) << message;
            EXPECT_NE(message.find(c.why), std::string::npos) << message;
        }
    }
    // The last start that still fits six cells: "る" and the five after it end on "ん".
    EXPECT_NO_THROW(Controller::Validate(Controller::Table({WorkCharacterMaze1Master(1, 3, 2, "る", "かき")}), "maze rows"));
}

}  // namespace
}  // namespace MyProject
