#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Component.h"

namespace Platform {
class SpriteRenderer;
class TextBase;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

// Sprite renderer, else rich text, else UI image, else nothing.
class SetEnabledComponent final : public Platform::Component {
public:
    void Apply(bool enabled);

private:
    Sorvel::GetComponentCache<Platform::SpriteRenderer> m_spriteRendererCache;
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
    Sorvel::GetComponentCache<Platform::UI::Image> m_imageCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetEnabledComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetEnabled2(const Component* c, bool enabled);
void SetEnabled2(const Receivers& list, bool enabled);
void SetEnabled2(const Receivers& list, const std::vector<bool>& enableds);
}  // namespace SetEnabledComponentExtensionMethods

}  // namespace MyProject
