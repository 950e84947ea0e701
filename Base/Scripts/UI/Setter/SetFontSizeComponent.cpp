/*
 * Changes the font size of the text on a setter's own node, found through a cache. A node without
 * a text is left alone, so Apply does nothing there and raises no error.
 */
#include "Base/Scripts/UI/Setter/SetFontSizeComponent.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetFontSizeComponent, SetFontSizeComponent);

void SetFontSizeComponent::Apply(float fontSize) {
    if (auto* text = m_textCache.Get(this).Get()) text->SetFontSize(fontSize);
}

namespace SetFontSizeComponentExtensionMethods {
using SetterSearch::First;
using SetterSearch::Each;
void SetFontSize2(const Component* c, float v) { First<SetFontSizeComponent>(c).Apply(v); }
void SetFontSize2(const Receivers& list, float v) { Each<SetFontSizeComponent>(list, [&](SetFontSizeComponent& s) { s.Apply(v); }); }
}  // namespace SetFontSizeComponentExtensionMethods

}  // namespace MyProject
