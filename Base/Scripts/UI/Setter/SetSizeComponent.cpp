/*
 * Sets the drawn size of sprite renderers, as a pair, as one number for both sides, or as a width
 * alone. The free functions pick the setters through SetterSearch, and the writes all go through
 * Renderer(), which throws when no sprite renderer is there.
 */
#include "Base/Scripts/UI/Setter/SetSizeComponent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetSizeComponent, SetSizeComponent);

Platform::SpriteRenderer& SetSizeComponent::Renderer() { return SetterSearch::Required(m_spriteRendererCache.Get(this).Get()); }

void SetSizeComponent::Apply(glm::vec2 size) { Renderer().SetSize(size); }

void SetSizeComponent::ApplyX(float width) {
    Platform::SpriteRenderer& r = Renderer();
    // The size is written as a pair, so the current height is read back in: a 4 x 3 sprite given
    // width 10 becomes 10 x 3.
    r.SetSize(glm::vec2(width, r.size().y));
}

namespace SetSizeComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::Each;
using SetterSearch::EachAll;
using S = SetSizeComponent;
void SetSize2(const Component* c, glm::vec2 v) { First<S>(c).Apply(v); }
// One number makes a square: 2 gives 2 x 2.
void SetSize2(const Component* c, float v) { First<S>(c).Apply(v); }
void SetSize2(const Receivers& list, glm::vec2 v) { Each<S>(list, [&](S& s) { s.Apply(v); }); }
void SetSize2(const Receivers& list, float v) { Each<S>(list, [&](S& s) { s.Apply(v); }); }
void SetSize2(const Receivers& list, const Platform::Sprite& sprite) {
    // Bounds are three-dimensional; the depth is dropped.
    glm::vec3 size = sprite.bounds().size();
    SetSize2(list, glm::vec2(size.x, size.y));
}
// Unlike SetSize2, a subtree without an active setter is passed over without an exception.
void SetSize2All(const Component* c, glm::vec2 v) { EachAll<S>(c, [&](S& s) { s.Apply(v); }); }
void SetSize2All(const Component* c, float v) { EachAll<S>(c, [&](S& s) { s.Apply(v); }); }
void SetSize2All(const Receivers& list, glm::vec2 v) {
    for (const Component* c : list) SetSize2All(c, v);
}
void SetSize2All(const Receivers& list, float v) {
    for (const Component* c : list) SetSize2All(c, v);
}
void SetSizeX2(const Component* c, float w) { First<S>(c).ApplyX(w); }
void SetSizeX2(const Receivers& list, float w) { Each<S>(list, [&](S& s) { s.ApplyX(w); }); }
}  // namespace SetSizeComponentExtensionMethods

}  // namespace MyProject
