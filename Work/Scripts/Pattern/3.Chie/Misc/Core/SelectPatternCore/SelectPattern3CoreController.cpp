/*
 * Sets up a sample picture and a row of draggable cards, and ends the task when a card of the
 * sample's row is dropped on the target. SetupAsync loads the pictures, clones one card per row
 * and gives each card callbacks that know whether it is right. An accepted drop starts
 * AnswerAsync, which plays the feedback and answers the host; a refused one only shakes the target
 * from here.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/SelectPattern3CoreController.h"

#include <memory>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectPatternCore/PatternCoreList.h"

namespace MyProject::SelectPattern3Core {

PLATFORM_REGISTER_COMPONENT(SelectPattern3CoreController, SelectPattern3CoreController);

namespace {
// Compared with the task id modulo 50, so ids 11, 61 and 111 all turn the hint on.
constexpr int kHintTask = 11;
}  // namespace

Platform::Task<> SelectPattern3CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const ILoadableSprite* correctSpriteMaster,
                                                          std::vector<const ILoadableSprite*> spriteMasters) {
    size_t rightIndex = 0;
    // Also finds the first copy of the right row; that one index later picks the sample's sprite
    // and the card for the drag hint.
    m_scene = &PatternCoreList::Check(setupData, correctSpriteMaster, spriteMasters, "pattern drag core", rightIndex);
    m_spriteMasters = std::move(spriteMasters);
    // The setup data is the caller's and may be gone once the pictures have loaded.
    const bool isHintTask = setupData.TaskId() % 50 == kHintTask;

    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(m_spriteMasters, this);
    if (!alive) co_return;
    m_sampleSpriteRenderer->SetSprite(sprites.at(rightIndex));

    m_cards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), static_cast<int>(m_spriteMasters.size()), m_spriteCardLayoutSpacing);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        // Worked out now and captured by value, because the card's callbacks run long after this
        // routine's parameters are gone. If the list holds the right row several times, each of
        // those cards is accepted, and one is enough to end the task.
        const bool isRight = m_spriteMasters[i] == correctSpriteMaster;
        // The drop callback returns nothing and cannot await, so the answer is started and left to
        // run by itself. The lift callback passes the whole row, so that the held card can be
        // ordered against the others.
        card->Setup(
            sprites[i], [isRight](DropComponent*) { return isRight; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); }, {},
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); },
            // The card counts the miss, sounds and shakes itself; the target shakes with it.
            [this](DropComponent*) { m_tweenSpriteCorrect->PlayIncorrect(); });
        card->SetShadowSprite(sprites[i]);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    m_dragTutorial->Setup(isHintTask, m_cards[rightIndex], m_dropComponent.Get());
}

Platform::Task<> SelectPattern3CoreController::AnswerAsync(DraggableSpriteCard* card) {
    // Held until the routine ends, so taps stay blocked through the delay and the host's answer.
    auto block = TapBlocker::Block("SelectPattern3Core.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // The card has been used; without this it could be picked up again while it fades.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    // The tweens are started side by side and none is awaited; only the correct delay below holds
    // back the answer.
    m_tweenSpriteCorrect->Play();
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_tweenFadeOutOneShot.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The scene pointer is a member, so it must not be read once the component is gone.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectPattern3Core
