// The word-chain, sound-word and kanji direction mazes as a child sees them, headless at 960 x 540 over the full
// 19.2 x 10.8 view with the built picture bundles: the largest grid of the last missions stands inside
// the view, under the header. The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder).
#include <cmath>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreShot.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SentenceOnomatopoeiaFindMaze/SentenceOnomatopoeiaFindMaze1/SentenceOnomatopoeiaFindMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Character/ShiritoriMaze/ShiritoriMaze1/ShiritoriMaze1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiMaze/KanjiMaze1/KanjiMaze1Controller.h"

namespace {

using namespace MyProject;

class WordKanjiMazeShot : public AdditionCoreTest::CoreShot {
protected:
    // Sets the task up on the shipped template (the kind's, for a pattern that is a work row, which the
    // set-up then carries), plays it in, writes the frame and gives the cells shown.
    template <class Controller, class Cell>
    std::vector<Cell*> Shoot(const std::string& templateOrPattern, const char* workId, int mission, int taskId, const std::string& png) {
        AdditionCoreTest::Board& b = MakeBoard();
        if (MyProject::WorkRows::FindShipped(templateOrPattern)) row.emplace(templateOrPattern);
        work = b.Make<Controller>(row ? row->Row().Kind().templatePath : templateOrPattern);
        EXPECT_NE(work, nullptr);
        if (!work) return {};
        const WorkMixPatternSetupData data(&b.host, WorkId(workId), MissionNumber(mission), taskId, 1, false, false);
        setupData.emplace(row ? row->Attach(data) : data);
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
    std::optional<TestSupport::ShippedWorkRow> row;
    std::optional<WorkMixPatternSetupData> setupData;  // outlives the setup, which waits for the pictures
};

TEST_F(WordKanjiMazeShot, TheLargestWordChainGridStandsInsideTheView) {
    const auto cells = Shoot<ShiritoriMaze1Controller, ShiritoriMaze1::MazeCell>("shiritori_maze_1_1", "shiritori_maze_1", 10, 46, "ShiritoriMaze1.png");
    ASSERT_EQ(cells.size(), 12u) << "mission 10 is 4 x 3";
    ExpectInsideTheView(cells, 1.0f);
}

TEST_F(WordKanjiMazeShot, TheLargestKanjiGridStandsInsideTheView) {
    const auto cells = Shoot<KanjiMaze1Controller, KanjiMaze1::Arrow>("kanji_maze_1_1", "kanji_maze_1", 9, 41, "KanjiMaze1.png");
    ASSERT_EQ(cells.size(), 20u) << "mission 9 draws 5 x 4";
    ExpectInsideTheView(cells, 0.85f);
}

TEST_F(WordKanjiMazeShot, TheSoundWordMazeAndItsPictureStandInsideTheView) {
    const auto cells = Shoot<SentenceOnomatopoeiaFindMaze1Controller, SentenceOnomatopoeiaFindMaze1::MazeCell>(
        "sentence_onomatopoeia_find_maze_1_1", "sentence_onomatopoeia_find_maze_1", 6, 26, "SentenceOnomatopoeiaFindMaze1.png");
    ASSERT_GE(cells.size(), 6u);
    ExpectInsideTheView(cells, 1.0f);
    auto* maze = static_cast<SentenceOnomatopoeiaFindMaze1Controller*>(work);
    for (Platform::Component* shown : std::vector<Platform::Component*>{maze->m_spriteRenderer.Get(), maze->m_onomatopoeiaText.Get()}) {
        const glm::vec3 at = shown->GetNode()->Position();
        EXPECT_LT(at.x, -1.0f) << "the picture and the word stand left of the maze";
        EXPECT_GT(at.y, -5.4f);
    }
}

}  // namespace
