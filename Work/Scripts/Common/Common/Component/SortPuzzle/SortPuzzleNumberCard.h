#pragma once
#include <functional>
#include <utility>
#include <vector>
#include <glm/vec3.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/Render/SortingGroup.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadowBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragState.h"

namespace Platform {
class SpriteRenderer;
}

namespace MyProject::SortPuzzle {

// A card of a sort puzzle row: slid sideways by one finger, it settles on the place of its index
// whenever it is let go; the cards it is set up with make way for it while it is held.
class NumberCard final : public Sorvel::CacheableBehaviour,
                         public Platform::IPointerDownHandler,
                         public Platform::IDragHandler,
                         public Platform::IPointerUpHandler {
public:
    static constexpr float SMOOTH_TIME = 0.1f;
    // Every card draws at this order, the held one just above.
    static constexpr int SORTING_ORDER = 0;

    void Setup(std::vector<NumberCard*> numberCards, int index, std::vector<glm::vec3> layoutPositions, std::function<void()> onPointerDown,
               std::function<void(NumberCard*)> onDrag, std::function<void()> onPointerUp);
    int Index() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    void SetSortingOrder(int order);

    bool IsDown = false;
    // Frozen after the solution: only the closing tween moves it.
    bool IsStop = false;

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override;
    void Update() override;

    // The held card takes the place nearest its x; every card gets its place in x order.
    static void Reorder(const std::vector<NumberCard*>& cards, const NumberCard* dragged, const std::vector<glm::vec3>& layoutPositions);
    // The cards in the order of their places, left to right.
    static std::vector<NumberCard*> InPlaceOrder(std::vector<NumberCard*> cards);
    // Whether a release finds the row solved: no card still held, and card i in place i.
    static bool IsSolved(const std::vector<NumberCard*>& cards);
    // The solved row's close: the cards hop and fade and lose their grips, the arrows between them fade.
    static void PlaySolved(const std::vector<NumberCard*>& row, const std::vector<Platform::SpriteRenderer*>& arrows);
    // The row is taken as solved: its cards take no more presses, or a tap during the close would
    // answer the row a second time (and close it again on cards already closed).
    static void Lock(const std::vector<NumberCard*>& row);
    bool IsLocked() const { return m_isLocked; }
    // For the drag hint of a row scrambled by order (as CloneScrambled): the leftmost card out of place
    // and the card standing in that card's own place; none when every card is in place.
    static std::pair<NumberCard*, NumberCard*> HintMove(const std::vector<NumberCard*>& cards, const std::vector<int>& order);
    // A scrambled row: the centred places of order.size() cards with spacing (into layoutPositions),
    // and one copy of source per card, card i standing at the place that shows it (order[place] ==
    // i); the start place of each card goes into startPlace.
    static std::vector<NumberCard*> CloneScrambled(NumberCard* source, const std::vector<int>& order, float spacing,
                                                   std::vector<glm::vec3>& layoutPositions, std::vector<int>& startPlace);

    Platform::Ref<Platform::SortingGroup> m_sortingGroup;
    Platform::Ref<DragShadowBase> m_dragShadow;
    // Glides on the scaled frame time (a paused game holds it), else on the unscaled one.
    bool m_isScaledTime = false;

private:
    DragState m_state;
    bool m_isSetup = false;
    bool m_isLocked = false;
    float m_currentVelocity = 0.0f;
    std::function<void()> m_onPointerDown;
    std::function<void(NumberCard*)> m_onDrag;
    std::function<void()> m_onPointerUp;
    std::vector<NumberCard*> m_numberCards;
    std::vector<glm::vec3> m_layoutPositions;
    int m_index = 0;

public:
    PLATFORM_FIELDS(NumberCard, m_sortingGroup, m_dragShadow, m_isScaledTime)
};

}  // namespace MyProject::SortPuzzle
