/*
 * Turns one drawn pattern into a handwriting question on the sentence core. The setup picks the
 * row, waits for its picture, then hands both over together with two forms of the sentence, one
 * with the gap marked and one filled in.
 */
#include "Work/Scripts/Pattern/1.Moji/CorrectHiragana/Scripts/CorrectHiragana3/CorrectHiragana3Controller.h"

#include <memory>
#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CorrectHiragana::CorrectHiragana3 {

PLATFORM_REGISTER_COMPONENT(CorrectHiragana3Controller, CorrectHiragana3Controller);

Platform::Task<> CorrectHiragana3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Held by reference across the load below, so the picked row has to stay alive until the core
    // has taken its values.
    const WorkCorrectHiragana1PatternMaster& pattern = m_patterns.Pick(setupData);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern, this);
    // Both sentences come from the same row and differ only in what replaces the gap: an aqua
    // circle for the question, the right kana for the finished sentence.
    co_await m_coreController->SetupAsync(setupData, std::move(sprite), pattern.Correct(), pattern.HideIndex(), pattern.ChoiceCharacters(),
                                          pattern.GetReplacedMultilineSentence(ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "○")),
                                          pattern.GetReplacedMultilineSentence(pattern.Correct()), pattern.VoiceFileName());
}

}  // namespace MyProject::CorrectHiragana::CorrectHiragana3
