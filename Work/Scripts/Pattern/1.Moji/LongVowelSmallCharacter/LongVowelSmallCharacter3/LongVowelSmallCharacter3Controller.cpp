/*
 * Draws a sentence, loads its picture and sets up the writing core with the kana to write and the
 * sentence in two forms, one with a gap and one complete.
 */
#include "Work/Scripts/Pattern/1.Moji/LongVowelSmallCharacter/LongVowelSmallCharacter3/LongVowelSmallCharacter3Controller.h"

#include <memory>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(LongVowelSmallCharacter3Controller, LongVowelSmallCharacter3Controller);

Platform::Task<> LongVowelSmallCharacter3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkLongVowelSmallCharacter1PatternMaster& pattern = m_patterns.Pick(setupData);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern, this);
    // The first of the two multiline texts has a coloured "○" in place of the marker and so hides
    // the answer; the second has the right kana filled in. They follow each other in the call and
    // are easy to swap by mistake.
    co_await m_coreController->SetupAsync(setupData, std::move(sprite), pattern.Correct(), pattern.TargetIndex(), pattern.Characters(),
                                          pattern.GetReplacedMultilineSentenceText(ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○")),
                                          pattern.GetReplacedMultilineSentenceText(pattern.Correct()), pattern.VoiceFileName());
}

}  // namespace MyProject
