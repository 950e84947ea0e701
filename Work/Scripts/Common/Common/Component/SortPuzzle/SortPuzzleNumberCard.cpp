/*
 * Slides the cards of a sort row by finger and works out which place each belongs in. A card's
 * m_index is the place it should take, its position is where it stands now, and the two meet only
 * through Update. While a card is held, its drag callback can call Reorder, which hands out new
 * indexes, and the free cards glide there by themselves. Letting go changes no index; the held
 * card just starts to glide too. The helpers for scrambled rows use two opposite views: order
 * gives the card at a place, startPlace the place of a card.
 */
#include "Work/Scripts/Common/Common/Component/SortPuzzle/SortPuzzleNumberCard.h"
#include <algorithm>
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/Button/UISmoothButtonAnimation.h"
#include "Base/Scripts/UI/Setter/SetActiveComponent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SortingGroup.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/PointerEventData.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadowBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/PointerEventDataExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"

namespace MyProject::SortPuzzle {

PLATFORM_REGISTER_COMPONENT(NumberCard, SortPuzzleNumberCard);

// Does not move the card: from wherever it stands, Update glides it to the place of index. Until
// this has run, presses, drags and Update do nothing.
void NumberCard::Setup(std::vector<NumberCard*> numberCards, int index, std::vector<glm::vec3> layoutPositions, std::function<void()> onPointerDown,
                       std::function<void(NumberCard*)> onDrag, std::function<void()> onPointerUp) {
    m_numberCards = std::move(numberCards);
    m_index = index;
    m_layoutPositions = std::move(layoutPositions);
    m_onPointerDown = std::move(onPointerDown);
    m_onDrag = std::move(onDrag);
    m_onPointerUp = std::move(onPointerUp);
    m_isSetup = true;
}

void NumberCard::SetSortingOrder(int order) {
    if (Platform::SortingGroup* group = m_sortingGroup.Get()) group->SetSortingOrder(order);
}

void NumberCard::OnPointerDown(Platform::PointerEventData& eventData) {
    // m_state.Start comes last because it claims the pointer; a card that is locked or not set up
    // must not be left held.
    if (!IsAlive() || !m_isSetup || m_isLocked || !m_state.Start(eventData.pointerId)) return;
    IsDown = true;
    SetPositionX(PointerEventDataExtensionMethods::GetWorldPositionX(eventData));
    // The whole row is reset first and this card raised after, since the row may contain this card
    // and would lower it again.
    for (NumberCard* card : m_numberCards) card->SetSortingOrder(SORTING_ORDER);
    SetSortingOrder(SORTING_ORDER + 1);
    if (DragShadowBase* shadow = m_dragShadow.Get()) shadow->Show();
    // The hint hand and the voices stop as for every other piece picked up.
    Sorvel::MessageBroker::Send(BeginDragSignal{});
    if (m_onPointerDown) m_onPointerDown();
}

void NumberCard::OnDrag(Platform::PointerEventData& eventData) {
    if (!IsAlive() || !m_isSetup || !m_state.IsHeldBy(eventData.pointerId)) return;
    SetPositionX(PointerEventDataExtensionMethods::GetWorldPositionX(eventData));
    if (m_onDrag) m_onDrag(this);
}

void NumberCard::OnPointerUp(Platform::PointerEventData& eventData) {
    // Only the finger that holds the card can end the hold. The lock is not tested, so a card
    // locked while held can still be let go.
    if (!IsAlive() || !m_isSetup || !m_state.IsHeldBy(eventData.pointerId) || !m_state.End()) return;
    // Cleared before the callback, because IsSolved answers false while a card of the row is down.
    IsDown = false;
    if (DragShadowBase* shadow = m_dragShadow.Get()) shadow->Hide();
    if (m_onPointerUp) m_onPointerUp();
}

void NumberCard::Update() {
    // The held card follows the finger and a stopped one the closing tween, so neither may glide
    // here. An index outside the layout leaves the card where it is.
    if (!m_isSetup || IsDown || IsStop || m_index < 0 || static_cast<size_t>(m_index) >= m_layoutPositions.size()) return;
    const glm::vec3 here = localPosition();
    glm::vec3 velocity{m_currentVelocity, 0.0f, 0.0f};
    // Only x is smoothed; y and z go in as zero and are not written back. The velocity is kept
    // from frame to frame, so a change of place in mid-glide bends the motion instead of
    // restarting it.
    const glm::vec3 next = UISmoothButtonAnimation::SmoothDamp({here.x, 0.0f, 0.0f}, {m_layoutPositions[static_cast<size_t>(m_index)].x, 0.0f, 0.0f}, velocity,
                                                               SMOOTH_TIME, m_isScaledTime ? Platform::Time::deltaTime() : Platform::Time::unscaledDeltaTime());
    m_currentVelocity = velocity.x;
    SetLocalPositionX(next.x);
}

// Changes indexes only, from the cards' present x. The held card gets its index as well but stays
// under the finger until it is released.
void NumberCard::Reorder(const std::vector<NumberCard*>& cards, const NumberCard* dragged, const std::vector<glm::vec3>& layoutPositions) {
    std::vector<float> xs;
    int draggedIndex = -1;
    for (size_t i = 0; i < cards.size(); ++i) {
        xs.push_back(cards[i]->localPosition().x);
        if (cards[i] == dragged) draggedIndex = static_cast<int>(i);
    }
    // A dragged card that is not in the row, or an empty layout, leaves all indexes as they were.
    if (draggedIndex < 0 || layoutPositions.empty()) return;
    const std::vector<int> places = SortPuzzleUtils::PlacesWhileDragging(xs, draggedIndex, layoutPositions);
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->SetIndex(places[i]);
}

// Takes the list by value, so the caller's order stays. Cards with equal indexes keep their order.
std::vector<NumberCard*> NumberCard::InPlaceOrder(std::vector<NumberCard*> cards) {
    std::stable_sort(cards.begin(), cards.end(), [](const NumberCard* a, const NumberCard* b) { return a->Index() < b->Index(); });
    return cards;
}

bool NumberCard::IsSolved(const std::vector<NumberCard*>& cards) {
    if (std::any_of(cards.begin(), cards.end(), [](const NumberCard* card) { return card->IsDown; })) return false;
    // The row is solved when sorting by index changes nothing: indexes {0, 1, 2} pass, while {1,
    // 0, 2} sort to card 1, card 0, card 2 and fail. An empty row passes.
    return InPlaceOrder(cards) == cards;
}

void NumberCard::PlaySolved(const std::vector<NumberCard*>& row, const std::vector<Platform::SpriteRenderer*>& arrows) {
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(row);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(row);
    for (NumberCard* card : row) SetActiveComponentExtensionMethods::SetActive2(card, false);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(arrows);
}

void NumberCard::Lock(const std::vector<NumberCard*>& row) {
    for (NumberCard* card : row) card->m_isLocked = true;
}

// For order {0, 2, 1} place 1 shows card 2, the first mismatch. Card 2 belongs in place 2, where
// order[2] = 1 stands, so the result is card 2 and card 1.
std::pair<NumberCard*, NumberCard*> NumberCard::HintMove(const std::vector<NumberCard*>& cards, const std::vector<int>& order) {
    for (size_t place = 0; place < order.size(); ++place) {
        const size_t card = static_cast<size_t>(order[place]);
        if (card != place) return {cards[card], cards[static_cast<size_t>(order[card])]};
    }
    return {nullptr, nullptr};
}

std::vector<NumberCard*> NumberCard::CloneScrambled(NumberCard* source, const std::vector<int>& order, float spacing,
                                                   std::vector<glm::vec3>& layoutPositions, std::vector<int>& startPlace) {
    startPlace.assign(order.size(), 0);
    // Turns order round: {2, 0, 1} gives startPlace {1, 2, 0}. order must hold each number from 0
    // to size - 1 once, since its entries are used as indexes.
    for (size_t place = 0; place < order.size(); ++place) startPlace[static_cast<size_t>(order[place])] = static_cast<int>(place);
    layoutPositions.clear();
    for (glm::vec2 p : LayoutPositionCalculator::GetPositions(static_cast<int>(order.size()), spacing)) layoutPositions.emplace_back(p, 0.0f);
    std::vector<glm::vec2> cardPositions;
    // Listed by card, not by place, so that copy i is card i, which is the numbering IsSolved and
    // HintMove rely on.
    for (int place : startPlace) cardPositions.emplace_back(layoutPositions[static_cast<size_t>(place)]);
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, static_cast<int>(order.size()), cardPositions);
}

}  // namespace MyProject::SortPuzzle
