// The shared question widgets of the test families: multi-picture choices, the sentence underline and the
// characters a blank may take.
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "ComprehensionTest/Common/Misc/GetAllHideIndexesExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/MultipleSpriteChoiceButton.h"
#include "ComprehensionTest/Common/Misc/SentenceUnderlineSpriteRenderer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MultipleSpriteChoiceButton, MultipleSpriteChoiceButton);
PLATFORM_REGISTER_COMPONENT(SentenceUnderlineSpriteRenderer, SentenceUnderlineSpriteRenderer);

// Makes one copy of the template per sprite and appends the copies to m_spriteRenderers. A call
// with 3 sprites followed by one with 2 leaves five entries there, the first three still being the
// older pictures.
void MultipleSpriteChoiceButton::Setup(const std::vector<SpritePtr>& sprites) {
    Platform::SpriteRenderer* source = m_spriteRendererSource.Get();
    if (!source) throw Platform::NullReferenceException("MultipleSpriteChoiceButton has no picture template");
    const int count = static_cast<int>(sprites.size());
    std::vector<Platform::SpriteRenderer*> copies = m_column >= 1 ? CloneExtensionMethods::Clone(source, count, m_column, m_layoutSpacing)
                                                                  : CloneExtensionMethods::Clone(source, count, m_layoutSpacing);
    // sprites[i] is read without a check, which relies on Clone giving back no more than count
    // copies.
    for (size_t i = 0; i < copies.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndScale2(copies[i], sprites[i]);
    m_spriteRenderers.insert(m_spriteRenderers.end(), copies.begin(), copies.end());
}

void MultipleSpriteChoiceButton::Setup(const std::vector<SpritePtr>& sprites, const CommonLayoutMaster& commonLayoutMaster) {
    Platform::SpriteRenderer* source = m_spriteRendererSource.Get();
    if (!source) throw Platform::NullReferenceException("MultipleSpriteChoiceButton has no picture template");
    // The layout, not the sprite list, sets the number of pictures.
    const int count = static_cast<int>(commonLayoutMaster.LocalPositions().size());
    std::vector<Platform::SpriteRenderer*> copies = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, count, commonLayoutMaster, m_layoutSpacing);
    // A short list is filled up with null and a long one is cut: with 5 positions, 3 sprites leave
    // the last two copies with a null sprite, while 7 sprites leave the last two sprites unused.
    for (size_t i = 0; i < copies.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndScale2(copies[i], i < sprites.size() ? sprites[i] : nullptr);
    m_spriteRenderers.insert(m_spriteRenderers.end(), copies.begin(), copies.end());
}

void MultipleSpriteChoiceButton::Setup(const SpritePtr& sprite, const CommonLayoutMaster& commonLayoutMaster) {
    // The list is built to the layout's own length, 4 positions giving 4 entries of the same
    // sprite, so the filling with null in the list overload does not come into play.
    Setup(std::vector<SpritePtr>(commonLayoutMaster.LocalPositions().size(), sprite), commonLayoutMaster);
}

namespace MultipleSpriteChoiceButtonExtensionMethods {

// Walks the buttons, so surplus entries are ignored. A list that is too short makes at() throw
// std::out_of_range, after the buttons before that one have already been filled.
void Setup(const std::vector<MultipleSpriteChoiceButton*>& buttons, const std::vector<std::vector<SpritePtr>>& spritesArray) {
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->Setup(spritesArray.at(i));
}

void Setup(const std::vector<MultipleSpriteChoiceButton*>& buttons, const std::vector<std::vector<SpritePtr>>& spritesArray,
           const std::vector<const CommonLayoutMaster*>& commonLayoutMasters) {
    // The layout pointer is dereferenced directly, so each entry used must be non-null.
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->Setup(spritesArray.at(i), *commonLayoutMasters.at(i));
}

void Setup(const std::vector<MultipleSpriteChoiceButton*>& buttons, const std::vector<SpritePtr>& sprites,
           const std::vector<const CommonLayoutMaster*>& commonLayoutMasters) {
    // sprites.at(i) is a single sprite here, which picks the overload that repeats it over the
    // whole layout.
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->Setup(sprites.at(i), *commonLayoutMasters.at(i));
}

}  // namespace MultipleSpriteChoiceButtonExtensionMethods

// Fits the bar to the text as it is at this moment: position and width are read once and not
// followed afterwards. Set the sentence first, and call this again when it changes.
void SentenceUnderlineSpriteRenderer::Setup(Platform::TextBase* sentenceText) {
    if (!sentenceText) throw Platform::NullReferenceException();
    // Searched for on the first call and kept, so later calls reuse the same renderer.
    if (!m_spriteRendererCache) m_spriteRendererCache = GetNode()->GetComponent<Platform::SpriteRenderer>();
    Platform::SpriteRenderer* bar = m_spriteRendererCache.Get();
    if (!bar) throw Platform::NullReferenceException("SentenceUnderlineSpriteRenderer needs a sprite renderer on " + GetNode()->Name());
    const CommonSpriteColorType type = UsedColorTypes::UnusedElementAtRandom(COLOR_TYPES);
    Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetColor(type);
    // Replaces whatever alpha the looked-up colour had; red, green and blue stay as they were.
    color.a = ALPHA;
    const auto* textComponent = dynamic_cast<const Platform::Component*>(sentenceText);
    // Local x is relative to each node's own parent, so the bar lines up with the sentence when
    // both parents agree in position and scale. If the text is not a Component, the bar keeps its
    // x and still gets its width and colour.
    if (textComponent) Sorvel::ComponentExtensionMethods::SetLocalPositionX(this, textComponent->GetNode()->LocalPosition().x);
    Sorvel::SpriteRendererExtensionMethods::SetSizeX(bar, sentenceText->preferredWidth());
    bar->SetColor(color);
}

// The results index the vector's entries, not bytes, so each entry has to be one whole character.
// For キ, ャ, ラ, ー the result is 0 and 2. An empty word, or one made up only of skipped characters,
// gives an empty list, which a caller has to expect before picking from it.
std::vector<int> GetAllHideIndexesExtensionMethods::GetAllHideIndexes(const std::vector<std::string>& characters) {
    std::vector<int> indexes;
    for (size_t i = 0; i < characters.size(); ++i) {
        const Sorvel::NullableText character(characters[i]);
        if (!MyProjectUtils::IsSmallCharacter(character) && !MyProjectUtils::IsProlongedSoundMark(character)) indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

}  // namespace MyProject
