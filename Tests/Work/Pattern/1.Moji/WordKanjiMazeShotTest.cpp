// The word mazes as a child sees them, headless at 960 x 540 over the full
// 19.2 x 10.8 view with the built picture bundles: the largest grid of the last missions stands inside
// the view, under the header. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <cmath>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/1.Moji/Character/ShiritoriMaze/ShiritoriMaze1/ShiritoriMaze1Controller.h"

namespace {

using namespace MyProject;

class WordKanjiMazeShot : public AdditionCoreTest::CoreShot {
protected:
    // Sets the task up on the shipped template, plays it in, writes the frame and gives the cells shown.
    template <class Controller, class Cell>
    std::vector<Cell*> Shoot(const std::string& templatePath, const char* workId, int mission, int taskId, const std::string& png) {
        AdditionCoreTest::Board& b = MakeBoard();
        work = b.Make<Controller>(templatePath);
        EXPECT_NE(work, nullptr);
        if (!work) return {};
        setupData.emplace(&b.host, WorkId(workId), MissionNumber(mission), taskId, 1, false, false);
        auto setup = static_cast<Controller*>(work)->SetupAsync(*setupData);
        b.Await(setup);
        b.Seconds(1.0f);
        Write(png);
        return AdditionCoreTest::Shown<Cell>(b.root);
    }
    template <class Cell>
    void ExpectInsideTheView(const std::vector<Cell*>& cells, float halfCell) {
        for (Cell* cell : cells) {
            const glm::vec3 at = cell->GetNode()->Position();
            EXPECT_LT(std::abs(at.x) + halfCell, 9.6f) << "a cell reaches past the side";
            EXPECT_LT(at.y + halfCell, 3.6f) << "a cell reaches under the header";
            EXPECT_GT(at.y - halfCell, -5.4f) << "a cell reaches past the bottom";
        }
    }

    IWorkMixPatternBase* work = nullptr;
    std::optional<WorkMixPatternSetupData> setupData;  // outlives the setup, which waits for the pictures
};

TEST_F(WordKanjiMazeShot, TheLargestWordChainGridStandsInsideTheView) {
    const auto cells = Shoot<ShiritoriMaze1Controller, ShiritoriMaze1::MazeCell>("Work/ShiritoriMaze1", "shiritori_maze_1", 10, 46, "ShiritoriMaze1.png");
    ASSERT_EQ(cells.size(), 12u) << "mission 10 is 4 x 3";
    ExpectInsideTheView(cells, 1.0f);
}

}  // namespace
