#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceIllustration/Scripts/Common/IllustrationPatterns.h"

#include <algorithm>
#include <glm/common.hpp>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/RedCircleLineRenderer.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject::SpotTheDifferenceIllustration {

namespace {
// A finger is about this wide on the pictures.
constexpr float kMinCorrectSize = 1.5f;

}  // namespace

void Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName, const PatternTable& patterns,
           const std::string& /*patternsName*/) {
    // A hint position that names no place is no hint, as the hint reads it; it refuses nothing.
    TaskPatternRows::Validate(tasks, tasksName, patterns);
}

void PlaceDifference(const WorkSpotTheDifferenceIllustration1PatternMaster& pattern, Platform::BoxCollider2D* correct,
                     WisdomSelectPart1::RedCircleLineRenderer* circle) {
    const glm::vec2 size{pattern.SizeX(), pattern.SizeY()};
    Platform::Node* area = correct->GetNode();
    area->SetLocalPosition({pattern.OffsetX(), pattern.OffsetY(), area->LocalPosition().z});
    correct->SetSize(glm::max(size, glm::vec2(kMinCorrectSize)));
    circle->Setup(size);
    Platform::Node* rings = circle->GetNode();
    rings->SetLocalPosition({pattern.OffsetX(), pattern.OffsetY(), rings->LocalPosition().z});
    rings->SetLocalScale({0.0f, 0.0f, rings->LocalScale().z});
}

}  // namespace MyProject::SpotTheDifferenceIllustration
