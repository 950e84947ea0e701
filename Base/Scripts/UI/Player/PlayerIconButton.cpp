/*
 * Fills one avatar choice from its data entry and releases the pictures of the whole row. The
 * array's Dispose goes down through each button to its PlayerIcon, which lets go of its loader.
 */
#include "Base/Scripts/UI/Player/PlayerIconButton.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayerIconButton, PlayerIconButton);
PLATFORM_REGISTER_COMPONENT(PlayerIconButtonArray, PlayerIconButtonArray);

void PlayerIconButton::Setup(const PlayerIconButtonData& data) {
    if (auto* mark = m_selectedImage.Get()) mark->SetActive(data.IsSelected());
    if (auto* icon = m_playerIcon.Get()) icon->Setup(data.PlayerIconMaster());
    if (auto* button = m_buttonEvent.Get()) button->SetOnClick(data.OnClick());
}

void PlayerIconButton::Dispose() {
    if (auto* icon = m_playerIcon.Get()) icon->Dispose();
}

void PlayerIconButtonArray::Dispose() {
    // Without an element list there is nothing to release, and empty references in it are skipped.
    if (const auto* elements = Elements())
        for (const auto& e : *elements)
            if (auto* button = e.Get()) button->Dispose();
}

}  // namespace MyProject
