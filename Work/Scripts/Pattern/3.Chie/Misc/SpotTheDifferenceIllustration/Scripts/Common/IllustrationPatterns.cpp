#include "Work/Scripts/Pattern/3.Chie/Misc/SpotTheDifferenceIllustration/Scripts/Common/IllustrationPatterns.h"

#include <algorithm>
#include <glm/common.hpp>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/RedCircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintSprites.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject::SpotTheDifferenceIllustration {

namespace {
// A finger is about this wide on the pictures.
constexpr float kMinCorrectSize = 1.5f;

bool IsPositionName(const std::string& text) {
    using Work::Machigaisagashi2Controller::HintSprites;
    return text == "NONE" || HintSprites::ParseCorrectPositionType(text) != HintSprites::CorrectPositionType::NONE;
}
}  // namespace

void Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName, const PatternTable& patterns,
           const std::string& patternsName) {
    TaskPatternRows::Validate(tasks, tasksName, patterns);
    for (const WorkTaskPatternMaster& task : tasks)
        for (int id : task.PatternIds()) {
            const WorkSpotTheDifferenceIllustration1PatternMaster& pattern = *TaskPatternRows::Find(patterns, id);
            if (!IsPositionName(pattern.CorrectPosition()))
                throw Platform::InvalidOperationException(patternsName + " pattern " + std::to_string(id) + " (task " + std::to_string(task.TaskId()) +
                                                          "): hint position \"" + pattern.CorrectPosition() +
                                                          "\" is none of UP, DOWN, LEFT, RIGHT, CENTER, NONE");
        }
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
