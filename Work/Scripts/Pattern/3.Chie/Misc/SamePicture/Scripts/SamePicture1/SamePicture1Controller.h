#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureChoice.h"

namespace MyProject {
enum class VoiceType : int;
}

namespace MyProject::SamePicture::SamePicture1 {

// The same window of a pair's pictures on the left and on the right: one picture twice, or both; the
// child answers with the same or the different button. Tables "tasks" and "patterns" (the pairs).
class SamePicture1Controller final : public SamplePictureChoice {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType);

    std::vector<Platform::SpriteRenderer*> m_pictures;

    Platform::Ref<Platform::SpriteRenderer> m_spriteTransformSource;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    float m_layoutSpacing = 6.8f;

public:
    PLATFORM_FIELDS_BASE(SamePicture1Controller, SamplePictureChoice, m_spriteTransformSource, m_sameButton, m_differentButton, m_layoutSpacing)
};

}  // namespace MyProject::SamePicture::SamePicture1
