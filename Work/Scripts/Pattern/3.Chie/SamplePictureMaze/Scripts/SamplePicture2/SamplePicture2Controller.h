#pragma once
#include <vector>
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureChoice.h"

namespace MyProject {

// The same window of two pictures side by side, either one picture twice or both of a pair; the child
// answers with the same or the different button. The button's word is spoken, right or wrong.
class SamplePicture2Controller final : public SamplePictureChoice {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType);

    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;  // left, right
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;

private:
    bool m_isSame = false;

public:
    PLATFORM_FIELDS_BASE(SamplePicture2Controller, SamplePictureChoice, m_spriteRenderers, m_sameButton, m_differentButton)
};

}  // namespace MyProject
