/*
 * Makes the sprite, line and tilemap renderers below a component's node show only inside sprite
 * masks. NodeOf checks the receiver before any renderer is changed.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tilemap/TilemapRenderer.h"

namespace Sorvel::ComponentExtensionMethods {

void SetMaskInteractionInChildrenWithoutSelfIncludeInactive(const Platform::Component* self) {
    Platform::Node* node = NodeOf(self);
    // The search is by type, so each renderer type has its own pass over the same node; a further
    // type would need a further loop.
    for (auto* r : NodeExtensionMethods::GetComponentsInChildrenWithoutSelf<Platform::SpriteRenderer>(node, true))
        r->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
    for (auto* r : NodeExtensionMethods::GetComponentsInChildrenWithoutSelf<Platform::LineRenderer>(node, true))
        r->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
    for (auto* r : NodeExtensionMethods::GetComponentsInChildrenWithoutSelf<Platform::TilemapRenderer>(node, true))
        r->SetMaskInteraction(Platform::SpriteMaskInteraction::VisibleInsideMask);
}

}  // namespace Sorvel::ComponentExtensionMethods
