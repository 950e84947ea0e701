/*
 * Presents the finished child and waits for Next. OpenAsync fills in the avatar and name, falling
 * back to substitutes when there is no player data, and the scope object hides the panel when the
 * coroutine ends. The avatar picture outlives that and is released by a separate Close.
 */
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/CreateCompletePanel.h"
#include <string>
#include "Base/Scenes/Parent/SetupScene/Scripts/UI/ShownScope.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Base/Scripts/UI/Player/PlayerNameText.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CreateCompletePanel, CreateCompletePanel);

Platform::Task<void> CreateCompletePanel::OpenAsync(std::shared_ptr<PlayerData> playerData) {
    if (!m_initializer || !m_nextButton) throw Platform::NullReferenceException();
    Platform::Ref<CreateCompletePanel> self(this);
    // Lives in the coroutine frame, so the panel stays shown across the await and is hidden on
    // return or on an exception alike.
    ShownScope shown(m_initializer->Open());
    m_voice.Play(this, "setup/007_setup.ogg");

    const std::string name = playerData ? playerData->GetDisplayName(false).Value() : std::string(PLACEHOLDER_NAME);
    const PlayerIconMaster* icon = playerData ? playerData->IconMaster() : nullptr;
    // Reached without player data and also when the player has no icon. The empty check is needed
    // because no index is valid in an empty table; the icon then stays null and is passed on as
    // such.
    if (!icon) {
        const auto& rows = PlayerIconMasterTable::All();
        if (!rows.empty()) icon = &rows[static_cast<size_t>(Sorvel::EnumerableExtensionMethods::Random().Next(static_cast<int>(rows.size())))];
    }
    if (auto* picture = m_playerIcon.Get()) picture->Setup(icon);
    if (auto* text = m_playerNameText.Get()) text->Setup(name);

    Platform::Task<void> next = m_nextButton->OnClickAsync();
    co_await std::move(next);
    // The panel may have been destroyed during the wait, so its voice is reached through the
    // reference.
    if (auto* panel = self.Get()) panel->m_voice.Stop();
}

void CreateCompletePanel::Close() {
    if (auto* picture = m_playerIcon.Get()) picture->Dispose();
}

}  // namespace MyProject
