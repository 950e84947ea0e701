/*
 * Shows the circled kana among a row of cloned buttons and judges each tap. The shared screen is
 * set up first, since the choices are built around the kana in m_pattern. The choices stay in
 * m_choices, in button order, so that TapAsync can turn an index back into a kana. A wrong tap
 * counts as a miss and ends there, while a right one goes through the reveal and the reading
 * before the scene gets its answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaSame/HiraganaSame2/HiraganaSame2Controller.h"

#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaSame1PatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::HiraganaSame::HiraganaSame2 {

PLATFORM_REGISTER_COMPONENT(HiraganaSame2Controller, HiraganaSame2Controller);

std::vector<std::string> HiraganaSame2Controller::Choices(const std::string& kana) {
    // The pool follows the script of the asked kana; a lone katakana among hiragana buttons would
    // give the answer away.
    const std::vector<std::string>& pool =
        KatakanaUtils::IsKatakana(kana) ? KatakanaUtils::KatakanasWithDakuonHandakuon() : HiraganaUtils::HiraganasWithDakuonHandakuon();
    return Sorvel::EnumerableExtensionMethods::RandomElements2(pool, kana, CHOICE_COUNT);
}

Platform::Task<> HiraganaSame2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupScreenAsync(setupData);
    m_choices = Choices(m_pattern->CorrectCharacter());
    std::vector<ClickableCharacterText*> buttons =
        CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_choices.size()), m_layoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(buttons, m_choices, [this](int index, ClickableCharacterText* button) { return TapAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>(buttons.begin(), buttons.end()));
}

Platform::Task<> HiraganaSame2Controller::TapAsync(int index, ClickableCharacterText* button) {
    // The block sits in a local, which a coroutine keeps across its awaits. After a right tap it
    // therefore lasts through the whole reading, and a second tap cannot start another close or
    // send a second answer.
    auto block = TapBlocker::Block();
    const std::string& tapped = m_choices[static_cast<size_t>(index)];
    const bool isCorrect = tapped == m_pattern->CorrectCharacter();
    // Anything this player is still reading is cut off, so that it does not talk over the tapped
    // kana.
    m_workVoicePlayer->Stop();
    VoiceUtils::Play(this, tapped, m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // Picture, shadow and tapped button react together to either result, which is why this comes
    // before the branch.
    for (const Platform::Component* target :
         std::vector<const Platform::Component*>{m_spriteRenderer.Get(), m_shadowSpriteRenderer.Get(), button})
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(target, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_shadowSpriteRenderer.Get());
    ShowCorrectName();
    co_await ReadNameAsync();
    // The answer is reported last, so the scene hears of it only after the name has been read and
    // the closing wait is over.
    co_await m_scene->Answer();
}

}  // namespace MyProject::HiraganaSame::HiraganaSame2
