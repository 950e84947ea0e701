/*
 * Declares a component whose SetupAsync builds a question and whose AnswerAsync runs for each tap
 * on a number button. What belongs to one question travels between them in a Task, so the fields
 * here are only settings and scene references that both read.
 */
#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject::NumberArea {

// One random shape of squares in one colour and three number buttons: how many squares is it?
class NumberArea1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Declared only, which is enough for a shared_ptr parameter; the definition and its details
    // stay in the .cpp.
    struct Task;
    Platform::Task<> AnswerAsync(std::shared_ptr<Task> task, int index);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    // Model for the squares of the shape; setup passes it on together with the node to scale and
    // the spacing.
    Platform::Ref<SetColorComponent> m_cellTransformSource;
    Platform::Ref<NumberButton> m_answerButtonSource;
    TweenJumpSetting m_tweenJumpSetting;
    Platform::Ref<Platform::Node> m_scaleTransform;
    float m_cellTransformLayoutSpacing = 0;
    float m_answerButtonLayoutSpacing = 0;
    // By the shape's height in rows, less one.
    std::vector<float> m_scales;
    // The colours a question may use; setup picks one for the whole shape.
    std::vector<CommonSpriteColorType> m_colorTypes;
    PLATFORM_FIELDS(NumberArea1Controller, m_workVoicePlayer, m_cellTransformSource, m_answerButtonSource, m_tweenJumpSetting, m_scaleTransform,
                    m_cellTransformLayoutSpacing, m_answerButtonLayoutSpacing, m_scales, m_colorTypes)
};

}  // namespace MyProject::NumberArea
