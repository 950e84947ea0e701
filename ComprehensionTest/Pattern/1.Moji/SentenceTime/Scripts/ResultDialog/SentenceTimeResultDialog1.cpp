/*
 * Shows pictures with their right sentences in a result dialog. Both Open overloads end in one
 * path that turns each sprite and row into an entry and starts the shared picture dialog without
 * waiting for it.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/ResultDialog/SentenceTimeResultDialog1.h"
#include <utility>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::SentenceTime {

// The bare name ResultDialog1 is also used by a class in the SentenceSubject namespace; the
// registered name tells them apart.
PLATFORM_REGISTER_COMPONENT(ResultDialog1, SentenceTimeResultDialog1);

// Marks both parts that can be asked, so the same dialog fits the verb and the time-word levels.
std::string ResultDialog1::RightSentence(const PatternRow& row) {
    return TwoLineSentence(ColorTagExtensionMethods::MarkAsRed(TimeWord(row)), row, ColorTagExtensionMethods::MarkAsRed(row.Verb()));
}

void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<const PatternRow*> patternMasters) {
    // Sprites and rows are paired by index, so unequal lengths are refused before anything is
    // indexed.
    if (sprites.size() != patternMasters.size()) throw Platform::ArgumentException("one row per picture");
    std::vector<PictureWordsDialogEntry> entries;
    for (size_t i = 0; i < sprites.size(); ++i)
        entries.push_back({sprites[i], RightSentence(*patternMasters[i]), patternMasters[i]->VoiceFileName(), patternMasters[i]->HasBackground()});
    const PictureWordsDialogParts parts{m_resultDialogComponent.Get(), m_workVoicePlayer.Get(), m_spriteImageSource.Get(), m_nameTextSource.Get(), m_layoutSpacing};
    // The run shares ownership of m_shown, which is what Shown() reads.
    PictureWordsResultDialog::RunAsync(parts, std::move(entries), m_shown).Forget();
}

void ResultDialog1::Open(const SpritePtr& sprite, const PatternRow& patternMaster) {
    Open(std::vector<SpritePtr>{sprite}, std::vector<const PatternRow*>{&patternMaster});
}

}  // namespace MyProject::SentenceTime
