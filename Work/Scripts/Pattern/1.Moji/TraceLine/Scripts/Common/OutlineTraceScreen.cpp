/*
 * Carries an outline work from its pattern to its answer. FindPattern has to run before
 * BuildAsync, which dereferences the scene and pattern it stores and passes its picture to the
 * loader. The finished trace then starts the derived class's AnswerAsync, which can begin with
 * PlayCorrectAsync.
 */
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/Common/OutlineTraceScreen.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Node.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Pattern/1.Moji/TraceLine/Scripts/Common/OutlineTrace.h"

namespace MyProject::TraceLine {

void OutlineTraceScreen::FindPattern(const WorkMixPatternSetupData& setupData, const DrawId& drawId) {
    m_scene = setupData.WorkMixScene();
    const OutlineTrace::Pattern pattern = OutlineTrace::Find(setupData, drawId);
    m_pattern = pattern.row;
    m_picture = pattern.picture;
}

Platform::Task<> OutlineTraceScreen::BuildAsync(Load load) {
    const bool reversed = Sorvel::RandomUtils::FalseOrTrue();
    const std::shared_ptr<Platform::Sprite> sprite = co_await load(m_picture);
    // The completion callback is synchronous, so the answer routine is started there and left to
    // run on its own.
    OutlineTrace::Build({m_spriteRenderer.Get(), m_splineContainer.Get(), m_splineGroup.Get(), m_traceLineTaskController.Get(),
                         m_splineGroupTracer.Get(), m_splineGroupRenderer.Get()},
                        sprite, *m_pattern, reversed, *m_scene, [this] { AnswerAsync().Forget(); });
}

Platform::Task<bool> OutlineTraceScreen::PlayCorrectAsync() {
    // The component can be destroyed during the delay. This reference lives in the coroutine and
    // turns false then, so the last line reads no member; callers must test the result before
    // using theirs.
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    m_tweenSpriteCorrect->Play();
    SeTypeExtensionMethods::Play(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_return static_cast<bool>(alive);
}

}  // namespace MyProject::TraceLine
