#pragma once
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject {

class WorkMoveRocketStageMaster;
class WorkTaskPatternMaster;

namespace MoveRocket {

// Where a stage puts the character and its targets, centred on the screen's middle.
struct StageLayout {
    glm::vec2 start{0.0f};
    // Where the character first looks: it faces left when this lies left of the start.
    glm::vec2 next{0.0f};
    std::vector<glm::vec2> targets;
};

// The stage's points in path order: mirrored as the stage says, then centred on their bounding box.
std::vector<glm::vec2> StagePoints(const WorkMoveRocketStageMaster& stage);

// `defaultFrom` and `defaultTo` are the screen's own start and facing, used when the stage asks for them.
StageLayout LayOut(const WorkMoveRocketStageMaster& stage, glm::vec2 defaultFrom, glm::vec2 defaultTo);

// What keeps a stage from being played ("" when nothing): a task that could never end is one of them.
std::string StageFault(const WorkMoveRocketStageMaster& stage);

// Refuses, naming the table and the stage or task, a stage that cannot be played and a task that names a
// stage the stage table lacks.
void CheckStages(const std::string& tasksPath, std::span<const WorkTaskPatternMaster> tasks, const std::string& stagesPath,
                 std::span<const WorkMoveRocketStageMaster> stages);

}  // namespace MoveRocket
}  // namespace MyProject
