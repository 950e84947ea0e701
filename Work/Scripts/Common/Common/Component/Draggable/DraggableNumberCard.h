#pragma once
#include <functional>
#include <vector>
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableCardBase.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableData.h"

namespace MyProject {

// A card that shows a number, and as many dots when its template has a dot block.
class DraggableNumberCard final : public DraggableCardBase {
public:
    void Setup(int number, IsCorrectDelegate onIsCorrect, std::function<void()> onBeginDrag = {}, DropDelegate onCorrect = {},
               DropDelegate onIncorrect = {});

    // The work's callbacks see the drop target as its owner in `components` and that owner's index.
    template <class TOwner>
    void Setup(const std::vector<TOwner*>& components, int number, typename DraggableDataCallbacks<TOwner>::IsCorrect onIsCorrect,
               std::function<void()> onBeginDrag, typename DraggableDataCallbacks<TOwner>::Action onCorrect,
               typename DraggableDataCallbacks<TOwner>::Action onIncorrect = {}) {
        using C = DraggableDataCallbacks<TOwner>;
        Setup(number, C::WrapIsCorrect(components, std::move(onIsCorrect)), std::move(onBeginDrag), C::WrapAction(components, std::move(onCorrect)),
              C::WrapAction(components, std::move(onIncorrect)));
    }

    int Number() const { return m_number; }

private:
    Platform::Ref<Platform::TextMesh> m_numberText;
    Platform::Ref<NumberDotLayout> m_numberDotLayout;
    int m_number = 0;
    PLATFORM_FIELDS_BASE(DraggableNumberCard, DraggableCardBase, m_numberText, m_numberDotLayout)
};

namespace DraggableNumberCardExtensionMethods {

namespace Detail {
void BringToFrontAndSay(const std::vector<DraggableNumberCard*>& cards, DraggableNumberCard* card, bool isIgnoreTimeScale,
                        int sortingOrder = DraggableCardBase::ROW_SORTING_ORDER);
}

inline void SetCanDrag(const std::vector<DraggableNumberCard*>& cards, bool canDrag) {
    for (DraggableNumberCard* card : cards) card->SetCanDrag(canDrag);
}

// Card i shows numbers[i]; a card is right when it shows correctNumber. A pick-up brings the card to
// the front and says its number.
void Setup(const std::vector<DraggableNumberCard*>& cards, int correctNumber, const std::vector<int>& numbers,
           std::function<Platform::Task<>(DraggableNumberCard*)> onCorrect, std::function<void()> onIncorrect);

// Card i shows numbers[i]; it is right on the target owned by numberPanels[k] when it shows
// numberPanelNumbers[k]. A pick-up gives every card sortingOrder, the picked one above; the number is
// said on unscaled time.
template <class TOwner>
void Setup(const std::vector<DraggableNumberCard*>& cards, const std::vector<TOwner*>& numberPanels, const std::vector<int>& numberPanelNumbers,
           const std::vector<int>& numbers, std::function<void(int, DraggableNumberCard*)> onCorrect, std::function<void()> onIncorrect,
           int sortingOrder = DraggableCardBase::ROW_SORTING_ORDER) {
    for (size_t i = 0; i < cards.size(); ++i) {
        DraggableNumberCard* card = cards[i];
        card->Setup<TOwner>(
            numberPanels, numbers.at(i),
            [card, numberPanelNumbers](DraggableData<TOwner> data) {
                return data.Index < static_cast<int>(numberPanelNumbers.size()) && card->Number() == numberPanelNumbers[data.Index];
            },
            [cards, card, sortingOrder] { Detail::BringToFrontAndSay(cards, card, true, sortingOrder); },
            [card, onCorrect](DraggableData<TOwner> data) {
                if (onCorrect) onCorrect(data.Index, card);
            },
            [onIncorrect](DraggableData<TOwner>) {
                if (onIncorrect) onIncorrect();
            });
    }
}

}  // namespace DraggableNumberCardExtensionMethods

}  // namespace MyProject
