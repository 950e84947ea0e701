#pragma once
#include "Base/Scripts/Audio/Audio/Player/OwnedVoice.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerIconButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class PlayerIconMaster;

// The child picks an avatar; Next stays grey until one is picked.
class IconSelectPanel final : public Sorvel::CacheableBehaviour {
public:
    // The chosen avatar, or none on Back. The panel stays shown until Close, so that it is still seen
    // while the child is being made.
    Platform::Task<const PlayerIconMaster*> OpenAsync(const PlayerIconMaster* oldPlayerIconMaster);
    void Setup();
    void Close();

    const PlayerIconMaster* Selected() const { return m_selectedPlayerIconMaster.Value(); }
    PlayerIconButtonArray* Buttons() const { return m_playerIconButtonArray.Get(); }
    int SetupCount() const { return m_setupCount; }

private:
    Platform::Ref<ButtonEvent> m_backButton;
    Platform::Ref<ButtonEvent> m_nextButton;
    Platform::Ref<PlayerIconButtonArray> m_playerIconButtonArray;
    Platform::Ref<Sorvel::OpenableComponent> m_initializer;

public:
    PLATFORM_FIELDS(IconSelectPanel, m_backButton, m_nextButton, m_playerIconButtonArray, m_initializer)

private:
    Sorvel::Selectable<const PlayerIconMaster*> m_selectedPlayerIconMaster{nullptr};
    OwnedVoice m_voice;
    bool m_isDecide = false;
    int m_setupCount = 0;
};

}  // namespace MyProject
