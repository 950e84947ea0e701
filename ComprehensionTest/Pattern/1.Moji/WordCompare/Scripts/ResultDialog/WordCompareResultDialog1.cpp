/*
 * Opens the result dialog of a word pair by joining the loaded pictures with the pattern row's
 * words and voices, one entry per word, and handing them to the shared picture-and-words dialog.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/ResultDialog/WordCompareResultDialog1.h"
#include <utility>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::WordCompare {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, WordCompareResultDialog1);

void ResultDialog1::Open(std::vector<SpritePtr> sprites, const PatternRow& patternMaster, const SpriteRow& spriteMaster) {
    const std::vector<std::string>& words = patternMaster.Words();
    const std::vector<std::string>& voices = patternMaster.VoiceFileNames();
    // The loop below reads all three lists with one index, so two words with a single picture are
    // refused here before any entry is built.
    if (sprites.size() != words.size() || voices.size() != words.size()) throw Platform::ArgumentException("one picture per word of the pair");
    std::vector<PictureWordsDialogEntry> entries;
    for (size_t i = 0; i < words.size(); ++i) entries.push_back({sprites[i], words[i], voices[i], spriteMaster.HasBackground()});
    // The pair's pictures fitted to their aspect.
    const PictureWordsDialogParts parts{m_resultDialogComponent.Get(), m_workVoicePlayer.Get(), m_spriteImageSource.Get(), m_nameTextSource.Get(), m_layoutSpacing, true};
    // Open is no coroutine and cannot await the dialog, so the task is let go and Open has no
    // result to return.
    PictureWordsResultDialog::RunAsync(parts, std::move(entries), m_shown).Forget();
}

}  // namespace MyProject::WordCompare
