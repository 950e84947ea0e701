/*
 * Loads the picture of an avatar row into the node's image, with PathOf of the subclass choosing
 * which picture of the row. Setup remembers the row by address, and Forget clears that along with
 * the loader, so the same row loads again afterwards.
 */
#include "Base/Scripts/UI/Player/PlayerIcon.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayerIcon, PlayerIcon);
PLATFORM_REGISTER_COMPONENT(PlayerIconInTitle, PlayerIconInTitle);

Platform::UI::Image* PlayerIconBase::Image() {
    auto* image = GetNode()->GetComponent<Platform::UI::Image>();
    return image ? image : GetNode()->AddComponent<Platform::UI::Image>();
}

void PlayerIconBase::Setup(const PlayerIconMaster* playerIconMaster) {
    // A null row leaves the present picture as it is.
    if (!playerIconMaster || playerIconMaster == m_playerIconMaster) return;
    m_playerIconMaster = playerIconMaster;
    // Copied, so the lambda below does not lean on the row's own string.
    const std::string path = PathOf(*playerIconMaster);
    ImageSpriteLoad::Start(this, Image(), m_loader, [path] { return path; });
}

void PlayerIconBase::Forget() {
    m_playerIconMaster = nullptr;
    ImageSpriteLoad::Release(m_loader);
}

}  // namespace MyProject
