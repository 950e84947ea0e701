/*
 * Carries out a right answer once the caller has judged it right. PlaceColorCardAsync locks and
 * marks a dropped card, then passes its index to TakeRightAnswerAsync, which takes it off the
 * shared set and ends the task when the set is empty. Tapped pictures call TakeRightAnswerAsync
 * directly, so both kinds of task end by the same rule.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/PlaceColorCard.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SelectColor {

Platform::Task<> PlaceColorCardAsync(const Platform::Component* owner, IWorkMixScene* scene, std::shared_ptr<WorkVoicePlayer> voicePlayer,
                                     DraggableCardBase* card, CorrectIndices* left, int index) {
    // Held in this frame, so it also covers the voice, the pause and the answer awaited through
    // TakeRightAnswerAsync.
    auto block = TapBlocker::Block("SelectColor.PlaceCard");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
    // Outlasts the tap block, so a placed card cannot be dragged away while others are still open.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(card);
    co_await TakeRightAnswerAsync(owner, scene, std::move(voicePlayer), left, index);
}

Platform::Task<> TakeRightAnswerAsync(const Platform::Component* owner, IWorkMixScene* scene, std::shared_ptr<WorkVoicePlayer> voicePlayer,
                                      CorrectIndices* left, int index) {
    left->Remove(index);
    // Cards are still open, so the caller resumes at once.
    if (left->IsNotEmpty()) co_return;
    co_await voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene->Answer();
}

}  // namespace MyProject::SelectColor
