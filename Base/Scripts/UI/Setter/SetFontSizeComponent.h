/*
 * Declares the font size setter and the free functions that reach it from a piece or a list of
 * pieces.
 */
#pragma once
#include "Base/Scripts/UI/Setter/SetterSearch.h"
#include "Packages/Sorvel.Library/Runtime/ComponentCache/GetComponentCache.h"
#include "Platform/Core/Component.h"

namespace Platform {
class TextBase;
}

namespace MyProject {

class SetFontSizeComponent final : public Platform::Component {
public:
    void Apply(float fontSize);

private:
    // Looked up from the setter itself on each Apply, so no text has to be assigned beforehand.
    Sorvel::GetComponentCache<Platform::TextBase> m_textCache;
};

// Finds the setters below a piece (see SetterSearch).
namespace SetFontSizeComponentExtensionMethods {
using Platform::Component;
using SetterSearch::Receivers;
void SetFontSize2(const Component* c, float fontSize);
void SetFontSize2(const Receivers& list, float fontSize);
}  // namespace SetFontSizeComponentExtensionMethods

}  // namespace MyProject
