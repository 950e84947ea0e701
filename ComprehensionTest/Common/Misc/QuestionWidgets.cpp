// The shared question widgets of the test families: kanji words with readings, multi-picture choices,
// the sentence underline and the characters a blank may take.
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/GetAllHideIndexesExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/KanjiRubyChoiceButton.h"
#include "ComprehensionTest/Common/Misc/MultipleSpriteChoiceButton.h"
#include "ComprehensionTest/Common/Misc/SentenceUnderlineSpriteRenderer.h"
#include "ComprehensionTest/Common/Misc/UIKanjiRubyText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentCollectionExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NullableText.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/KanjiRubyCloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(UIKanjiRubyText, UIKanjiRubyText);
PLATFORM_REGISTER_COMPONENT(KanjiRubyChoiceButton, KanjiRubyChoiceButton);
PLATFORM_REGISTER_COMPONENT(MultipleSpriteChoiceButton, MultipleSpriteChoiceButton);
PLATFORM_REGISTER_COMPONENT(SentenceUnderlineSpriteRenderer, SentenceUnderlineSpriteRenderer);

void UIKanjiRubyText::Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, const int& hideIndex) {
    Platform::Text* source = m_textSource.Get();
    if (!source) throw Platform::NullReferenceException("UIKanjiRubyText has no text template");
    m_texts = KanjiRubyCloneExtensionMethods::CloneKanjiRubyTexts(source, kanjiRubyDatas, MyProject_Text_TextExtensionMethods::GetUILayoutSpacing(source),
                                                                  m_rubySettingAsset);
    if (hideIndex >= 0 && hideIndex < static_cast<int>(m_texts.size())) MyProject_Text_TextExtensionMethods::MarkAsRedIfNotNull(m_texts[static_cast<size_t>(hideIndex)]);
}

Platform::Task<> UIKanjiRubyText::PlayUITweenJumpOneShotAsync(IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName, bool isIgnoreTimeScale) {
    std::vector<const Platform::Component*> texts(m_texts.begin(), m_texts.end());
    return UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(std::move(texts), workVoicePlayer, std::move(voiceFileName), isIgnoreTimeScale);
}

void UIKanjiRubyText::PlayUITweenJumpOneShot(IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName, bool isIgnoreTimeScale) {
    PlayUITweenJumpOneShotAsync(workVoicePlayer, std::move(voiceFileName), isIgnoreTimeScale).Forget();
}

void KanjiRubyChoiceButton::Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas) {
    Sorvel::ComponentCollectionExtensionMethods::DestroyNodeAll(&m_texts);
    Platform::TextMesh* source = m_textSource.Get();
    if (!source) throw Platform::NullReferenceException("KanjiRubyChoiceButton has no text template");
    m_texts = KanjiRubyCloneExtensionMethods::CloneKanjiRubyTexts(source, kanjiRubyDatas, MyProject_Text_TextExtensionMethods::GetLayoutSpacing(source),
                                                                  m_rubySettingAsset);
}

void MultipleSpriteChoiceButton::Setup(const std::vector<SpritePtr>& sprites) {
    Platform::SpriteRenderer* source = m_spriteRendererSource.Get();
    if (!source) throw Platform::NullReferenceException("MultipleSpriteChoiceButton has no picture template");
    const int count = static_cast<int>(sprites.size());
    std::vector<Platform::SpriteRenderer*> copies = m_column >= 1 ? CloneExtensionMethods::Clone(source, count, m_column, m_layoutSpacing)
                                                                  : CloneExtensionMethods::Clone(source, count, m_layoutSpacing);
    for (size_t i = 0; i < copies.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndScale2(copies[i], sprites[i]);
    m_spriteRenderers.insert(m_spriteRenderers.end(), copies.begin(), copies.end());
}

void MultipleSpriteChoiceButton::Setup(const std::vector<SpritePtr>& sprites, const CommonLayoutMaster& commonLayoutMaster) {
    Platform::SpriteRenderer* source = m_spriteRendererSource.Get();
    if (!source) throw Platform::NullReferenceException("MultipleSpriteChoiceButton has no picture template");
    const int count = static_cast<int>(commonLayoutMaster.LocalPositions().size());
    std::vector<Platform::SpriteRenderer*> copies = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, count, commonLayoutMaster, m_layoutSpacing);
    for (size_t i = 0; i < copies.size(); ++i) SetSpriteComponentExtensionMethods::SetSpriteAndScale2(copies[i], i < sprites.size() ? sprites[i] : nullptr);
    m_spriteRenderers.insert(m_spriteRenderers.end(), copies.begin(), copies.end());
}

void MultipleSpriteChoiceButton::Setup(const SpritePtr& sprite, const CommonLayoutMaster& commonLayoutMaster) {
    Setup(std::vector<SpritePtr>(commonLayoutMaster.LocalPositions().size(), sprite), commonLayoutMaster);
}

namespace MultipleSpriteChoiceButtonExtensionMethods {

void Setup(const std::vector<MultipleSpriteChoiceButton*>& buttons, const std::vector<std::vector<SpritePtr>>& spritesArray) {
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->Setup(spritesArray.at(i));
}

void Setup(const std::vector<MultipleSpriteChoiceButton*>& buttons, const std::vector<std::vector<SpritePtr>>& spritesArray,
           const std::vector<const CommonLayoutMaster*>& commonLayoutMasters) {
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->Setup(spritesArray.at(i), *commonLayoutMasters.at(i));
}

void Setup(const std::vector<MultipleSpriteChoiceButton*>& buttons, const std::vector<SpritePtr>& sprites,
           const std::vector<const CommonLayoutMaster*>& commonLayoutMasters) {
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->Setup(sprites.at(i), *commonLayoutMasters.at(i));
}

}  // namespace MultipleSpriteChoiceButtonExtensionMethods

void SentenceUnderlineSpriteRenderer::Setup(Platform::TextBase* sentenceText) {
    if (!sentenceText) throw Platform::NullReferenceException();
    if (!m_spriteRendererCache) m_spriteRendererCache = GetNode()->GetComponent<Platform::SpriteRenderer>();
    Platform::SpriteRenderer* bar = m_spriteRendererCache.Get();
    if (!bar) throw Platform::NullReferenceException("SentenceUnderlineSpriteRenderer needs a sprite renderer on " + GetNode()->Name());
    const CommonSpriteColorType type = UsedColorTypes::UnusedElementAtRandom(COLOR_TYPES);
    Platform::Color color = CommonSpriteColorTypeExtensionMethods::GetColor(type);
    color.a = ALPHA;
    const auto* textComponent = dynamic_cast<const Platform::Component*>(sentenceText);
    if (textComponent) Sorvel::ComponentExtensionMethods::SetLocalPositionX(this, textComponent->GetNode()->LocalPosition().x);
    Sorvel::SpriteRendererExtensionMethods::SetSizeX(bar, sentenceText->preferredWidth());
    bar->SetColor(color);
}

std::vector<int> GetAllHideIndexesExtensionMethods::GetAllHideIndexes(const std::vector<std::string>& characters) {
    std::vector<int> indexes;
    for (size_t i = 0; i < characters.size(); ++i) {
        const Sorvel::NullableText character(characters[i]);
        if (!MyProjectUtils::IsSmallCharacter(character) && !MyProjectUtils::IsProlongedSoundMark(character)) indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

}  // namespace MyProject
