/*
 * Turns the live state of a number task into the input that answers it, rightly or wrongly on
 * request. Most of the finders hand a small reader of the task's controller or components to a
 * shared helper, which makes drags, taps, key presses or card sorting out of it. The scrolling
 * line is the exception: its number must first be brought within reach, so it drives the player
 * itself, dragging and stepping until the line rests. The table at the end ties controller class
 * names to these finders, and the card-dragging one serves three of them.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberOrderFinders.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/NumberKeypadFinder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/UITestInput.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHundred/Scripts/NumberHundred2/NumberHundred2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHundred/Scripts/NumberHundred4/NumberHundred4Controller.h"
#include "Tests/Support/WorkPlayer/SortRowFinder.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrder/Scripts/NumberOrder1/NumberOrder1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberOrder/Scripts/NumberOrder2/NumberOrder2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSkip/Scripts/NumberSkip1/NumberSkip1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Core/NumberOrderCore/Scripts/NumberOrder1Core/NumberPanel.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberOrderFinders {

namespace {

// Asks the whole hierarchy, not just the node itself, so a component under a switched-off parent
// is left out. The order of the children is kept, and SlotMoves relies on it to go slot by slot.
template <class T>
std::vector<T*> Shown(Platform::Node* task) {
    std::vector<T*> out;
    for (T* c : task->GetComponentsInChildren<T>(false))
        if (c->GetNode()->ActiveInHierarchy()) out.push_back(c);
    return out;
}

}  // namespace

// Pairs every blank panel with a card by number. With blanks 3 and 5 and cards 5, 3, 9 the right
// answer is card 3 onto blank 3, then card 5 onto blank 5; the wrong one is the single move of
// card 5 onto blank 3. A null task gives no moves.
WorkPlayerSupport::Moves SlotMoves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    if (!task) return moves;
    // Read once before the first drag: every blank is still open then.
    const std::vector<DraggableNumberCard*> cards = Shown<DraggableNumberCard>(task);
    for (NumberOrder1Core::NumberPanel* panel : Shown<NumberOrder1Core::NumberPanel>(task)) {
        if (!panel->IsHide()) continue;
        for (DraggableNumberCard* card : cards) {
            // One test serves both answers: when right is asked, cards of another number are
            // skipped, and when wrong is asked, the card of the same number is.
            if ((card->Number() == panel->Number()) != isRight) continue;
            moves.push_back({card->GetNode(), panel->GetNode()->Find("Hide")});
            // The first fitting card is enough. Cards are not struck off once used, so the pairing
            // counts on the blanks' numbers being distinct.
            break;
        }
        // A wrong answer is one drag. The check for an empty list lets the search go on to the
        // next blank if this one found no card of another number.
        if (!isRight && !moves.empty()) break;
    }
    return moves;
}

WorkPlayerSupport::AnswerFinder DragCardsIntoSlots() { return WorkPlayerSupport::DragFinder(&SlotMoves); }

WorkPlayerSupport::AnswerFinder TapBalloonsInOrder() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        auto* screen = task->GetComponentInChildren<NumberHundred2::NumberHundred2Controller>();
        // The wrong answer needs a second balloon, so fewer than two yields no taps for either
        // answer.
        if (!screen || screen->Balloons().size() < 2) return taps;
        // A copy, so that sorting leaves the controller's own list in its order.
        std::vector<NumberHundred2::NumberBalloon*> balloons = screen->Balloons();
        std::sort(balloons.begin(), balloons.end(), [](auto* a, auto* b) { return a->Number() < b->Number(); });
        // Index 1 after sorting is the second smallest: balloons 4, 9, 2 become 2, 4, 9 and the
        // wrong tap goes to 4.
        if (!isRight) return std::vector<Platform::Node*>{balloons[1]->GetNode()};
        for (auto* balloon : balloons) taps.push_back(balloon->GetNode());
        return taps;
    });
}

// Positions are measured from world x = 0, taken as the middle of the screen. The answer returns
// false, without tapping, when there is no controller, no button, or the target could not be
// brought within 4.5 units of the middle.
WorkPlayerSupport::AnswerFinder ScrollToTheAskedNumber() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* screen = task ? task->GetComponentInChildren<NumberHundred::NumberHundred4::NumberHundred4Controller>() : nullptr;
        if (!screen || screen->Buttons().empty()) return false;
        // Asked numbers count from 1 and buttons from 0: asked 7 is button 6. An asked number
        // outside the line makes at() throw.
        Platform::Node* target = screen->Buttons().at(static_cast<size_t>(screen->Asked() - 1))->GetNode();
        if (!isRight)
            for (size_t i = 0; i < screen->Buttons().size(); ++i) {
                Platform::Node* other = screen->Buttons()[i]->GetNode();
                // The first other number replaces the asked one whatever its distance; from then
                // on only a number nearer the middle does. The asked number itself is never picked
                // up again.
                if (static_cast<int>(i) + 1 != screen->Asked() && (target == screen->Buttons().at(static_cast<size_t>(screen->Asked() - 1))->GetNode() ||
                                                                   std::abs(other->Position().x) < std::abs(target->Position().x)))
                    target = other;
            }
        // Leftward drags across the line's middle, each let settle, until the target is in the middle half.
        Platform::Node* line = task->Find("Line");
        // The line's scale on screen, which follows the window: a drag of so many pixels moves it so far
        // (a line of one number: a 4:3 tablet's).
        Platform::Node* first = screen->Buttons().front()->GetNode();
        // A lone button stands in for its own neighbour, which makes the distance zero and selects
        // the fixed scale below instead of a division by zero.
        Platform::Node* second = screen->Buttons().size() > 1 ? screen->Buttons()[1]->GetNode() : first;
        const float apart = std::abs(second->Position().x - first->Position().x);
        // Neighbours 2 units apart in the world and 120 pixels apart on screen give 60 pixels per
        // unit.
        const float pixelsPerUnit = apart > 0.0f ? std::abs(Platform::UITestInput::ScreenPosition(second).x - Platform::UITestInput::ScreenPosition(first).x) / apart : 53.3f;
        // The limit of 40 drags ends the loop even if the line cannot bring the target any nearer.
        for (int drag = 0; drag < 40 && std::abs(target->Position().x) > 4.5f; ++drag) {
            const glm::vec2 middle = Platform::UITestInput::ScreenPosition(line);
            // Shorter as the target comes near: the line glides on after a drag.
            // Within the line's strip, which spans no more than the window: a finger put down beyond it drags nothing.
            const float most = std::min(200.0f, 0.4f * static_cast<float>(Platform::Screen::width()));
            // The finger runs from one side of the middle to the other, so it travels twice this
            // length, 0.45 of the target's distance. At 10 units and 60 pixels per unit that is
            // 135 each way, 270 pixels or 4.5 units in all. A target on the right gives a negative
            // value and so a leftward drag. In a window 400 wide the cap is 160, which keeps both
            // ends inside it.
            const float way = (target->Position().x > 0 ? -1.0f : 1.0f) * std::min(most, std::abs(target->Position().x) * 0.225f * pixelsPerUnit);
            Platform::UITestInput::DragScreen(middle - glm::vec2(way, 0), middle + glm::vec2(way, 0), 20);
            player.Step(60);
        }
        // Tapped once the line has come to rest.
        for (int k = 0; k < 300; ++k) {
            // Compares the position before and after a single step; a move under 0.001 counts as
            // rest, and after 300 steps the wait is given up.
            const float x = target->Position().x;
            player.Step();
            if (std::abs(target->Position().x - x) < 0.001f) break;
        }
        // Checked again because the drags may have run out or the glide may have carried the
        // target past the middle.
        if (std::abs(target->Position().x) > 4.5f) return false;
        Platform::UITestInput::Tap(target);
        player.Step(2);
        // After a wrong tap, waits for the tap block to lift, for 600 steps at most, so that the
        // next input does not fall into it.
        if (!isRight)
            for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
        return true;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder SlideCardsIntoOrder() {
    return WorkPlayerSupport::SortRowFinder([](Platform::Node* task) {
        WorkPlayerSupport::SortRow row;
        auto* screen = task->GetComponentInChildren<NumberOrder::NumberOrder2::NumberOrder2Controller>();
        if (!screen) return row;
        // Cards and numbers run in parallel, card i carrying number i. Labels and solution both go
        // through std::to_string, so the texts match exactly.
        for (size_t i = 0; i < screen->Cards().size(); ++i) row.cards.push_back({screen->Cards()[i]->GetNode(), std::to_string(screen->Numbers()[i])});
        // The numbers are dealt ascending: card order is the solution.
        for (int n : screen->Numbers()) row.solution.push_back(std::to_string(n));
        return row;
    });
}

WorkPlayerSupport::AnswerFinder KeyRowOfFive() {
    return WorkPlayerSupport::NumberKeypadFinder([](Platform::Node* task) {
        auto* screen = task->GetComponentInChildren<NumberOrder::NumberOrder1::NumberOrder1Controller>();
        // The hidden index counts from 0: index 2 in 10, 20, 30, 40, 50 gives 30. Without the
        // controller the result is -1.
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

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The rows hold the finder functions themselves, not finished finders. The sliding cards alone
// name a result; the other rows leave it at its default.
const AnswerRegistration registrations[]{
    {"NumberHundred2Controller", {&NumberOrderFinders::TapBalloonsInOrder}},
    {"NumberHundred4Controller", {&NumberOrderFinders::ScrollToTheAskedNumber}},
    {"NumberOrder1Controller", {&NumberOrderFinders::KeyRowOfFive}},
    {"NumberOrder1CoreWork", {&NumberOrderFinders::DragCardsIntoSlots}},
    {"NumberOrder2Controller", {&NumberOrderFinders::SlideCardsIntoOrder, WorkResult::AllCorrect}},
    {"NumberOrder2CoreWork", {&NumberOrderFinders::DragCardsIntoSlots}},
    {"NumberSelectOrderSmall4Controller", {&NumberOrderFinders::DragCardsIntoSlots}},
    {"NumberSkip1Controller", {&NumberOrderFinders::KeySkipWindow}},
};
}  // namespace
}  // namespace MyProject
