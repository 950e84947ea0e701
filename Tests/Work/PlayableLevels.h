#pragma once
#include <string>
#include <vector>

namespace MyProject {

namespace WorkPlayerSupport {
struct AnswerFinder;
}

// Which finder answers the levels of a question controller class (the component type at the root of the
// level's question template, by its registered name). One registration per class, in the file of its
// finder (a `...Finder.cpp` under Tests/Work/ or Tests/ComprehensionTest/):
//     const LevelAnswerRegistration registrations[]{{"CharacterFillController1", &CharacterFillFinders::TapKana}};
class LevelAnswerRegistration {
public:
    LevelAnswerRegistration(const char* controllerClass, WorkPlayerSupport::AnswerFinder (*finder)());
};

// One row per playable level: its id and how its question's answers are found on screen. The rows are
// worked out from the shipped level catalogue: every level whose question template ships, answered by
// what its controller class registered. The playable-levels test plays every row.
struct PlayableLevel {
    std::string levelId;
    WorkPlayerSupport::AnswerFinder (*finder)() = nullptr;
    // Its number of questions in the catalogue.
    int questionCount = 0;
    // Why there is no finder (the template's root has no question controller, or its class registered
    // none), naming the level and the class.
    std::string unanswered = {};
};

// Whether a registered component type is a question controller (an IComprehensionTestWorkPatternController).
bool IsLevelController(const std::string& type);

// The shipped levels whose question template ships, in catalogue order, from the repository's table;
// needs no engine nor resource root.
std::vector<std::string> ShippedLevelIds();

// Every row, the tests' own test level first.
const std::vector<PlayableLevel>& PlayableLevels();

}  // namespace MyProject
