/*
 * Enables or disables the one drawing component a node offers, while the node itself stays as it
 * is. The overloads let SetterSearch find the setters and pass each its flag, either shared or
 * taken by index.
 */
#include "Base/Scripts/UI/Setter/SetEnabledComponent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Image.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetEnabledComponent, SetEnabledComponent);

void SetEnabledComponent::Apply(bool enabled) {
    const SetterTargetCache::Target target = m_targetCache.Find(this);
    // The chain stops at the first target present, so on a node with both a sprite renderer and a
    // text, the text keeps its state.
    if (auto* sprite = target.sprite) sprite->SetEnabled(enabled);
    else if (auto* text = target.text) text->AsComponent()->SetEnabled(enabled);
    else if (auto* image = target.image) image->SetEnabled(enabled);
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
