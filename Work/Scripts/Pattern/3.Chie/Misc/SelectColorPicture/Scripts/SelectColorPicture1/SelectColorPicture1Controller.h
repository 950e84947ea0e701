#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/Common/ColorPictureScreen.h"

namespace MyProject::SelectColorPicture::SelectColorPicture1 {

// Both pictures of a pair, one thing in two colours, on two buttons; the title names the asked
// picture's colour in its tint. The child taps the picture of that colour; the other one is a miss.
class SelectColorPicture1Controller final : public ColorPictureScreen {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int CorrectIndex() const { return m_correctIndex; }
    const std::vector<ChoiceButtonComponent*>& ChoiceButtons() const { return m_choiceButtons; }

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    float m_layoutSpacing = 5.6f;

private:
    Platform::Task<> AnswerAsync(int index);

    std::vector<ChoiceButtonComponent*> m_choiceButtons;
    int m_correctIndex = 0;

public:
    PLATFORM_FIELDS_BASE(SelectColorPicture1Controller, ColorPictureScreen, m_choiceButtonSource, m_layoutSpacing)
};

}  // namespace MyProject::SelectColorPicture::SelectColorPicture1
