/*
 * Shows a sentence with a circle in its blank and lets the child tap the kana that belongs there.
 * SetupAsync draws the sentence, builds one button per character and one per choice, and keeps
 * what the answer needs in members. Only the choice buttons lead to AnswerAsync, which counts a
 * miss and leaves the choices up, or fills the blank, has the sentence read and reports the
 * answer. The blank's button is picked out once during setup and reused when it is filled.
 */
#include "Work/Scripts/Pattern/1.Moji/CorrectHiragana/Scripts/CorrectHiragana2/CorrectHiragana2Controller.h"

#include <utility>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::CorrectHiragana::CorrectHiragana2 {

PLATFORM_REGISTER_COMPONENT(CorrectHiragana2Controller, CorrectHiragana2Controller);

Platform::Task<> CorrectHiragana2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkCorrectHiragana1PatternMaster& pattern = m_patterns.Pick(setupData);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern, this);

    // Kept in members because AnswerAsync runs on later taps, when the local pattern is out of
    // reach.
    m_correctCharacter = pattern.Correct();
    m_voiceFileName = pattern.VoiceFileName();
    m_choices = pattern.ChoiceCharacters();
    const int blankIndex = pattern.TargetIndex();
    // The circle is a single character, so the characters after the blank keep their places:
    // "xさがお" becomes "○", "さ", "が", "お" with blankIndex 0.
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(pattern.GetReplacedSentence("○"));

    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    m_characterButtons = CloneExtensionMethods::Clone(m_characterButtonSource.Get(), characters, m_characterButtonLayoutSpacing);
    // No answer callback is passed, unlike for the choices below, so tapping the sentence answers
    // nothing.
    ISetupWithButtonExtensionMethods::Setup(m_characterButtons, characters);
    // Must follow the cloning, since it points at one of the clones. An index outside the sentence
    // throws here instead of marking a wrong button.
    m_blankButton = m_characterButtons.at(static_cast<size_t>(blankIndex));
    SetColorComponentExtensionMethods::SetColor2(m_blankButton, CommonSpriteColorType::AQUA);

    m_choiceButtons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), m_choices, 1, m_choiceButtonLayoutSpacing);
    // The index handed to the callback is the place in m_choices, as buttons and texts are set up
    // in the same order.
    ISetupWithButtonExtensionMethods::Setup(m_choiceButtons, m_choices,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_characterButtons);
    setupData.SetRowTitle({});
}

Platform::Task<> CorrectHiragana2Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Held until the coroutine ends, by whichever co_return, so no second tap is judged while a
    // right answer plays out.
    auto block = TapBlocker::Block("CorrectHiragana2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const std::string& tapped = m_choices[static_cast<size_t>(index)];
    const bool isCorrect = tapped == m_correctCharacter;
    // Stops a sentence voice that may still be playing before the tapped kana is spoken.
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, tapped, nullptr);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Nothing has been awaited up to here, so a wrong tap frees the block at once and the child
    // can try another choice.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(m_blankButton);
    // The circle gives way to the right kana before the voice starts, so the sentence is complete
    // while it is read.
    m_blankButton->SetText(m_correctCharacter);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_blankButton);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The waits can outlast this component, so the members below are used only while it still
    // exists.
    if (!alive) co_return;
    co_await m_workVoicePlayer->PlayAsync(m_voiceFileName);
    if (!alive) co_return;
    // The list includes the blank's button, so the filled kana jumps along with the rest of the
    // sentence.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(TweenSequenceInExtensionMethods::AsComponents(m_characterButtons),
                                                                    m_workVoicePlayer.get());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Comes after the last delay, so the picture's closing effect has time to show before the
    // scene gets the answer.
    co_await m_scene->Answer();
}

}  // namespace MyProject::CorrectHiragana::CorrectHiragana2
