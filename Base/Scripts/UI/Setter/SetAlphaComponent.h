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
class IHasBackground;
}

namespace MyProject {

// Sprite renderer, else rich text, else UI image, else nothing.
class SetAlphaComponent final : public Platform::Component {
public:
    void Apply(float alpha);

private:
    Sorvel::GetComponentCache<Platform::SpriteRenderer> m_spriteRendererCache;
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
    Sorvel::GetComponentCache<Platform::UI::Image> m_imageCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetAlphaComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetAlpha2(const Component* c, float alpha);
void SetAlpha2(const Receivers& list, float alpha);
void SetAlpha2(const Receivers& list, const std::vector<float>& alphas);
// Visible: alpha 1; hidden: 0.
void SetAlpha2(const Component* c, bool isVisible);
void SetAlpha2(const Receivers& list, bool isVisible);
void SetAlpha2(const Receivers& list, const std::vector<bool>& isVisibles);
// A picture whose row brings its own background stays hidden.
void SetAlpha2(const Component* c, const IHasBackground& holder);
void SetAlpha2(const Receivers& list, const IHasBackground& holder);
void SetAlpha2(const Receivers& list, const std::vector<const IHasBackground*>& holders);
// Inactive nodes too.
void SetAlpha2All(const Component* c, float alpha);
void SetAlpha2All(const Component* c, bool isVisible);
void SetAlpha2All(const Receivers& list, const std::vector<bool>& isVisibles);
}  // namespace SetAlphaComponentExtensionMethods

}  // namespace MyProject
