/*
 * Mirrors a picture horizontally or vertically, through its sprite renderer or, failing that, its
 * UIFlip. Each axis is set on its own and leaves the other alone, and the free functions let
 * SetterSearch choose the setters.
 */
#include "Base/Scripts/UI/Setter/SetFlipComponent.h"
#include "Base/Scripts/UI/Layout/UIFlip.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetFlipComponent, SetFlipComponent);

// Sets an absolute state instead of toggling, so passing true twice still leaves the picture
// flipped. When both components are present, only the sprite renderer changes.
void SetFlipComponent::SetFlipX(bool flipX) {
    if (auto* sprite = m_spriteRendererCache.Get(this).Get()) sprite->SetFlipX(flipX);
    else if (auto* flip = m_uiFlipCache.Get(this).Get()) flip->SetIsHorizontal(flipX);
}

void SetFlipComponent::SetFlipY(bool flipY) {
    if (auto* sprite = m_spriteRendererCache.Get(this).Get()) sprite->SetFlipY(flipY);
    else if (auto* flip = m_uiFlipCache.Get(this).Get()) flip->SetIsVertical(flipY);
}

namespace SetFlipComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::Each;
using SetterSearch::EachAll;
void SetFlipX2(const Component* c, bool v) { First<SetFlipComponent>(c).SetFlipX(v); }
void SetFlipX2(const Receivers& list, bool v) { Each<SetFlipComponent>(list, [&](SetFlipComponent& s) { s.SetFlipX(v); }); }
void SetFlipY2(const Component* c, bool v) { First<SetFlipComponent>(c).SetFlipY(v); }
void SetFlipY2(const Receivers& list, bool v) { Each<SetFlipComponent>(list, [&](SetFlipComponent& s) { s.SetFlipY(v); }); }
void SetFlipX2All(const Component* c, bool v) { EachAll<SetFlipComponent>(c, [&](SetFlipComponent& s) { s.SetFlipX(v); }); }
void SetFlipY2All(const Component* c, bool v) { EachAll<SetFlipComponent>(c, [&](SetFlipComponent& s) { s.SetFlipY(v); }); }
}  // namespace SetFlipComponentExtensionMethods

}  // namespace MyProject
