#pragma once
#include <vector>
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/AgeButton.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/AgeQuestionType.h"
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Asks the child's age: button i stands for the answer i + 1; Next stays grey until one is chosen.
class AgeQuestionPanel final : public Sorvel::CacheableBehaviour {
public:
    // The chosen age, NONE on Back. The panel stays shown until Close.
    Platform::Task<AgeQuestionType> OpenAsync(AgeQuestionType selectedAgeQuestionType);
    void Close();
    void Setup();

    AgeButton* AgeButtonAt(int index) const;

private:
    Platform::Ref<ButtonEvent> m_backButton;
    std::vector<Platform::Ref<AgeButton>> m_ageButtons;
    Platform::Ref<ButtonEvent> m_nextButton;
    Platform::Ref<Sorvel::OpenableComponent> m_initializer;

public:
    PLATFORM_FIELDS(AgeQuestionPanel, m_backButton, m_ageButtons, m_nextButton, m_initializer)

private:
    Sorvel::Selectable<AgeQuestionType> m_selectedAgeQuestionType{AgeQuestionType::NONE};
    OwnedVoice m_voice;
};

}  // namespace MyProject
