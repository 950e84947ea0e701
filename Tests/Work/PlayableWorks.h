#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"

namespace MyProject {

namespace WorkPlayerSupport {
struct AnswerFinder;
}

// One row per playable work: its id, its host scene and how its targets are found on screen. The rows
// are worked out from the shipped rows and catalogue: every work on the menu, in its catalogue row's
// host scene, answered by what its controller class registered (AnswerRegistration.h). The
// playable-works test plays every row.
struct PlayableWork {
    std::string workId;
    std::string sceneName;
    WorkPlayerSupport::AnswerFinder (*finder)() = nullptr;
    // The grade of a mission with one wrong answer in its second task (a handwriting retry or a value
    // stepped on the way is no miss).
    WorkResult oneWrongResult = WorkResult::FewMistakes;
    // Why there is no finder (its class registered none), naming the work, its kind and its class.
    std::string unanswered = {};
};

// The row of a work that plays the given pattern (a work row, or a pattern row with a template of its
// own): the finder its controller class registered, or in `unanswered` why there is none.
PlayableWork PlayableWorkOf(std::string workId, std::string sceneName, std::string_view patternId);

// Whether a registered component type is a work controller (an IWorkMixPatternBase), the one test of
// what the host hands a row to: the playable-works table and the kinds' class check ask it.
bool IsWorkController(const std::string& type);

// Every row, the work tests' own test work first.
const std::vector<PlayableWork>& PlayableWorks();
// Row `row` of that table worked out alone, for a process that plays one work: finding every work's
// finder costs more than the play. Worked out under the resource root in use: with the player's
// resources already in place, the player reads the missions and work rows no second time.
PlayableWork PlayableWorkAt(size_t row);

// Works for testers (the glyph check, which never answers its task; the canvas host's copy of a menu
// work): shipped with missions, kept off the menu and out of the rows, and played by their own tests.
const std::vector<std::string>& TesterWorks();

// A work that ships and can be played, with the host scene it opens in.
struct ShippedWork {
    std::string workId;
    std::string sceneName;
};

// The works on the menu (enabled rows of the menu order, folders opened), in menu order, each with its
// catalogue row's host scene, from the repository's tables; needs no engine nor resource root.
std::vector<ShippedWork> ShippedWorks();
// Their ids alone, in the same order, read once a process: what names the cases.
std::vector<std::string> ShippedWorkIds();

}  // namespace MyProject
