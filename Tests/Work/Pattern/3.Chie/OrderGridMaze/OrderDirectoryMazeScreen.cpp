/*
 * Opens one task screen of a given work and compares, by sprite pointer, what the grid cells show
 * with what the sample shows. The two sample pictures are collected first; one walk over the grid
 * then gathers the sprites of the road cells into a set and tests the off-road cells next to the
 * road on the spot. The set is compared with the sample once the walk is done. Cells and road
 * flags are matched by index, so their counts must agree before the walk starts.
 */
#include "Tests/Work/Pattern/3.Chie/OrderGridMaze/OrderDirectoryMazeScreen.h"
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTestRows.h"
#include "Work/Scripts/Common/Core/GridMazeCore/GridMazeCore1Controller.h"

namespace MyProject::OrderDirectoryMazeScreen {

void ExpectRoadFollowsSample(const char* work, const char* shotName) {
    FrameTestRows::FrameTaskShot shot;
    Platform::Node* task = shot.Open(work, 1, shotName);
    ASSERT_NE(task, nullptr);
    const std::vector<bool> roadCells = FrameTestRows::RoadCells(task);
    const auto cells = task->GetComponentsInChildren<GridMazeCore::GridMazeCore1::SpriteRendererMazeCell>();
    ASSERT_EQ(cells.size(), roadCells.size());
    std::vector<const Platform::Sprite*> order;
    // Renderers without a sprite and the arrow are skipped, which leaves the sample's pictures.
    for (Platform::SpriteRenderer* r : task->Find("Order")->GetComponentsInChildren<Platform::SpriteRenderer>())
        if (r->sprite() && r->sprite()->Name().find("arrow") == std::string::npos) order.push_back(r->sprite().get());
    ASSERT_EQ(order.size(), 2u);
    // Two equal pictures would shrink the set compared at the end to a single entry.
    EXPECT_NE(order[0], order[1]);
    auto shown = [&](size_t i) { return cells[i]->GetNode()->GetComponentInChildren<Platform::SpriteRenderer>()->sprite().get(); };
    // The shown grid is the task's 3 by 2: a cell beside the road shares a side with a road cell.
    const int column = 3;
    std::set<const Platform::Sprite*> road;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (roadCells[i]) {
            road.insert(shown(i));
            continue;
        }
        // Cells run row by row: index 4 is column 1, row 1.
        const int c = static_cast<int>(i) % column, r = static_cast<int>(i) / column;
        bool beside = false;
        for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
            const int nc = c + dc, nr = r + dr;
            const size_t n = static_cast<size_t>(nr * column + nc);
            // The column test keeps a step from wrapping into the next row: right of cell 2 is nc
            // 3, and n would be 3, the first cell below. Above cell 0, n comes from -3 and turns
            // into a huge unsigned value, but nr >= 0 has failed before roadCells is read.
            if (nc >= 0 && nc < column && nr >= 0 && n < cells.size() && roadCells[n]) beside = true;
        }
        if (beside) {
            EXPECT_TRUE(shown(i) != order[0] && shown(i) != order[1]) << "cell " << i << " beside the road";
        }
    }
    // Equality of sets works both ways: a third picture on the road fails, and so does a sample
    // picture missing from it.
    EXPECT_EQ(road, (std::set<const Platform::Sprite*>(order.begin(), order.end()))) << "the road shows the two and nothing else";
}

}  // namespace MyProject::OrderDirectoryMazeScreen
