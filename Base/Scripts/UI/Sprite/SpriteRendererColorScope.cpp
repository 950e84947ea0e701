/*
 * Colours a sprite renderer for a while: construction sets the new colour and Dispose writes the
 * old one back. The old colour is either read from the renderer or supplied by the caller.
 */
#include "Base/Scripts/UI/Sprite/SpriteRendererColorScope.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {
Platform::SpriteRenderer& Require(Platform::SpriteRenderer* r) {
    if (!r) throw Platform::NullReferenceException();
    return *r;
}
}  // namespace

// Require runs before color() is read, so a null renderer throws here. The old colour is read
// before the other constructor overwrites it.
SpriteRendererColorScope::SpriteRendererColorScope(Platform::SpriteRenderer* renderer, Platform::Color color)
    : SpriteRendererColorScope(renderer, Require(renderer).color(), color) {}

SpriteRendererColorScope::SpriteRendererColorScope(Platform::SpriteRenderer* renderer, Platform::Color oldColor, Platform::Color color)
    : m_spriteRenderer(renderer), m_oldColor(oldColor) {
    Require(renderer).SetColor(color);
}

void SpriteRendererColorScope::Dispose() {
    if (m_isDisposed) return;
    // A second Dispose returns early and cannot overwrite a colour set since the first.
    m_isDisposed = true;
    // A renderer destroyed in the meantime is simply skipped.
    if (auto* r = m_spriteRenderer.Get()) r->SetColor(m_oldColor);
}

namespace SpriteRendererColorScopeExtensionMethods {
std::shared_ptr<SpriteRendererColorScope> ColorScope(Platform::SpriteRenderer* renderer, Platform::Color color) {
    return std::make_shared<SpriteRendererColorScope>(renderer, color);
}
std::shared_ptr<SpriteRendererColorScope> ColorScope(Platform::SpriteRenderer* renderer, Platform::Color oldColor, Platform::Color color) {
    return std::make_shared<SpriteRendererColorScope>(renderer, oldColor, color);
}
}  // namespace SpriteRendererColorScopeExtensionMethods

}  // namespace MyProject
