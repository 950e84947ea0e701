/*
 * Holds a temporary colour on a sprite renderer together with what is needed to undo it. The
 * ColorScope helpers build the scope as a shared pointer, and the holder ends it with Dispose.
 */
#pragma once
#include <memory>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

// Shows a colour on a renderer until disposed; the first Dispose puts the remembered colour back.
class SpriteRendererColorScope final : public Sorvel::IDisposable {
public:
    SpriteRendererColorScope(Platform::SpriteRenderer* renderer, Platform::Color color);
    // For when the colour to return to is not the one showing now.
    SpriteRendererColorScope(Platform::SpriteRenderer* renderer, Platform::Color oldColor, Platform::Color color);
    // Does not restore the colour: dropping the scope without Dispose leaves the new one showing.
    ~SpriteRendererColorScope() override = default;
    void Dispose() override;

private:
    // A Ref, so Dispose can tell when the renderer is gone.
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Color m_oldColor;
    bool m_isDisposed = false;
};

namespace SpriteRendererColorScopeExtensionMethods {
std::shared_ptr<SpriteRendererColorScope> ColorScope(Platform::SpriteRenderer* renderer, Platform::Color color);
std::shared_ptr<SpriteRendererColorScope> ColorScope(Platform::SpriteRenderer* renderer, Platform::Color oldColor, Platform::Color color);
}  // namespace SpriteRendererColorScopeExtensionMethods

}  // namespace MyProject
