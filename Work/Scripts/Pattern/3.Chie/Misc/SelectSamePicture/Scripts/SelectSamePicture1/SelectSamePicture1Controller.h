#pragma once
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureChoice.h"

namespace Platform {
class Node;
}

namespace MyProject::SelectSamePicture::SelectSamePicture1 {

// The sample: one picture of a pair through the pair's window; two choice buttons from the layout deck
// show the same window of both pictures. The child taps the one that matches; a wrong tap is one miss
// and the task stays open.
class SelectSamePicture1Controller final : public SamplePictureChoice {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int CorrectIndex() const { return m_correctIndex; }
    const std::vector<ChoiceButtonComponent*>& ChoiceButtons() const { return m_choiceButtons; }

    Platform::Ref<Platform::Node> m_sampleTransform;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    LayoutArea m_maxColumnRowData{2, 1};
    float m_layoutSpacing = 1.0f;

private:
    Platform::Task<> AnswerAsync(int index);

    std::vector<ChoiceButtonComponent*> m_choiceButtons;
    int m_correctIndex = 0;

public:
    PLATFORM_FIELDS_BASE(SelectSamePicture1Controller, SamplePictureChoice, m_sampleTransform, m_choiceButtonSource, m_maxColumnRowData,
                         m_layoutSpacing)
};

}  // namespace MyProject::SelectSamePicture::SelectSamePicture1
