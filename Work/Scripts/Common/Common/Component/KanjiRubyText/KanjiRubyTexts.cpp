// A kanji word in texts, one per piece with its reading above: canvas texts and a choice button's world texts.
#include <utility>
#include "Base/Scripts/UI/OneShotTween/UITweenJumpOneShot.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentCollectionExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/KanjiRubyChoiceButton.h"
#include "Work/Scripts/Common/Common/Component/KanjiRubyText/UIKanjiRubyText.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/KanjiRubyCloneExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(UIKanjiRubyText, UIKanjiRubyText);
PLATFORM_REGISTER_COMPONENT(KanjiRubyChoiceButton, KanjiRubyChoiceButton);

// The template is checked before anything is cloned, so a missing one leaves m_texts as it was. A
// second call would replace the list without destroying the earlier clones, hence one Setup per
// instance.
void UIKanjiRubyText::Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas, const int& hideIndex) {
    Platform::Text* source = m_textSource.Get();
    if (!source) throw Platform::NullReferenceException("UIKanjiRubyText has no text template");
    m_texts = KanjiRubyCloneExtensionMethods::CloneKanjiRubyTexts(source, kanjiRubyDatas, MyProject_Text_TextExtensionMethods::GetUILayoutSpacing(source),
                                                                  m_rubySettingAsset);
    // The test for a negative index comes before the cast, since -1 as size_t would be a huge
    // index. With three pieces 0 to 2 mark one in red, while -1 and 3 mark none.
    if (hideIndex >= 0 && hideIndex < static_cast<int>(m_texts.size())) MyProject_Text_TextExtensionMethods::MarkAsRedIfNotNull(m_texts[static_cast<size_t>(hideIndex)]);
}

Platform::Task<> UIKanjiRubyText::PlayUITweenJumpOneShotAsync(IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName, bool isIgnoreTimeScale) {
    // The hop gets its own list of pointers, so replacing m_texts later does not change which
    // pieces it was given. The list does not own the texts.
    std::vector<const Platform::Component*> texts(m_texts.begin(), m_texts.end());
    return UITweenJumpOneShotExtensionMethods::PlayUITweenJumpOneShotAsync(std::move(texts), workVoicePlayer, std::move(voiceFileName), isIgnoreTimeScale);
}

void UIKanjiRubyText::PlayUITweenJumpOneShot(IWorkVoicePlayer* workVoicePlayer, std::string voiceFileName, bool isIgnoreTimeScale) {
    // Same run as the awaitable form, but the caller gets no task and so cannot tell when it ends.
    PlayUITweenJumpOneShotAsync(workVoicePlayer, std::move(voiceFileName), isIgnoreTimeScale).Forget();
}

void KanjiRubyChoiceButton::Setup(const std::vector<KanjiRubyData>& kanjiRubyDatas) {
    // The old pieces go first, so words do not pile up when the button is reused. A missing
    // template therefore throws after the old word is already gone.
    Sorvel::ComponentCollectionExtensionMethods::DestroyNodeAll(&m_texts);
    Platform::TextMesh* source = m_textSource.Get();
    if (!source) throw Platform::NullReferenceException("KanjiRubyChoiceButton has no text template");
    m_texts = KanjiRubyCloneExtensionMethods::CloneKanjiRubyTexts(source, kanjiRubyDatas, MyProject_Text_TextExtensionMethods::GetLayoutSpacing(source),
                                                                  m_rubySettingAsset);
}

}  // namespace MyProject
