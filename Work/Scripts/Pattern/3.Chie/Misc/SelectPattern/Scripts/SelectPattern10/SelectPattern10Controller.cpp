/*
 * Shows sample pictures that share a pattern above cards to drag, one of which counts as right.
 * SetupAsync draws the pick, derives the samples and cards from it, loads both sets of sprites,
 * and then clones the scene objects and gives each card its drop callbacks. A card accepted by the
 * drop place leads to AnswerAsync, which plays the feedback, waits and reports to the scene. A
 * refused card shakes the samples and leaves the work open. m_shown, m_samples and m_cards tie
 * these steps together by index.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern10/SelectPattern10Controller.h"

#include <algorithm>
#include <memory>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern3Master.h"

namespace MyProject::SelectPattern10 {

PLATFORM_REGISTER_COMPONENT(SelectPattern10Controller, SelectPattern10Controller);

namespace {
// Compared with the task id modulo 50, so tasks 6, 56 and 106 show the drag hint.
constexpr int kHintTask = 6;
constexpr int kCardColumns = 2;
}  // namespace

SamePattern::Needs SelectPattern10Controller::Needs() { return {.samples = 2, .inFull = true}; }

Platform::Task<> SelectPattern10Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // The copy lives in the coroutine, so the task id and title can still be used after the loads,
    // when the caller's object may be gone.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    // Fails before anything is drawn, since AnswerAsync dereferences the scene without a test of
    // its own.
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const WorkSelectPattern3Master& row = SamePattern::TaskRow(data, Needs());
    const int total = ElementAtRandom(row.TotalCounts());
    m_pick = SamePattern::Draw(row, true);
    // Kept in a member because its order is the key to everything below: sprite i, sample i and
    // card i belong to entry i of its lists.
    m_shown = SamePattern::DrawSamplesAndCards(m_pick, total);

    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loadingSamples =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_shown.samples), this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loadingCards =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_shown.cards), this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sampleSprites = co_await loadingSamples;
    const std::vector<std::shared_ptr<Platform::Sprite>> cardSprites = co_await loadingCards;
    // Either load can outlast the component; from here on the code writes members and clones scene
    // objects, so it stops first.
    if (!alive) co_return;

    const int sampleCount = static_cast<int>(m_shown.samples.size());
    m_samples = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(
        m_sampleSpritePanelSource.Get(), sampleCount, LayoutPositionCalculator::GetPositions(sampleCount, sampleCount, m_sampleSpritePanelLayoutSpacing));
    // The clones were counted from m_shown.samples, the same list the sprites were loaded from, so
    // the indexes agree.
    for (size_t i = 0; i < m_samples.size(); ++i) m_samples[i]->SetSprite(sampleSprites[i]);

    m_cards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), static_cast<int>(m_shown.cards.size()), kCardColumns, m_spriteCardLayoutSpacing);
    DraggableSpriteCard* rightCard = nullptr;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        // Compares row addresses, not patterns or sprites: a card is right when it shows the very
        // row the draw named as right.
        const bool isRight = m_shown.cards[i] == m_shown.right;
        // Remembered for the drag hint below, which has to lead to the card that will be accepted.
        if (isRight) rightCard = card;
        // A wrong card reports its own miss; the samples shake to point back at their pattern.
        card->Setup(
            cardSprites[i], [isRight](DropComponent*) { return isRight; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); }, {},
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); },
            [this](DropComponent*) { TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_samples); });
        card->SetShadowSprite(cardSprites[i]);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    // Comes after the card loop, which finds rightCard. It runs for every task, with the flag
    // telling whether this one gets the hint.
    m_dragTutorial->Setup(data.TaskId() % 50 == kHintTask, rightCard, m_dropComponent.Get());
    data.SetRowTitle({SamePattern::NameValue(m_pick)});
}

// Runs from the correct-drop callback alone, so it needs no verdict and has no branch for a wrong
// card.
Platform::Task<> SelectPattern10Controller::AnswerAsync(DraggableSpriteCard* card) {
    // The local lives until the coroutine ends, so it spans the delay and the scene's own answer
    // step.
    auto block = TapBlocker::Block("SelectPattern10.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Stops the accepted card from being picked up again while it hops and fades.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_samples);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The delay may outlive the component, and m_scene is read through it on the next line.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectPattern10
