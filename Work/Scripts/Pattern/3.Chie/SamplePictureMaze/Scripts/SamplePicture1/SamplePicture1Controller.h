#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureChoice.h"

namespace MyProject {

// A window of one picture of a pair as the sample, the same window of both pictures on two buttons;
// the child taps the one that matches. A wrong tap is one miss and the task stays open.
class SamplePicture1Controller final : public SamplePictureChoice {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> AnswerAsync(int index);

    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;  // cloned once per picture
    float m_layoutSpacing = 4.0f;

private:
    std::vector<SpriteButtonWithCheckmark*> m_spriteButtons;
    int m_correctIndex = 0;

public:
    PLATFORM_FIELDS_BASE(SamplePicture1Controller, SamplePictureChoice, m_sampleSpriteRenderer, m_spriteButtonSource, m_layoutSpacing)
};

}  // namespace MyProject
