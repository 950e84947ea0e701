#pragma once
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Color.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointComponent.h"

namespace Platform {
class Node;
}

namespace MyProject {
class DragTutorial;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::DrawPoint {

class DrawPointAnswer;
class DrawPointDot;
class DrawPointLine;
class DrawPointStageData;

// The steps every point-drawing work takes the same way.
namespace DrawPointTask {

// InvalidOperationException naming the table and the first task without a stage id, or the task and the
// stage file that is missing or cannot be played.
// The stage file of patternId read and checked now; InvalidOperationException starting with `where`
// and naming the file when it is missing or cannot be played.
DrawPointStageData CheckedStage(int patternId, const std::string& where);
void CheckTasks(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName);
// The row of setupData's task in the work row's table "tasks", the table checked once per row.
const WorkTaskPatternMaster& TaskRow(const WorkMixPatternSetupData& setupData);
// The grid's gesture in the task's colour: a line begun stops the hand hint, a line reaching a dot is
// judged against the answer and handed to onHit.
void SetUpGesture(DrawPointComponent& component, IWorkMixScene* scene, Platform::Color color, DragTutorial& hint,
                  const std::optional<DrawPointAnswer>& answer, DrawPointComponent::OnHitDelegate onHit);

// 0, or a quarter turn at random when the stage asks for one (degrees).
float Angle(const DrawPointStageData& stage);
// One copy of the inactive dot per grid point at its position, copy i on point (i mod Width, i div Width),
// under the source's parent, which takes the angle about z.
std::vector<DrawPointDot*> PlaceDots(DrawPointDot* source, Platform::Node* parent, const DrawPointStageData& stage,
                                     const std::vector<glm::vec2>& positions, float angle);
// The dots come in top row first, left to right as they stand on screen after the turn; the hand hint,
// when shown, goes from the first dot to the third.
void PlayInDots(const std::vector<DrawPointDot*>& dots, DragTutorial& hint, bool showHint);
// A right line: its pieces leave the answer, the line joins the drawn ones, and one drawn again the same
// way goes.
void TakeRightLine(DrawPointAnswer& answer, std::vector<DrawPointLine*>& drawnLines, const DrawPointDot& startDot, const DrawPointDot& endDot,
                   DrawPointLine* line);

}  // namespace DrawPointTask
}  // namespace MyProject::DrawPoint
