#pragma once
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/Common/ColorPictureScreen.h"

namespace Platform {
class Node;
}

namespace MyProject::SelectColorPicture::SelectColorPicture3 {

// One picture in its colour and two buttons, each a colour's name on a plate of its tint: the
// picture's colour and its partner's, in random order. The child taps the one that names the
// picture's colour; every tap says the colour it names, and the other one is a miss.
class SelectColorPicture3Controller final : public ColorPictureScreen {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int CorrectIndex() const { return m_correctIndex; }
    const std::vector<ChoiceButtonComponent*>& ChoiceButtons() const { return m_choiceButtons; }
    // The rows of the buttons, bottom first.
    const std::vector<const ColorPattern*>& Choices() const { return m_choices; }

    Platform::Ref<Platform::Node> m_spriteTransform;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;

private:
    Platform::Task<> AnswerAsync(int index);

    std::vector<const ColorPattern*> m_choices;
    std::vector<ChoiceButtonComponent*> m_choiceButtons;
    int m_correctIndex = 0;

public:
    PLATFORM_FIELDS_BASE(SelectColorPicture3Controller, ColorPictureScreen, m_spriteTransform, m_choiceButtonSource)
};

}  // namespace MyProject::SelectColorPicture::SelectColorPicture3
