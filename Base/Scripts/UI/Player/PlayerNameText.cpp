/*
 * Writes the given name into the text that the cache finds for the node; without one nothing
 * happens.
 */
#include "Base/Scripts/UI/Player/PlayerNameText.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayerNameText, PlayerNameText);

void PlayerNameText::Setup(const std::string& text) {
    if (auto* t = m_textCache.Get(GetNode(), false)) t->SetText(text);
}

}  // namespace MyProject
