#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers a grid maze (the two grid-maze cores of the kana and number works).
namespace MyProject::WorkPlayerSupport {

// Right: the finger goes down on the start and follows the shortest chain of maze links to the goal,
// a few moves per link, then lifts. Wrong: the finger goes down on the start and slides off the road
// before lifting; the cursor stays at the start and the maze counts no miss.
AnswerFinder MazeTraceFinder();

}  // namespace MyProject::WorkPlayerSupport
