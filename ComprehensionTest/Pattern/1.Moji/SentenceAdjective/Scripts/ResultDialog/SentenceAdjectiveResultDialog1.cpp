/*
 * Pairs each picture with its row's right sentence and voice and starts the shared
 * picture-and-words dialog on them. The result cell shows what was answered, while this dialog
 * shows what is right.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/ResultDialog/SentenceAdjectiveResultDialog1.h"
#include <utility>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/SetupData/SentenceAdjectiveSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SentenceAdjective {

PLATFORM_REGISTER_COMPONENT(ResultDialog1, SentenceAdjectiveResultDialog1);

void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<const WorkSentenceAdjective3PatternMaster*> rows) {
    // The loop below reads sprites by the row counter, so unequal lengths would run past the end
    // or drop a picture.
    if (sprites.size() != rows.size()) throw Platform::ArgumentException("one picture per sentence");
    std::vector<PictureWordsDialogEntry> entries;
    for (size_t i = 0; i < rows.size(); ++i) entries.push_back({sprites[i], TwoLineSentence(WordsWith(*rows[i], ColorTagExtensionMethods::MarkAsRed(rows[i]->Adjective()))), rows[i]->VoiceFileName(), rows[i]->HasBackground()});
    const PictureWordsDialogParts parts{m_resultDialogComponent.Get(), m_workVoicePlayer.Get(), m_spriteImageSource.Get(), m_nameTextSource.Get(), m_layoutSpacing};
    // m_shown is shared with the running dialog, and NameTexts reads its texts from the same
    // object.
    PictureWordsResultDialog::RunAsync(parts, std::move(entries), m_shown).Forget();
}

}  // namespace MyProject::SentenceAdjective
