/*
 * Shows a question's words with their own readings in a dialog and lets a tap on a picture play
 * its word. The Open overloads funnel into OpenAsync, which opens the shell, fills it through
 * Build and then awaits the end of the shell's scope. Build clones one picture and one word label
 * per word and pairs them by index, so the three input lists must run in the same order.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/ResultDialog/KanjiReadResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMasterExtras.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::KanjiRead {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, KanjiReadResultDialog1);

void ResultDialog1::Open(const SpritePtr& sprite, const KanjiWordMaster& word, int hideIndex) {
    // Only the address of the word is passed on, so the word must stay alive until Build has read
    // it.
    Open(std::vector<SpritePtr>{sprite}, std::vector<const KanjiWordMaster*>{&word}, std::vector<int>{hideIndex});
}

void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<const KanjiWordMaster*> words, std::vector<int> hideIndexes) {
    OpenAsync(std::move(sprites), std::move(words), std::move(hideIndexes)).Forget();
}

Platform::Task<> ResultDialog1::OpenAsync(std::vector<SpritePtr> sprites, std::vector<const KanjiWordMaster*> words, std::vector<int> hideIndexes) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("KanjiReadResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // A co_await is not allowed inside a catch handler, so the failure is parked here and the
    // scope is disposed after the try block, on the good path and the failing one alike.
    std::exception_ptr failure;
    try {
        Build(sprites, words, hideIndexes);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void ResultDialog1::Build(const std::vector<SpritePtr>& sprites, const std::vector<const KanjiWordMaster*>& words, const std::vector<int>& hideIndexes) {
    // Checked before anything is cloned, because the loop below reaches into all the lists with
    // one index and operator[] does not check it.
    if (sprites.size() != words.size() || hideIndexes.size() != words.size()) throw Platform::ArgumentException("one picture and one hide index per word");
    for (const KanjiWordMaster* word : words)
        if (!word) throw Platform::ArgumentNullException("words");
    // Always the words' own readings, never the ones the child chose.
    const std::vector<std::vector<KanjiRubyData>> rubies = KanjiWordMasterExtensionMethods::GetKanjiRubyDatasArray(words);
    const int count = static_cast<int>(words.size());
    m_spriteImages = CloneExtensionMethods::Clone(m_spriteImageSource.Get(), count, m_layoutSpacing);
    m_kanjiRubyTexts = CloneExtensionMethods::Clone(m_kanjiRubyTextSource.Get(), count, m_layoutSpacing);
    Platform::Ref<WorkVoicePlayerComponent> player(m_workVoicePlayer.Get());
    for (size_t i = 0; i < words.size(); ++i) {
        SetSpriteComponentExtensionMethods::SetSprite2(m_spriteImages[i], sprites[i]);
        SetAlphaComponentExtensionMethods::SetAlpha2(m_spriteImages[i], words[i]->HasBackground() ? 0.0f : 1.0f);
        Platform::Ref<UIKanjiRubyText> text(m_kanjiRubyTexts[i]);
        // The handler runs long after this loop, so it holds Refs and its own voice name instead
        // of the index or references into the parameter vectors.
        ButtonEventExtensionMethods::SetOnClick2(m_spriteImages[i], [text, player, voice = words[i]->VoiceFileName()] {
            if (text) text.Get()->PlayUITweenJumpOneShot(player.Get(), voice, true);
        });
        // The hide index counts within this word's pieces, not across the words.
        m_kanjiRubyTexts[i]->Setup(rubies[i], hideIndexes[i]);
    }
}

}  // namespace MyProject::KanjiRead
