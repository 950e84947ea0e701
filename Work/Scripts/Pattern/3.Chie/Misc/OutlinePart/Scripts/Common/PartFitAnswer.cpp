/*
 * Plays the ending of a right drop as one coroutine. Sound, drag lock, checkmark and the card's
 * new parent are set before the first wait; the hop and the answer each follow a delay. The card,
 * hop and scene are not owned here, so the owner is tested after each delay before they are used
 * again.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/OutlinePart/Scripts/Common/PartFitAnswer.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::PartFitAnswer {

Platform::Task<> FitAsync(const Platform::Component* owner, IWorkMixScene& scene, DraggableSpriteCard* card, TweenCheckmark* checkmark,
                          TweenSpriteCorrect* hop) {
    // Held in the coroutine's frame, so it covers both delays and the answer, and an early return
    // releases it too.
    auto block = TapBlocker::Block("PartFitAnswer.Fit");
    const Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(owner));
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    card->SetCanDrag(false);
    checkmark->Play();
    // The card hops with the illustration it lies on.
    Sorvel::ComponentExtensionMethods::SetParent(card, hop);
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    hop->Play();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    if (!alive) co_return;
    co_await scene.Answer();
}

}  // namespace MyProject::PartFitAnswer
