#pragma once
#include <memory>
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/Player/PlayerNameText.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class PlayerData;

// Shows the child just made, with its avatar and name; only Next leads on.
class CreateCompletePanel final : public Sorvel::CacheableBehaviour {
public:
    // Ends on Next; the panel hides itself.
    Platform::Task<void> OpenAsync(std::shared_ptr<PlayerData> playerData);
    // Releases the avatar picture.
    void Close();

    static constexpr const char* PLACEHOLDER_NAME = "ああああああああちゃん";

private:
    Platform::Ref<PlayerIcon> m_playerIcon;
    Platform::Ref<PlayerNameText> m_playerNameText;
    Platform::Ref<ButtonEvent> m_nextButton;
    Platform::Ref<Sorvel::OpenableComponent> m_initializer;

public:
    PLATFORM_FIELDS(CreateCompletePanel, m_playerIcon, m_playerNameText, m_nextButton, m_initializer)

private:
    OwnedVoice m_voice;
};

}  // namespace MyProject
