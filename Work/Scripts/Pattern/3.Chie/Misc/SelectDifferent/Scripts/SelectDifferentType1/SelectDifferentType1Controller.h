#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureChoice.h"

namespace MyProject {

class WorkVoicePlayer;

namespace SelectDifferentType {

// The same window of both pictures of a pair side by side, and two buttons naming kinds of difference:
// the kind the pair differs in and one other. Every tap speaks its kind; the other one is a miss.
// Tables "tasks" (a task and the pairs it may draw) and "patterns" (the pairs, their window and kind).
class SelectDifferentType1Controller final : public SamplePictureChoice {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteTransformSource;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    float m_layoutSpacing = 5.0f;

private:
    Platform::Task<> AnswerAsync(int index);

    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<Platform::SpriteRenderer*> m_pictures;
    std::vector<ChoiceButtonComponent*> m_buttons;
    std::vector<DifferentType> m_kinds;
    int m_correctIndex = 0;

public:
    PLATFORM_FIELDS_BASE(SelectDifferentType1Controller, SamplePictureChoice, m_spriteTransformSource, m_choiceButtonSource, m_layoutSpacing)
};

}  // namespace SelectDifferentType
}  // namespace MyProject
