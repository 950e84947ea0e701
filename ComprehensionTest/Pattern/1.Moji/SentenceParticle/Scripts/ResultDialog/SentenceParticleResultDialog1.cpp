/*
 * Turns loaded pictures and their sentences into entries for the shared picture and words dialog
 * and starts it without waiting for it to close.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/ResultDialog/SentenceParticleResultDialog1.h"
#include <utility>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SentenceParticle {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, SentenceParticleResultDialog1);

void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<SentenceData> sentences) {
    // The loop below indexes sentences by the sprite count, so the lists must match. Two empty
    // lists pass and give no entries.
    if (sprites.size() != sentences.size()) throw Platform::ArgumentException("one sentence per picture");
    // Only right sentences: the dialog does not mark which picture was chosen.
    std::vector<PictureWordsDialogEntry> entries;
    for (size_t i = 0; i < sprites.size(); ++i)
        entries.push_back({sprites[i], sentences[i].CorrectMultilineSentence(), sentences[i].VoiceFileName(), sentences[i].HasBackground()});
    const PictureWordsDialogParts parts{m_resultDialogComponent.Get(), m_workVoicePlayer.Get(), m_spriteImageSource.Get(), m_nameTextSource.Get(), m_layoutSpacing};
    // Forget lets Open return at once; the caller gets no sign of when the dialog ends.
    PictureWordsResultDialog::RunAsync(parts, std::move(entries), m_shown).Forget();
}

// Wraps the pair in lists of one, so the count check holds.
void ResultDialog1::Open(const SpritePtr& sprite, const SentenceData& sentence) { Open(std::vector<SpritePtr>{sprite}, std::vector<SentenceData>{sentence}); }

}  // namespace MyProject::SentenceParticle
