/*
 * Plays out a single tap as one coroutine: feedback at once, then either a miss or the delayed
 * answer. The scene is held by reference and must outlive the task, while the name, targets and
 * callbacks are kept in the coroutine itself.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/ChoiceTapAnswer.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SentenceChoice {

Platform::Task<> AnswerTapAsync(Platform::Component* owner, IWorkMixScene& scene, std::string blockName, bool isCorrect,
                                std::vector<const Platform::Component*> targets, std::function<void()> markRight,
                                std::function<Platform::Task<>()> fadeOut) {
    // Held in a local so that every exit, early returns included, releases the block.
    auto block = TapBlocker::Block(blockName);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    for (const Platform::Component* target : targets) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(target, isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    if (markRight) markRight();
    // The owner can be destroyed during the delay, so it is tracked from before the wait and
    // checked before the scene is touched again.
    const Platform::Ref<Platform::Component> alive(owner);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await scene.Answer(false, std::move(fadeOut));
}

}  // namespace MyProject::SentenceChoice
