/*
 * Plays the round in which the child drags the missing part of a picture onto its place.
 * SetupAsync picks one of two drawn pictures as the right one, makes a card for each and gives
 * each card a test that tells whether a drop is accepted. AnswerAsync therefore handles only the
 * right card: it has no branch for a miss. Cards, sprites and pictures share one index.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Scripts/SelectHiddenPart2/SelectHiddenPart2Controller.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectHiddenPart/Master/Generated/Scripts/Runtime/WorkSelectHiddenPart1PatternMaster.h"

namespace MyProject::SelectHiddenPart::SelectHiddenPart2 {

PLATFORM_REGISTER_COMPONENT(SelectHiddenPart2Controller, SelectHiddenPart2Controller);

Platform::Task<> SelectHiddenPart2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const WorkSelectHiddenPart1PatternMaster& pattern = DrawPattern(setupData);
    const Pictures pictures = DrawPair(pattern);
    m_correct = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pictures);
    // The search cannot fail, since m_correct was just taken from this list. The result, 0 or 1,
    // picks the sprite of the place and the card of the hint.
    const size_t correctIndex = static_cast<size_t>(std::find(pictures.begin(), pictures.end(), m_correct) - pictures.begin());
    // Read before the wait, so the row is not needed once the sprites have loaded.
    const float scale = pattern.Scale2();
    const std::vector<SpritePtr> sprites = co_await LoadSpritesAsync(pictures, this);

    m_cards = CloneExtensionMethods::Clone(m_draggableSpriteCardSource.Get(), static_cast<int>(pictures.size()), CARD_COLUMNS, m_spriteEntityLayoutSpacing);
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        const bool isCorrect = pictures[i] == m_correct;
        // The callbacks outlive this loop, so isCorrect and card are captured by value; a
        // reference would dangle after the pass. The raised card is given together with all cards,
        // so the order is set anew for the whole group at each call.
        card->Setup(
            sprites[i], [isCorrect](DropComponent*) { return isCorrect; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, CARD_SORTING_ORDER); }, {},
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); }, {});
        card->SetShadowSprite(sprites[i]);
        SetLocalScaleComponentExtensionMethods::MultiplyLocalScale2All(card, scale);
    }
    m_shadowSpriteRenderer->SetSprite(sprites[correctIndex]);
    // The place gets the same factor as the cards, so that a part and its gap keep matching in
    // size.
    m_setLocalScaleComponent->Multiply(scale);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);

    setupData.SetRowTitle(setupData.IsLeftHanded() ? "left_handed" : "right_handed", {});
    // The hint gets the right card, so it shows a move that is accepted. It has to follow the
    // cloning, which fills m_cards.
    m_dragTutorial->Setup(setupData.TaskId() == TUTORIAL_TASK_ID, m_cards[correctIndex], m_dropComponent.Get());
}

Platform::Task<> SelectHiddenPart2Controller::AnswerAsync(DraggableSpriteCard* draggableSpriteCard) {
    auto block = TapBlocker::Block("SelectHiddenPart2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // The sound is fixed to "right" because the card's own test has already turned a wrong drop
    // away.
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Locks the card for good, so it stays on its place after the tap block ends.
    draggableSpriteCard->SetCanDrag(false);
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_shadowSpriteRenderer.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(draggableSpriteCard);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectHiddenPart::SelectHiddenPart2
