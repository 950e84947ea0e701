/*
 * Fills a choice button from its data: pictures first, then the visibility of the backing, then
 * the words.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/Common/WordCompareChoiceButton.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::WordCompare {

PLATFORM_REGISTER_COMPONENT(ChoiceButton, WordCompareChoiceButton);

void ChoiceButton::Setup(const ChoiceButtonData& data) {
    // Surplus entries are ignored, but missing ones throw before the button changes: two renderers
    // with one sprite fail here, so the indexing below stays in range.
    if (data.Sprites.size() < m_spriteRenderers.size() || data.Words.size() < m_wordTexts.size())
        throw Platform::ArgumentException("a picture and a word for every place of the button");
    for (size_t i = 0; i < m_spriteRenderers.size(); ++i) SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderers[i].Get(), data.Sprites[i]);
    // Pictures with a background of their own need no backing.
    SetAlphaComponentExtensionMethods::SetAlpha2All(this, !data.HasBackground);
    // An unset text is skipped, yet its word still counts in the check above.
    for (size_t i = 0; i < m_wordTexts.size(); ++i)
        if (auto* text = m_wordTexts[i].Get()) text->SetText(data.Words[i]);
}

}  // namespace MyProject::WordCompare
