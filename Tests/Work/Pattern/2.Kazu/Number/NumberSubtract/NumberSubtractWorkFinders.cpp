#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberSubtractWorkFinders {

using WorkPlayerSupport::Moves;
using WorkPlayerSupport::NumberShownAt;

namespace {

template <class Card>
std::vector<Card*> ShownCards(Platform::Node* task) {
    std::vector<Card*> cards;
    for (Card* c : task->GetComponentsInChildren<Card>(false))
        if (c->GetNode()->ActiveInHierarchy()) cards.push_back(c);
    return cards;
}

int CardNumber(DraggableSpriteCard* card) { return TrumpNumberShownBy(card->GetNode()->Find("Sprite")); }
int CardNumber(DraggableNumberCard* card) { return card->Number(); }
Platform::Node* Handle(DraggableSpriteCard* card) { return card->GetNode()->Find("Sprite"); }
Platform::Node* Handle(DraggableNumberCard* card) { return card->GetNode()->Find("Plate"); }

// Each card of the pile, in pile order, onto a free slot of its number; the slots' numbers given.
template <class Card>
WorkPlayerSupport::AnswerFinder PileFinder(std::vector<int> (*slotNumbers)(Platform::Node* task)) {
    return WorkPlayerSupport::DragFinder([slotNumbers](Platform::Node* task, bool right) {
        const std::vector<Card*> pile = ShownCards<Card>(task);
        const std::vector<int> numbers = slotNumbers(task);
        auto slot = [task](size_t k) { return task->Find("Formula/Drop" + std::to_string(k)); };
        Moves moves;
        if (!right) {
            for (size_t k = 0; k < numbers.size() && !pile.empty(); ++k)
                if (numbers[k] != CardNumber(pile.front())) return Moves{{Handle(pile.front()), slot(k)}};
            return moves;
        }
        std::vector<bool> filled(numbers.size(), false);
        for (Card* card : pile)
            for (size_t k = 0; k < numbers.size(); ++k)
                if (!filled[k] && numbers[k] == CardNumber(card)) {
                    filled[k] = true;
                    moves.push_back({Handle(card), slot(k)});
                    break;
                }
        return moves.size() == pile.size() ? moves : Moves{};
    });
}

// The offered card showing the number (or, for a wrong try, another one) onto the slot.
WorkPlayerSupport::AnswerFinder OfferedCardFinder(int (*rightNumber)(Platform::Node* task)) {
    return WorkPlayerSupport::DragFinder([rightNumber](Platform::Node* task, bool right) {
        const int want = rightNumber(task);
        for (DraggableSpriteCard* card : ShownCards<DraggableSpriteCard>(task))
            if ((CardNumber(card) == want) == right) return Moves{{Handle(card), task->Find("Formula/Drop")}};
        return Moves{};
    });
}

}  // namespace

int TrumpNumberShownBy(Platform::Node* node) {
    if (!node) return -1;
    auto* renderer = node->GetComponentInChildren<Platform::SpriteRenderer>(false);
    if (!renderer || !renderer->sprite()) return -1;
    const std::string& name = renderer->sprite()->Name();
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return -1;
    try {
        return std::stoi(name.substr(underscore + 1));
    } catch (const std::exception&) {
        return -1;
    }
}

WorkPlayerSupport::AnswerFinder Trump1() {
    return PileFinder<DraggableSpriteCard>([](Platform::Node* task) {
        return std::vector<int>{NumberShownAt(task, "Formula/LeftNumber"), NumberShownAt(task, "Formula/RightNumber"),
                                NumberShownAt(task, "Formula/TotalNumber")};
    });
}

WorkPlayerSupport::AnswerFinder Trump2() {
    return PileFinder<DraggableNumberCard>([](Platform::Node* task) {
        return std::vector<int>{TrumpNumberShownBy(task->Find("Formula/Card0")), TrumpNumberShownBy(task->Find("Formula/Card1")),
                                TrumpNumberShownBy(task->Find("Formula/Card2"))};
    });
}

WorkPlayerSupport::AnswerFinder Trump3() {
    return OfferedCardFinder(
        [](Platform::Node* task) { return TrumpNumberShownBy(task->Find("Formula/FirstCard")) - TrumpNumberShownBy(task->Find("Formula/SecondCard")); });
}

WorkPlayerSupport::AnswerFinder Trump4() {
    return OfferedCardFinder(
        [](Platform::Node* task) { return TrumpNumberShownBy(task->Find("Formula/Whole")) - TrumpNumberShownBy(task->Find("Formula/Part")); });
}

WorkPlayerSupport::AnswerFinder Trump5() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return TrumpNumberShownBy(task->Find("Formula/FirstCard")) - TrumpNumberShownBy(task->Find("Formula/SecondCard")); });
}

WorkPlayerSupport::AnswerFinder Remain2() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        int vehicles = 0;
        for (auto* picture : task->Find("Vehicles")->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
            vehicles += picture->GetNode()->ActiveInHierarchy() ? 1 : 0;
        return vehicles - NumberAdditionWorkFinders::EmphasisedNumberInTitle();
    });
}

WorkPlayerSupport::AnswerFinder Remain3() {
    return PileFinder<DraggableNumberCard>([](Platform::Node* task) {
        std::vector<int> counts;
        for (int k = 0; k < 3; ++k) {
            int count = 0;
            for (auto* picture : task->Find("Groups/Group" + std::to_string(k))->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
                count += picture->GetNode()->ActiveInHierarchy() ? 1 : 0;
            counts.push_back(count);
        }
        return counts;
    });
}

WorkPlayerSupport::AnswerFinder Remain4() {
    return WorkPlayerSupport::NumberButtonFinder(
        [](Platform::Node* task) { return NumberShownAt(task, "Sentence/LeftNumber") - NumberShownAt(task, "Sentence/RightNumber"); });
}

}  // namespace MyProject::NumberSubtractWorkFinders
