// The on-screen check shared by the order mazes of a picture directory.
#pragma once

namespace MyProject::OrderDirectoryMazeScreen {

// Opens task 1 of the work (written to $MYPROJECT_WORK_SHOTS as shot) and checks that the road shows
// the sample's two pictures and nothing else, and that no cell beside the road shows either of them.
void ExpectRoadFollowsSample(const char* work, const char* shot);

}  // namespace MyProject::OrderDirectoryMazeScreen
