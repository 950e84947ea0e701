#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Component.h"

namespace Platform {
class SpriteRenderer;
}

namespace MyProject {

class UIFlip;

// The sprite renderer's flip flags, else the UI flip effect's axes; nothing on a node with neither.
class SetFlipComponent final : public Platform::Component {
public:
    void SetFlipX(bool flipX);
    void SetFlipY(bool flipY);

private:
    Sorvel::GetComponentCache<Platform::SpriteRenderer> m_spriteRendererCache;
    Sorvel::GetComponentCache<UIFlip> m_uiFlipCache;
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
