/*
 * Builds a card-sorting task from one table row and finishes it once the cards stand in order.
 * SetupAsync works out the solved order, lays the cards out shuffled and gives each card callbacks
 * that speak its number, reorder the row and check the answer. m_order and m_numberCards share one
 * index, so card i carries m_order[i] wherever it stands in the row. AnswerAsync either returns
 * with the row untouched or locks the cards and hands over to the closing sequence.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrumpOrder/Scripts/NumberTrumpOrder3/NumberTrumpOrder3Controller.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrumpOrder1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpSeries.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrumpOrder/Scripts/Common/NumberTrumpOrderRows.h"

namespace MyProject::NumberTrumpOrder::NumberTrumpOrder3 {

PLATFORM_REGISTER_COMPONENT(NumberTrumpOrder3Controller, NumberTrumpOrder3Controller);

using SortPuzzle::NumberCard;

Platform::Task<> NumberTrumpOrder3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    // The colour count goes along as the row's limit, since n colours are drawn from m_colorTypes
    // further down.
    const WorkNumberTrumpOrder1Master& row = NumberTrumpOrderRows::TaskRow(setup, m_colorTypes.size());
    const bool isLarge = row.IsLarge();
    // Numbers 4, 9, 2 become 2, 4, 9, or 9, 4, 2 when isLarge is set. The card faces and spoken
    // numbers below are all indexed by this order.
    m_order = NumberTrumpSeries::Sorted(row.Numbers(), isLarge);
    const int n = static_cast<int>(m_order.size());

    const TrumpType suit = NumberTrumpSeries::PickSuit();
    const NumberTrumpCards::Cards cards = NumberTrumpSeries::SuitCards(NumberTrumpCards::Load(setup), suit, m_order);

    // Place k shows card placeOrder[k]; never the solved row.
    const std::vector<int> placeOrder = SortPuzzleUtils::ShuffleAllDistinctSafe(m_order);
    // Filled by CloneScrambled and read by card, the reverse of placeOrder: with placeOrder 2, 0,
    // 1, card 0 starts at place 1, card 1 at place 2 and card 2 at place 0.
    std::vector<int> startPlace;
    m_numberCards = NumberCard::CloneScrambled(m_numberCardSource.Get(), placeOrder, m_layoutSpacing, m_layoutPositions, startPlace);
    // Arrows fill the gaps between cards, so five cards take four arrows.
    const std::vector<Platform::SpriteRenderer*> arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), n - 1, m_layoutSpacing);

    const std::vector<CommonSpriteColorType> colorTypes = UsedColorTypes::UnusedElementsAtRandom(m_colorTypes, n);
    const std::vector<Platform::Color> colors = CommonSpriteColorTypeExtensionMethods::GetMostLightColors(colorTypes);
    const std::vector<SetColorComponent*> bases = CloneExtensionMethods::Clone(m_baseTransformSource.Get(), n, m_layoutSpacing);
    // Bases are coloured by place and stay put while cards move over them; at() throws if fewer
    // than n colours came back.
    for (size_t j = 0; j < bases.size(); ++j) bases[j]->Apply(colors.at(j));

    // The task may suspend here. The cards get their callbacks after the load, and the code below
    // uses the setup copy, locals and members, not the caller's setupData.
    const auto sprites = co_await NumberTrumpCards::LoadSpritesAsync(cards, this);

    if (isLarge) NumberTrumpSeries::MirrorEndLabels(m_smallHeader.Get(), m_largeHeader.Get());
    // i is the card's index in the order, not its place; startPlace[i] gives the place. The number
    // is captured by value because the callback outlives this loop.
    for (size_t i = 0; i < m_numberCards.size(); ++i) {
        const int number = m_order[i];
        m_numberCards[i]->Setup(
            m_numberCards, startPlace[i], m_layoutPositions,
            [this, number] {
                if (m_dragTutorial) m_dragTutorial->Stop();
                m_workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(number), true).Forget();
            },
            [this](NumberCard* card) { NumberCard::Reorder(m_numberCards, card, m_layoutPositions); }, [this] { AnswerAsync().Forget(); });
        SetSpriteComponentExtensionMethods::SetSprite2All(m_numberCards[i], sprites.at(i));
    }

    setup.SetRowTitle(isLarge ? "large" : "small", {});
    // Passed by place, not by card index: m_numberCards itself would bring the cards in along the
    // solved order.
    TweenSequenceInExtensionMethods::TweenSequenceIn(NumberCard::InPlaceOrder(m_numberCards));
    TweenSequenceInExtensionMethods::TweenSequenceIn(arrows, false);
    // The tutorial is optional, and it is left alone when HintMove finds no card to move.
    if (m_dragTutorial) {
        const auto [from, to] = NumberCard::HintMove(m_numberCards, placeOrder);
        if (from) m_dragTutorial->Setup(setup.IsFirstHalfMissionAndFirstTask(), from, to);
    }
}

// Started by a card's release callback without being awaited. The tap block is a local of the
// coroutine, so it lasts through the closing sequence, or ends at once when the row is not solved.
Platform::Task<> NumberTrumpOrder3Controller::AnswerAsync() {
    auto block = TapBlocker::Block("NumberTrumpOrder3.Answer");
    // Another finger still holds a card, or the row is out of order: the child goes on sliding.
    if (!NumberCard::IsSolved(m_numberCards)) co_return;
    // Locked before any feedback, so the solved row cannot be pulled apart while the closing
    // sequence runs.
    NumberCard::Lock(m_numberCards);
    const std::vector<NumberCard*> row = NumberCard::InPlaceOrder(m_numberCards);
    SeTypeExtensionMethods::Play(true);
    if (m_tweenCheckmark) m_tweenCheckmark->Play();
    NumberCard::PlaySolved(row, {});
    // Same cards in place order, as the base pointers FinishRowAsync takes; hops[k] thus goes with
    // m_order[k]. The vector lives in this coroutine until the await ends.
    std::vector<const Platform::Component*> hops(row.begin(), row.end());
    co_await NumberTrumpSeries::FinishRowAsync(this, hops, m_order, m_workVoicePlayer, m_scene);
}

}  // namespace MyProject::NumberTrumpOrder::NumberTrumpOrder3
