/*
 * Holds steps shared by the controllers that have dots joined into a figure. Angle and PlaceDots
 * serve the setup, where the caller passes the angle it got from the first into the second.
 * TakeRightLine serves the judging and expects a line already found correct. It updates the
 * caller's answer and list of drawn lines, as nothing is stored here.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/DrawPointTask.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/DrawPointAnswer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/DrawPointDot.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Misc/DrawPointLine.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DrawPoint/Scripts/DrawPoint1/Stage/DrawPointStageData.h"

namespace MyProject::DrawPoint::DrawPointTask {

float Angle(const DrawPointStageData& stage) {
    return stage.IsRandomRotate() ? static_cast<float>(Sorvel::RandomUtils::RandomAt(std::vector<int>{0, 90, 180, 270})) : 0.0f;
}

std::vector<DrawPointDot*> PlaceDots(DrawPointDot* source, Platform::Node* parent, const DrawPointStageData& stage,
                                     const std::vector<glm::vec2>& positions, float angle) {
    std::vector<DrawPointDot*> dots = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, stage.DotCount(), positions);
    // Dots are numbered row by row: with a width of 3, dot 5 gets column 2 and row 1. These grid
    // points ignore the angle, so judging a line does not depend on how the grid is turned.
    for (int i = 0; i < stage.DotCount(); ++i) dots[static_cast<size_t>(i)]->Setup(i % stage.Width(), i / stage.Width());
    glm::vec3 euler = parent->LocalEulerAngles();
    // Only z is replaced; the parent keeps its x and y angles.
    euler.z = angle;
    parent->SetLocalEulerAngles(euler);
    return dots;
}

void TakeRightLine(DrawPointAnswer& answer, std::vector<DrawPointLine*>& drawnLines, const DrawPointDot& startDot, const DrawPointDot& endDot,
                   DrawPointLine* line) {
    answer.Draw(startDot.Point(), endDot.Point());
    // The new line joins the list first, so that TakeRepeats can match it against the earlier
    // ones.
    drawnLines.push_back(line);
    for (DrawPointLine* repeat : DrawPointAnswer::TakeRepeats(drawnLines)) Platform::Destroy(repeat->GetNode());
}

}  // namespace MyProject::DrawPoint::DrawPointTask
