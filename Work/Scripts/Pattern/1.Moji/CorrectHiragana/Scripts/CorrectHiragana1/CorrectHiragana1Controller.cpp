/*
 * Draws a sentence, loads its picture and hands both to the sentence core, which runs the rest of
 * the task.
 */
#include "Work/Scripts/Pattern/1.Moji/CorrectHiragana/Scripts/CorrectHiragana1/CorrectHiragana1Controller.h"

#include <memory>
#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CorrectHiragana::CorrectHiragana1 {

PLATFORM_REGISTER_COMPONENT(CorrectHiragana1Controller, CorrectHiragana1Controller);

Platform::Task<> CorrectHiragana1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkCorrectHiragana1PatternMaster& pattern = m_patterns.Pick(setupData);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern, this);
    // The sentence goes in with the wrong kana already in place, while the right one is passed
    // beside it: "xさがお" with right "あ" and wrong "お" is shown as "おさがお".
    m_coreController->Setup(setupData, std::move(sprite), pattern.TargetIndex(), pattern.Correct(), pattern.GetReplacedSentence(pattern.Incorrect()),
                            pattern.VoiceFileName());
}

}  // namespace MyProject::CorrectHiragana::CorrectHiragana1
