#include "Base/Scripts/UI/Setter/SetEnabledComponent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetEnabledComponent, SetEnabledComponent);

void SetEnabledComponent::Apply(bool enabled) {
    if (auto* sprite = m_spriteRendererCache.Get(this).Get()) sprite->SetEnabled(enabled);
    else if (auto* text = m_textCache.Get(this).Get()) text->AsComponent()->SetEnabled(enabled);
    else if (auto* image = m_imageCache.Get(this).Get()) image->SetEnabled(enabled);
}

namespace SetEnabledComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::Each;
using SetterSearch::PerIndex;
void SetEnabled2(const Component* c, bool v) { First<SetEnabledComponent>(c).Apply(v); }
void SetEnabled2(const Receivers& list, bool v) { Each<SetEnabledComponent>(list, [&](SetEnabledComponent& s) { s.Apply(v); }); }
void SetEnabled2(const Receivers& list, const std::vector<bool>& v) {
    PerIndex<SetEnabledComponent>(list, v, [](SetEnabledComponent& s, bool b) { s.Apply(b); });
}
}  // namespace SetEnabledComponentExtensionMethods

}  // namespace MyProject
