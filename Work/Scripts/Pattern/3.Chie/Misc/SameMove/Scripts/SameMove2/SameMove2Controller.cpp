/*
 * Gives two renderers one picture and either one shared motion or two different ones, decided by a
 * coin toss, then judges the same and different buttons against that toss. SetupAsync draws the
 * rows, keeps their handles in m_handles and stores the start step in m_onAfterPlayInAsync, which
 * OnAfterPlayInAsync runs later. A tap enters AnswerAsync with its verdict already worked out, and
 * only a right one goes on to finish the task through the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/SameMove2/SameMove2Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Master/Generated/Scripts/Runtime/WorkSameMove1Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveDraw.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/SameMoveBoard.h"

namespace MyProject::SameMove::SameMove2 {

PLATFORM_REGISTER_COMPONENT(SameMove2Controller, SameMove2Controller);

Platform::Task<> SameMove2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Handles and renderers are paired by index later on, so any other number would leave a motion
    // or a renderer without its partner.
    if (m_spriteRenderers.size() != 2) throw Platform::InvalidOperationException("SameMove2Controller: the template needs two sprite renderers");
    m_scene = setupData.WorkMixScene();
    const bool isSame = Sorvel::RandomUtils::FalseOrTrue();
    // The 0 turns off the choice count check, since this work shows two pictures whatever the task
    // says.
    const Tables tables = LoadTables(setupData, Contrast::OneOther, 0);
    const WorkSameMove1Master& task = FindTask(tables, setupData.TaskId());
    const WorkSameMove1SpritePatternMaster* picture = DrawPicture(tables, task);
    const WorkSameMove1PatternMaster* first = DrawTarget(tables, task);
    // For a same round both entries point at one row. Otherwise the second is drawn against the
    // first, which is why a missing first row ends the choice early.
    const WorkSameMove1PatternMaster* second = !first ? nullptr : isSame ? first : DrawContrast(tables, task, *first);
    if (!picture || !first || !second) throw Platform::InvalidOperationException(tables.tasksName + " task " + std::to_string(task.TaskId()) + ": nothing to draw");
    std::vector<const WorkSameMove1PatternMaster*> motions{first, second};
    // Matters only in a different round, where it keeps the target row from always being on the
    // first renderer.
    Sorvel::EnumerableExtensionMethods::Shuffle(motions);
    m_handles = HandlesOf(motions);

    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, this);
    std::vector<Platform::SpriteRenderer*> renderers;
    for (const auto& renderer : m_spriteRenderers) {
        renderer->SetSprite(sprite);
        renderers.push_back(renderer.Get());
    }
    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // Each button carries its own verdict, fixed at setup. With isSame false, the same button
    // passes false and counts a miss, while the different button passes true.
    same->SetOnClick([this, isSame, same] { AnswerAsync(isSame, same, VoiceType::SAME).Forget(); });
    different->SetOnClick([this, isSame, different] { AnswerAsync(!isSame, different, VoiceType::DIFFERENT).Forget(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(renderers);
    // The renderer list is captured by value because the local one is gone when setup ends. The
    // handles are reached through this, so m_handles must stay filled until the step has run.
    m_onAfterPlayInAsync = [this, renderers] {
        for (size_t i = 0; i < m_handles.size(); ++i) m_handles[i]->Run(renderers[i]);
    };
    setupData.SetRowTitle({});
}

Platform::Task<> SameMove2Controller::OnAfterPlayInAsync() {
    // The function is empty until SetupAsync has reached its end, and calling an empty
    // std::function throws.
    if (m_onAfterPlayInAsync) m_onAfterPlayInAsync();
    co_return;
}

// Plays the feedback for either verdict, then splits: a wrong answer counts a miss and returns,
// leaving the task open for another try, and a right one waits before it reports to the scene.
Platform::Task<> SameMove2Controller::AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType) {
    // Held as a local of the coroutine, so it lasts through the delay and the scene's answer, and
    // ends at whichever co_return is taken.
    auto block = TapBlocker::Block("SameMove2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    VoiceTypeExtensionMethods::Play(voiceType, this);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may be destroyed during the delay, and m_scene is read through this, so the
    // reference is tested before going on.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SameMove::SameMove2
