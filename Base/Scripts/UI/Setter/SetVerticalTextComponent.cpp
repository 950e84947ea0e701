/*
 * Switches texts to vertical layout with the given offsets, through the setters found below one
 * receiver or each of a list.
 */
#include "Base/Scripts/UI/Setter/SetVerticalTextComponent.h"
#include "Base/Scripts/System/TweenExtensions/TweenTextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetVerticalTextComponent, SetVerticalTextComponent);

void SetVerticalTextComponent::Apply(const JsonOffsets& offsets) {
    // A node without a text is skipped quietly; only a missing setter throws. In a list, that
    // exception leaves the later receivers untouched.
    if (auto* text = m_textCache.Get(this).Get()) TweenTextExtensionMethods::ToVertical(text, offsets);
}

namespace SetVerticalTextComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::Each;
void ToVertical2(const Component* c, const JsonOffsets& o) { First<SetVerticalTextComponent>(c).Apply(o); }
void ToVertical2(const Receivers& list, const JsonOffsets& o) {
    Each<SetVerticalTextComponent>(list, [&](SetVerticalTextComponent& s) { s.Apply(o); });
}
}  // namespace SetVerticalTextComponentExtensionMethods

}  // namespace MyProject
