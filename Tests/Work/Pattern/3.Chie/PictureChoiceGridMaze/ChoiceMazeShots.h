#pragma once
// The first and the last mission of a picture choice maze on screen (written to $MYPROJECT_WORK_SHOTS).
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Pattern/3.Chie/GridMazeWorkFrame/FrameTaskShot.h"

namespace MyProject::ChoiceMazeShots {

// Missions 1 and 10 (the smallest and the largest grid) through the work player: one Cell per grid
// place, and every cell's picture (pictureOf(cell)) shows a sprite.
template <class Cell, class PictureOf>
void ExpectEveryCellShowsAPicture(const std::string& workId, const std::string& shotName, PictureOf pictureOf) {
    for (int mission : {1, 10}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        FrameTestRows::FrameTaskShot shot;
        Platform::Node* task = shot.Open(workId, mission, shotName + "_" + std::to_string(mission) + ".png");
        ASSERT_NE(task, nullptr);
        const auto cells = task->GetComponentsInChildren<Cell>();
        ASSERT_EQ(cells.size(), FrameTestRows::RoadCells(task).size());
        for (size_t i = 0; i < cells.size(); ++i) EXPECT_NE(pictureOf(*cells[i])->sprite(), nullptr) << "cell " << i;
    }
}

}  // namespace MyProject::ChoiceMazeShots
