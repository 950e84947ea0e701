#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Component.h"

namespace Platform {
class SpriteRenderer;
}

namespace MyProject {

// The sprite renderer's flip flags; nothing on a node without one.
class SetFlipComponent final : public Platform::Component {
public:
    void SetFlipX(bool flipX);
    void SetFlipY(bool flipY);

private:
    Sorvel::GetComponentCache<Platform::SpriteRenderer> m_spriteRendererCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetFlipComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetFlipX2(const Component* c, bool flip);
void SetFlipX2(const Receivers& list, bool flip);
void SetFlipY2(const Component* c, bool flip);
void SetFlipY2(const Receivers& list, bool flip);
void SetFlipX2All(const Component* c, bool flip);
void SetFlipY2All(const Component* c, bool flip);
}  // namespace SetFlipComponentExtensionMethods

}  // namespace MyProject
