/*
 * Fills a dialog with one picture and one ruby text per word, cloned from two source objects, and
 * lets a tap on a picture play that word's voice. Both Open forms lead to OpenAsync, which opens
 * the shell, has Build fill it and then waits on the scope's disposal. The three lists run in
 * parallel: entry i of each belongs to the same word.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/ResultDialog/KanjiFillResultDialog1.h"
#include <exception>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::KanjiFill {

// Other families have a dialog of the same short name.
PLATFORM_REGISTER_COMPONENT(ResultDialog1, KanjiFillResultDialog1);

void ResultDialog1::Open(const SpritePtr& sprite, const KanjiWordMaster& kanjiWordMaster, int hideIndex) {
    Open(std::vector<SpritePtr>{sprite}, std::vector<const KanjiWordMaster*>{&kanjiWordMaster}, std::vector<int>{hideIndex});
}

// Returns without waiting for the dialog. The lists are moved into the coroutine, so they outlive
// the call, but the words are bare pointers and their rows must stay alive by themselves.
void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<const KanjiWordMaster*> kanjiWordMasters, std::vector<int> hideIndexes) {
    OpenAsync(std::move(sprites), std::move(kanjiWordMasters), std::move(hideIndexes)).Forget();
}

Platform::Task<> ResultDialog1::OpenAsync(std::vector<SpritePtr> sprites, std::vector<const KanjiWordMaster*> kanjiWordMasters, std::vector<int> hideIndexes) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("KanjiFillResultDialog1 has no dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // The failure is stored instead of handled in the catch block, because C++ allows no co_await
    // inside a handler and the scope has to be disposed of on both paths.
    std::exception_ptr failure;
    try {
        Build(sprites, kanjiWordMasters, hideIndexes);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

void ResultDialog1::Build(const std::vector<SpritePtr>& sprites, const std::vector<const KanjiWordMaster*>& kanjiWordMasters, const std::vector<int>& hideIndexes) {
    // Checked before anything is cloned: the loop below runs by the number of words and indexes
    // the other two lists with it, so two pictures for three words would read past the end.
    if (sprites.size() != kanjiWordMasters.size() || hideIndexes.size() != kanjiWordMasters.size())
        throw Platform::ArgumentException("one picture, word and asked position per entry");
    const int count = static_cast<int>(kanjiWordMasters.size());
    m_spriteImages = CloneExtensionMethods::Clone(m_spriteImageSource.Get(), count, m_layoutSpacing);
    m_texts = CloneExtensionMethods::Clone(m_kanjiRubyTextSource.Get(), count, m_layoutSpacing);
    for (size_t i = 0; i < kanjiWordMasters.size(); ++i) {
        const KanjiWordMaster& word = *kanjiWordMasters[i];
        SetSpriteComponentExtensionMethods::SetSprite2(m_spriteImages[i], sprites[i]);
        // A word with a background gets a picture of alpha 0; its click handler is set all the
        // same.
        SetAlphaComponentExtensionMethods::SetAlpha2(m_spriteImages[i], word.HasBackground() ? 0.0f : 1.0f);
        Platform::Ref<UIKanjiRubyText> text(m_texts[i]);
        Platform::Ref<WorkVoicePlayerComponent> player(m_workVoicePlayer.Get());
        std::string voice = word.VoiceFileName();
        // The handler runs after Build has returned, so it captures refs and a copy of the voice
        // name, not the loop's locals by reference.
        ButtonEventExtensionMethods::SetOnClick2(m_spriteImages[i], [text, player, voice] {
            if (text) text->PlayUITweenJumpOneShot(player.Get(), voice, true);
        });
        m_texts[i]->Setup(word.KanjiRubyDatas(), hideIndexes[i]);
    }
}

}  // namespace MyProject::KanjiFill
