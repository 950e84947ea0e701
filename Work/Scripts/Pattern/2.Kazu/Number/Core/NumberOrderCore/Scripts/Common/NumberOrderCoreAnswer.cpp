/*
 * Carries out what follows a correct drop, the same way for both order cores: feedback on the
 * card, one index off `remaining`, and the finish once none is left.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/Common/NumberOrderCoreAnswer.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Platform/Core/Ref.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderFinish.h"

namespace MyProject::NumberOrderCoreAnswer {

// `remaining` is a reference and is used by the caller's task, so the caller must keep that task
// alive until this is awaited to its end.
Platform::Task<> PlaceAsync(Platform::Component* owner, IWorkMixScene& scene, DraggableNumberCard* card, CorrectIndices& remaining, int index,
                            std::vector<CorrectPlayerBase*> endPlayers) {
    // A local of the coroutine, so taps stay blocked until it returns: at once after an earlier
    // card, after the whole finish for the last one.
    auto block = TapBlocker::Block("NumberOrderCore.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    card->SetCanDrag(false);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    // Must come before the test below, or the last card would never start the finish.
    remaining.Remove(index);
    if (remaining.IsNotEmpty()) co_return;
    Platform::Task<> finish = NumberOrderFinish::FinishAsync(owner, scene, std::move(endPlayers));
    co_await finish;
}

}  // namespace MyProject::NumberOrderCoreAnswer
