#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Scripts/OverlapShape1/OverlapShapePicks.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/OverlapShape/Scripts/OverlapShape1/ShapeSpriteRenderers.h"

namespace MyProject::OverlapShape::OverlapShape1 {

// A row of coloured shapes in the order they are laid on one another, and two buttons each showing
// them stacked: one in that order, one with two neighbours exchanged. The right button slides the
// sample shapes together; a wrong one shakes and counts a miss, and the task stays open.
// The row's tables "tasks" (WorkOverlapShape1Master) and "pictures" (WorkOverlapShapeSpriteMaster).
class OverlapShape1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct Task;
    Platform::Task<> AnswerAsync(std::shared_ptr<Task> task, size_t button);

    Platform::Ref<ShapeSpriteRenderers> m_sampleShapeSpriteRenderers;
    // The colours a task draws from, each at most once.
    std::vector<CommonSpriteColorType> m_colorTypes;
    std::vector<Platform::Ref<ShapeSpriteRenderers>> m_answerButtonSpriteRenderers;
    std::vector<Platform::Ref<ButtonEvent>> m_answerButtons;

public:
    PLATFORM_FIELDS(OverlapShape1Controller, m_sampleShapeSpriteRenderers, m_colorTypes, m_answerButtonSpriteRenderers, m_answerButtons)
};

}  // namespace MyProject::OverlapShape::OverlapShape1
