/*
 * Gives the feedback for a tapped answer and runs the closing steps once a task is solved, with
 * Present turning stored references into the plain list that FinishAsync takes.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderFinish.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberOrderFinish {

bool JudgeTap(IWorkMixScene& scene, const Platform::Component* tapped, bool isCorrect) {
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(tapped, isCorrect);
    if (!isCorrect) scene.Miss();
    return isCorrect;
}

// Empty references are dropped and the order is kept. The result holds bare pointers, valid only
// while those players exist, so it is best gathered right before use.
std::vector<CorrectPlayerBase*> Present(const std::vector<Platform::Ref<CorrectPlayerBase>>& players) {
    std::vector<CorrectPlayerBase*> out;
    for (const auto& player : players)
        if (player) out.push_back(player.Get());
    return out;
}

Platform::Task<> FinishAsync(Platform::Component* owner, IWorkMixScene& scene, std::vector<CorrectPlayerBase*> players) {
    // Taken before the delay, because the bare owner pointer could not show afterwards whether the
    // owner still exists.
    const Platform::Ref<Platform::Component> alive(owner);
    CorrectPlayerBaseExtensionMethods::Play(players);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    // With the owner gone, the coroutine ends before it touches the scene, and no answer is
    // reported.
    if (!alive.Get()) co_return;
    co_await scene.Answer();
}

}  // namespace MyProject::NumberOrderFinish
