#include "Tests/Work/Pattern/2.Kazu/Number/NumberOrderFinders.h"
#include <algorithm>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHundred/Scripts/NumberHundred2/NumberHundred2Controller.h"
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrder/Scripts/NumberOrder1/NumberOrder1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrder/Scripts/NumberOrder2/NumberOrder2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSkip/Scripts/NumberSkip1/NumberSkip1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder1Core/NumberPanel.h"

namespace MyProject::NumberOrderFinders {

namespace {

template <class T>
std::vector<T*> Shown(Platform::Node* task) {
    std::vector<T*> out;
    for (T* c : task->GetComponentsInChildren<T>(false))
        if (c->GetNode()->ActiveInHierarchy()) out.push_back(c);
    return out;
}

}  // namespace

WorkPlayerSupport::Moves SlotMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    if (!task) return moves;
    // Read once before the first drag: every blank is still open then.
    const std::vector<DraggableNumberCard*> cards = Shown<DraggableNumberCard>(task);
    for (NumberOrder1Core::NumberPanel* panel : Shown<NumberOrder1Core::NumberPanel>(task)) {
        if (!panel->IsHide()) continue;
        for (DraggableNumberCard* card : cards) {
            if ((card->Number() == panel->Number()) != isRight) continue;
            moves.push_back({card->GetNode(), panel->GetNode()->Find("Hide")});
            break;
        }
        if (!isRight && !moves.empty()) break;
    }
    return moves;
}

WorkPlayerSupport::AnswerFinder DragCardsIntoSlots() { return WorkPlayerSupport::DragFinder(&SlotMoves); }

WorkPlayerSupport::AnswerFinder TapBalloonsInOrder() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        auto* screen = task->GetComponentInChildren<NumberHundred2::NumberHundred2Controller>();
        if (!screen || screen->Balloons().size() < 2) return taps;
        std::vector<NumberHundred2::NumberBalloon*> balloons = screen->Balloons();
        std::sort(balloons.begin(), balloons.end(), [](auto* a, auto* b) { return a->Number() < b->Number(); });
        if (!isRight) return std::vector<Platform::Node*>{balloons[1]->GetNode()};
        for (auto* balloon : balloons) taps.push_back(balloon->GetNode());
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder SlideCardsIntoOrder() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        auto* screen = task->GetComponentInChildren<NumberOrder::NumberOrder2::NumberOrder2Controller>();
        if (!screen) return row;
        for (size_t i = 0; i < screen->Cards().size(); ++i) row.cards.push_back({screen->Cards()[i]->GetNode(), std::to_string(screen->Numbers()[i])});
        // The numbers are dealt ascending: card order is the solution.
        for (int n : screen->Numbers()) row.solution.push_back(std::to_string(n));
        return row;
    });
}

WorkPlayerSupport::AnswerFinder KeyRowOfFive() {
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) {
        auto* screen = task->GetComponentInChildren<NumberOrder::NumberOrder1::NumberOrder1Controller>();
        return screen ? screen->Numbers().at(static_cast<size_t>(screen->HiddenIndex())) : -1;
    });
}

WorkPlayerSupport::AnswerFinder KeySkipWindow() {
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) {
        auto* screen = task->GetComponentInChildren<NumberSkip1::NumberSkip1Controller>();
        return screen ? screen->Answer() : -1;
    });
}

}  // namespace MyProject::NumberOrderFinders
