/*
 * Writes a name into the node's text component and measures it, doing nothing when that component
 * is missing.
 */
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkNameText, WorkNameText);

void WorkNameText::Setup(const std::string& text) {
    if (auto* t = Text()) t->SetText(text);
}

// Half the scaled width, negated: a preferred width of 200 at a font size amount of 0.8 gives -80.
float WorkNameText::LeftEdge() {
    auto* t = Text();
    if (!t) return 0.0f;
    return -0.5f * t->preferredWidth() * Sorvel::TextExtensionMethods::GetFontSizeAmount(t);
}

void WorkNameText::ForceMeshUpdate() {
    if (auto* t = Text()) t->ForceMeshUpdate();
}

}  // namespace MyProject
