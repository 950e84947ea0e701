/*
 * Asks for the circled kana in handwriting and closes the work when the canvas reports it right.
 * The shared screen is set up first, because the kana for the canvas comes from m_pattern. The
 * canvas then calls back into PlayCorrectAsync, which reveals the name and reads it.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/HiraganaSame/HiraganaSame1/HiraganaSame1Controller.h"

#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaSame1PatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::HiraganaSame::HiraganaSame1 {

PLATFORM_REGISTER_COMPONENT(HiraganaSame1Controller, HiraganaSame1Controller);

Platform::Task<> HiraganaSame1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupScreenAsync(setupData);
    const std::string kana = m_pattern->CorrectCharacter();
    // The callback holds this, so the controller must outlive any call the canvas makes to it.
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(setupData, kana, {kana}, [this] { return PlayCorrectAsync(); }, false, false);
    co_await canvas;
}

Platform::Task<> HiraganaSame1Controller::PlayCorrectAsync() {
    // Voice, hops and fade are started without waiting and overlap the reveal; only the reading of
    // the name keeps the callback running.
    VoiceUtils::Play(this, m_pattern->CorrectCharacter(), m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shadowSpriteRenderer.Get());
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_shadowSpriteRenderer.Get());
    ShowCorrectName();
    co_await ReadNameAsync();
}

}  // namespace MyProject::HiraganaSame::HiraganaSame1
