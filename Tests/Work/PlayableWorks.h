#pragma once
#include <string>
#include <vector>
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"

namespace MyProject {

namespace WorkPlayerSupport {
struct AnswerFinder;
}

// One row per playable work: its id, its host scene and how its targets are found on screen. A work
// issue adds its row in PlayableWorks.cpp; the playable-works test plays every row and fails for a
// shipped work without one.
struct PlayableWork {
    const char* workId;
    const char* sceneName;
    WorkPlayerSupport::AnswerFinder (*finder)();
    // The grade of a mission with one wrong answer in its second task (a handwriting retry or a value
    // stepped on the way is no miss).
    WorkResult oneWrongResult = WorkResult::FewMistakes;
};

// Every row, the work tests' own test work first.
const std::vector<PlayableWork>& PlayableWorks();

// Works for testers that never answer their task (the glyph check): shipped with missions, kept off
// the menu and out of the rows, and played by their own tests.
const std::vector<std::string>& TesterWorks();

// A work that ships and can be played, with the host scene it opens in.
struct ShippedWork {
    std::string workId;
    std::string sceneName;
};

// The shipped works of the rows (the test work left out), in row order; needs no engine.
std::vector<ShippedWork> ShippedWorks();

}  // namespace MyProject
