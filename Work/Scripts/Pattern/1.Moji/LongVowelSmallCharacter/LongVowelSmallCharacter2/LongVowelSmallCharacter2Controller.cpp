/*
 * Draws a sentence, loads its picture and sets up the sentence core with the wrongly written text,
 * the place of the wrong kana and the right kana to replace it.
 */
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/LongVowelSmallCharacter2/LongVowelSmallCharacter2Controller.h"

#include <memory>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LongVowelSmallCharacter2Controller, LongVowelSmallCharacter2Controller);

Platform::Task<> LongVowelSmallCharacter2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The reference leads into the sentence table, not to a local, so it can be used after the
    // co_await.
    const WorkLongVowelSmallCharacter1PatternMaster& pattern = m_patterns.Pick(setupData);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern, this);
    // The position must lie within the sentence, or the core throws. The wrong kana is a single
    // character like the marker it replaces, so the characters after it do not shift.
    m_coreController->Setup(setupData, std::move(sprite), pattern.TargetIndex(), pattern.Correct(), pattern.GetReplacedSentenceText(pattern.Incorrect()),
                            pattern.VoiceFileName());
}

}  // namespace MyProject
