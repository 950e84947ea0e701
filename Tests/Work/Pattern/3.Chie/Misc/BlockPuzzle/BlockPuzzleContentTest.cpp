// The shipped block-puzzle boards: every row reads as a frame its blocks tile exactly (turned, on the
// turning work's table, where no board is already filled by its blocks as shown), and the ids run from
// 1 without a gap, so no task can be left unfinishable.
#include <set>
#include <gtest/gtest.h>
#include "Base/Master/BlockPuzzleMaster/Master/Generated/Scripts/Runtime/WorkBlockPuzzle1PatternMaster.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzleBoard.h"

namespace MyProject {
namespace {

using namespace BlockPuzzle::BlockPuzzle1;

TEST(BlockPuzzleContent, EveryShippedBoardIsTiledExactlyByItsBlocks) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    for (const bool turnable : {false, true}) {
        const std::string table = TestSupport::ShippedWorkRow(turnable ? "rotate_block_puzzle_1_1" : "block_puzzle_1_1").Row().TablePath("patterns");
        const auto patterns = WorkBlockPuzzle1PatternMaster::LoadTableObject(table);
        ASSERT_NE(patterns, nullptr) << table;
        std::set<int> ids;
        std::set<size_t> blockCounts;
        for (const WorkBlockPuzzle1PatternMaster& row : *patterns) {
            const std::string name = table + " " + std::to_string(row.PatternId());
            EXPECT_TRUE(ids.insert(row.PatternId()).second) << name << " twice";
            EXPECT_GT(row.SlotSize(), 0.0f) << name;
            try {
                const BlockPattern pattern = BlockPattern::Parse(row.Board(), {row.Block1(), row.Block2(), row.Block3(), row.Block4()}, name, turnable);
                EXPECT_GE(pattern.blocks.size(), 2u) << name << ": one block is no puzzle";
                blockCounts.insert(pattern.blocks.size());
                if (turnable) {
                    EXPECT_FALSE(TilesExactly(pattern.board, pattern.blocks)) << name << ": fills the frame with no turn";
                }
            } catch (const Platform::FormatException& e) {
                ADD_FAILURE() << e.what();
            }
        }
        ASSERT_FALSE(ids.empty()) << table;
        EXPECT_EQ(*ids.begin(), 1) << table;
        EXPECT_EQ(*ids.rbegin(), static_cast<int>(ids.size())) << table << ": pattern ids run from 1 without a gap";
        EXPECT_EQ(blockCounts, (std::set<size_t>{2, 3, 4})) << table << ": boards of two, three and four blocks ship";
    }
}

}  // namespace
}  // namespace MyProject
