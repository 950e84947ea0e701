#pragma once
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Component.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {

// The drawn size of a sliced or tiled sprite; placed only beside a sprite renderer.
class SetSizeComponent final : public Platform::Component {
public:
    void Apply(glm::vec2 size);
    void Apply(float size) { Apply(glm::vec2(size, size)); }
    void ApplyX(float width);

private:
    Platform::SpriteRenderer& Renderer();
    Sorvel::GetComponentCache<Platform::SpriteRenderer> m_spriteRendererCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetSizeComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetSize2(const Component* c, glm::vec2 size);
void SetSize2(const Component* c, float size);
void SetSize2(const Receivers& list, glm::vec2 size);
void SetSize2(const Receivers& list, float size);
// The sprite's bounds size.
void SetSize2(const Receivers& list, const Platform::Sprite& sprite);
void SetSize2All(const Component* c, glm::vec2 size);
void SetSize2All(const Component* c, float size);
void SetSize2All(const Receivers& list, glm::vec2 size);
void SetSize2All(const Receivers& list, float size);
// The height is kept.
void SetSizeX2(const Component* c, float width);
void SetSizeX2(const Receivers& list, float width);
}  // namespace SetSizeComponentExtensionMethods

}  // namespace MyProject
