#pragma once
#include <memory>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/TweenJumpSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberArea/Scripts/Common/NumberAreaPanel.h"

namespace MyProject::NumberArea {

// Two random shapes side by side, each on its panel in its own colour. The row's question: by how many
// squares the larger is larger ("difference", number buttons), whether both are alike ("same", the same
// and different buttons) or which is larger ("larger", a tap on a panel). After a right answer both
// shapes glide into one compact block and are counted.
class NumberAreaTwoShapesController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    enum class Question { Difference, Same, Larger };
    // The row's question; ArgumentException for a value the kind does not know.
    static Question QuestionOf(const WorkMixPatternSetupData& setupData);
    // Where a panel's k-th square stands in the compact block: maxNumber places, rounded-root columns.
    static std::vector<glm::vec2> BlockPositions(int maxNumber, float spacing);

private:
    struct Task;
    Platform::Task<> AnswerAsync(std::shared_ptr<Task> task, int index);
    Platform::Task<> AnswerSameAsync(std::shared_ptr<Task> task, bool isCorrect, const Platform::Component* button, VoiceType voiceType);
    Platform::Task<> MoveIntoBlockAsync(const Task& task);
    Platform::Task<> CountBothAsync(const Task& task);

    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<Panel> m_panelSource;
    TweenJumpSetting m_tweenJumpSetting;
    Platform::Ref<NumberButton> m_answerButtonSource;
    Platform::Ref<CorrectNumberEffect> m_correctNumberSource;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    float m_panelLayoutSpacing = 0;
    float m_answerButtonLayoutSpacing = 2.25f;
    float m_correctMoveLayoutSpacing = 1.6875f;
    // By the larger side of the two shapes' boxes, less one.
    std::vector<float> m_scales;
    std::vector<CommonSpriteColorType> m_colorTypes;
    PLATFORM_FIELDS(NumberAreaTwoShapesController, m_workVoicePlayer, m_panelSource, m_tweenJumpSetting, m_answerButtonSource, m_correctNumberSource,
                    m_sameButton, m_differentButton, m_panelLayoutSpacing, m_answerButtonLayoutSpacing, m_correctMoveLayoutSpacing, m_scales,
                    m_colorTypes)
};

}  // namespace MyProject::NumberArea
