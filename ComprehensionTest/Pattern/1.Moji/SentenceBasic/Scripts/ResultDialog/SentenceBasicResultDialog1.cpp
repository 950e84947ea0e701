/*
 * Turns pictures and verb rows into entries of picture, two-line sentence, voice file and
 * background flag, and starts the shared picture-and-words dialog with them. Open returns without
 * waiting for the dialog to finish.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/ResultDialog/SentenceBasicResultDialog1.h"
#include <utility>
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/SetupData/SentenceBasicSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SentenceBasic {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, SentenceBasicResultDialog1);

void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<const WorkVerbPatternMaster*> rows) {
    // The loop below uses one index for both lists, so unequal lengths are refused before any
    // entry is built.
    if (sprites.size() != rows.size()) throw Platform::ArgumentException("one picture per sentence");
    std::vector<PictureWordsDialogEntry> entries;
    for (size_t i = 0; i < rows.size(); ++i) entries.push_back({sprites[i], TwoLines(*rows[i]), rows[i]->LongVoiceFileName(), rows[i]->HasBackground()});
    const PictureWordsDialogParts parts{m_resultDialogComponent.Get(), m_workVoicePlayer.Get(), m_spriteImageSource.Get(), m_nameTextSource.Get(), m_layoutSpacing};
    PictureWordsResultDialog::RunAsync(parts, std::move(entries), m_shown).Forget();
}

}  // namespace MyProject::SentenceBasic
