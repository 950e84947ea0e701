/*
 * Runs an outline task whose picture and name are revealed only after the tracing. Setup loads the
 * picture together with its voice clip and fills in the name text in advance. The answer routine
 * is a chain of waits: correct animation, fade-in, short delay, name and voice, a last animation
 * and delay, then the scene's answer. The component can be destroyed during any of these, so its
 * members are used again only after a check.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/TraceLine4/TraceLine4Controller.h"

#include "Base/Master/TraceLineMaster/Master/Generated/Scripts/Runtime/TraceLineMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::TraceLine4 {

PLATFORM_REGISTER_COMPONENT(TraceLine4Controller, TraceLine4Controller);

Platform::Task<> TraceLine4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    // The pattern comes from the used-pattern bookkeeping and not from a plain random draw, so it
    // is chosen once per setup.
    FindPattern(setupData, [](const WorkTaskPatternMaster& task) { return UsedPatternIds::GetUnusedPatternId(task); });
    // Awaited calls take locals: a temporary argument is destroyed twice by this compiler.
    const Load load = [this](const CommonSpriteMaster* picture) { return CommonSpriteLoader::LoadSpriteAndAudioClipAsync(this, picture); };
    co_await BuildAsync(load);
    // Needs the built picture; the text's own tween is started later, in the answer routine.
    m_nameText->SetText(m_picture->Name());
    setupData.SetRowTitle({});
}

Platform::Task<> TraceLine4Controller::AnswerAsync() {
    // The task may end while the routine waits: nothing of it is touched then.
    const Platform::Ref<Platform::Component> alive(this);
    const bool playing = co_await PlayCorrectAsync();
    // Stops before the first member is touched when the correct animation reports false.
    if (!playing) co_return;
    TweenFadeInOneShotExtensionMethods::PlayFadeIn(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    // The reference is a local of the coroutine, so it can still be tested when the component is
    // gone; reading a member instead would touch a destroyed object. The same test follows the
    // later waits.
    if (!alive) co_return;
    m_tweenTextInOut->Play();
    co_await m_workVoicePlayer->PlayAsync(*m_picture);
    if (!alive) co_return;
    // Under the automatic-play run the voice's task is already complete.
    co_await m_workVoicePlayer->Task();
    if (!alive) co_return;
    // Played only once the voice has finished, so the hop does not overlap the reading of the
    // name.
    m_tweenSpriteCorrect->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::TraceLine4
