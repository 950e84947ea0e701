/*
 * Opens the result dialog by joining each picture with its row's word, voice file name and
 * background flag, then handing the entries to the shared PictureWordsResultDialog.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/ResultDialog/WordOnomatopoeiaResultDialog1.h"
#include <utility>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::WordOnomatopoeia {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, WordOnomatopoeiaResultDialog1);

void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<const WordRow*> patternMasters) {
    // The loop pairs the two lists by index, so a shorter row list would be read past its end.
    if (sprites.size() != patternMasters.size()) throw Platform::ArgumentException("one row per picture");
    std::vector<PictureWordsDialogEntry> entries;
    for (size_t i = 0; i < sprites.size(); ++i)
        entries.push_back({sprites[i], patternMasters[i]->Onomatopoeia(), patternMasters[i]->ShortVoiceFileName(), patternMasters[i]->HasBackground()});
    const PictureWordsDialogParts parts{m_resultDialogComponent.Get(), m_workVoicePlayer.Get(), m_spriteImageSource.Get(), m_nameTextSource.Get(), m_layoutSpacing};
    // Started without waiting: Open returns while the dialog may still be running.
    PictureWordsResultDialog::RunAsync(parts, std::move(entries), m_shown).Forget();
}

void ResultDialog1::Open(const SpritePtr& sprite, const WordRow& patternMaster) { Open(std::vector<SpritePtr>{sprite}, std::vector<const WordRow*>{&patternMaster}); }

}  // namespace MyProject::WordOnomatopoeia
