/*
 * Replaces a text's font material on Awake with one of two assigned ones: the outline one if the
 * current material's name contains "Outline" (case matters), otherwise the default, also when
 * there is no current material.
 */
#include "Base/Scripts/UI/TextId/Text_SpriteMaskMaterial.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Text_SpriteMaskMaterial, Text_SpriteMaskMaterial);

void Text_SpriteMaskMaterial::Awake() {
    auto* text = m_textCache.Get(GetNode(), false);
    if (!text) return;
    const auto& current = text->fontMaterial();
    const bool isOutline = current && current->Name().find("Outline") != std::string::npos;
    text->SetFontMaterial(isOutline ? m_outline.Shared() : m_default.Shared());
}

}  // namespace MyProject
