/*
 * Shows a sample and two draggable cards, one of which carries the sample's sprite, and finishes
 * the task when that card is dropped on the sample. SetupAsync draws the pair, picks the matching
 * card's position and gives each card callbacks that hold the rules of the drag. A right drop
 * leads to AnswerAsync, which plays the closing effects and reports the answer after a delay. A
 * wrong drop only plays an effect on the sample and never reaches AnswerAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSamePicture/Scripts/SelectSamePicture3/SelectSamePicture3Controller.h"

#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SelectPattern3 {

PLATFORM_REGISTER_COMPONENT(SelectSamePicture3Controller, SelectSamePicture3Controller);

namespace {
// The task of each fifty whose hand hint shows the drag.
constexpr int kHintTask = 11;
}  // namespace

Platform::Task<> SelectSamePicture3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The copy keeps the data usable after the co_await, when the caller's object behind the
    // reference may be gone.
    const WorkMixPatternSetupData data = setupData;
    // The task's rows are checked before anything is built. The first picture of the drawn pair is the sample's.
    const Pair pair = co_await DrawPairAsync(data);
    // The value is 0 or 1 and must be chosen before the loop, where it decides which card gets the
    // sample's sprite. The drop test reads the member again at the time of the drop.
    m_correctIndex = Sorvel::EnumerableExtensionMethods::Random().Next(2);
    m_spriteCards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), 2, m_spriteCardLayoutSpacing);

    const auto* sample = m_sampleTransform->GetComponent<SetSpriteComponent>();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(sample, pair.sprites[0]);
    // The sample's renderer is on the same node as its SetSpriteComponent, whereas a card's is
    // looked up through its children below.
    m_sampleTransform->GetComponent<Platform::SpriteRenderer>()->SetMaterial(pair.material);
    for (int i = 0; i < 2; ++i) {
        DraggableSpriteCard* card = m_spriteCards[static_cast<size_t>(i)];
        // The callbacks capture i and card by value because they run long after this loop. The
        // first one is the drop test: with m_correctIndex 0, card 0 carries sprites[0] and is
        // accepted, while card 1 carries sprites[1] and is turned down.
        card->Setup(
            pair.sprites[i == m_correctIndex ? 0 : 1], [this, i](DropComponent*) { return i == m_correctIndex; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_spriteCards, card, DraggableCardBase::LIFTED_SORTING_ORDER); }, {},
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); },
            [this](DropComponent*) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_sampleTransform->GetComponent<SetSpriteComponent>()); });
        // The sprite is chosen by the same expression as in Setup, and the two must stay equal so
        // that the card shows the picture it was set up with.
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(card, pair.sprites[i == m_correctIndex ? 0 : 1]);
        card->GetNode()->GetComponentInChildren<SetSpriteComponent>(true)->GetNode()->GetComponent<Platform::SpriteRenderer>()->SetMaterial(pair.material);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteCards, true);
    // The hint is on for tasks 11, 61, 111 and so on. It points from the matching card to the drop
    // target, so it needs the cards to exist and m_correctIndex to be final.
    m_dragTutorial->Setup(data.TaskId() % 50 == kHintTask, m_spriteCards[static_cast<size_t>(m_correctIndex)], m_dropComponent.Get());
    data.SetRowTitle({});
}

Platform::Task<> SelectSamePicture3Controller::AnswerAsync(DraggableSpriteCard* card) {
    // Held until the coroutine ends, so taps stay blocked through the effects, the delay and the
    // scene's answer.
    auto block = TapBlocker::Block("SelectSamePicture3.Answer");
    const Platform::Ref<SelectSamePicture3Controller> self(this);
    // The sound is fixed to the right one because this method is started only from the callback of
    // an accepted drop.
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(Scene());
    // Dragging is switched off for the accepted card so that it cannot be picked up again while it
    // fades out.
    card->SetCanDrag(false);
    const auto* sample = m_sampleTransform->GetComponent<SetSpriteComponent>();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    // The card and the sample fade out together under the checkmark. None of these effects is
    // awaited, so they overlap and the delay below is what gives them time to be seen.
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(sample);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(sample);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // If the controller was destroyed during the delay, the coroutine stops here before it touches
    // the scene through a dead object.
    if (!self.Get()) co_return;
    co_await Scene().Answer();
}

}  // namespace MyProject::SelectPattern3
