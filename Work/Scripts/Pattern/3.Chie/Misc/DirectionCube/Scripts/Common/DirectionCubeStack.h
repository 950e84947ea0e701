#pragma once
#include <string>
#include "Base/Master/DirectionCubeMaster/Master/Generated/Scripts/Runtime/WorkDirectionCube1PatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {
class WorkDirectionCube1Master;
}

namespace MyProject::DirectionCube::DirectionCube1 {

// What a screen asks of every stack it may show.
struct StackNeeds {
    // Wrong views shown beside the true one; each must differ from it and from the others.
    int incorrectChoices = 0;
    // The child paints the cells of colour 1: a view needs at least one.
    bool paintsColorOne = false;
};

// Stack files "DirectionCube/NNN" (the pattern id, at least three digits) in the built-in resources: a
// pattern table of one row whose id is the file's number.
namespace DirectionCubeStack {

std::string Path(int patternId);

// The stack, checked: sizes (1 to 3 layers), every layer a grid of Depth lines of Width cells, as many
// layers as Height, a cube among them, known side names. InvalidOperationException naming the file.
WorkDirectionCube1PatternMaster Load(int patternId);

// Every task draws from stack files that load, need no more colours than its palette has, and give
// every side the task may be seen from the views `needs` asks for. InvalidOperationException naming
// the table, the task and the file.
void CheckTasks(const MasterTableObject<WorkDirectionCube1Master>& tasks, const std::string& tasksName, const StackNeeds& needs);

}  // namespace DirectionCubeStack

}  // namespace MyProject::DirectionCube::DirectionCube1
