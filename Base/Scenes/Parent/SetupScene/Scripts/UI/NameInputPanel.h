#pragma once
#include <optional>
#include <string>
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Base/Scripts/System/Validation/PlayerNameValidator.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerNameInputField.h"
#include "Base/Scripts/UI/Player/TitleSelectButton.h"
#include "Base/Scripts/UI/TitleSelectDialog/TitleSelectDialog.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class PlayerTitleMaster;

// The first child's name and the title that follows it.
class NameInputPanel final : public Sorvel::CacheableBehaviour {
public:
    struct Answer {
        std::optional<std::string> name;
        const PlayerTitleMaster* title = nullptr;
    };
    // The confirmed name (the stand-in name for an empty field; blanks are a name) and title; both none
    // on Back. The panel hides itself when it answers.
    Platform::Task<Answer> OpenAsync(std::string oldPlayerName, const PlayerTitleMaster* playerTitleMaster);

    PlayerNameInputField* InputField() const { return m_inputField.Get(); }

private:
    void RefreshTitleButton();

    Platform::Ref<ButtonEvent> m_backButton;
    Platform::Ref<PlayerNameInputField> m_inputField;
    Platform::Ref<TitleSelectButton> m_titleSelectButton;
    Platform::Ref<ButtonEvent> m_playerCreateButton;
    Platform::Ref<Sorvel::OpenableComponent> m_initializer;
    Platform::Ref<TitleSelectDialog> m_titleSelectDialog;
    PlayerNameValidator m_playerNameValidator;

public:
    PLATFORM_FIELDS(NameInputPanel, m_backButton, m_inputField, m_titleSelectButton, m_playerCreateButton, m_initializer,
                    m_titleSelectDialog, m_playerNameValidator)

private:
    const PlayerTitleMaster* m_playerTitleMaster = nullptr;
    OwnedVoice m_voice;
};

}  // namespace MyProject
