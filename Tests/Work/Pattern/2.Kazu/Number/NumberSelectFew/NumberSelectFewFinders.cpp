/*
 * Works out the answers to five number works from the task's node tree and its title, and gives
 * them to the work player as numerals, drags or taps. Each function returns a finder around a
 * lambda that receives the task's root node, so it reads the screen as it stands when asked and
 * holds no state between tasks. The drag and tap lambdas also receive a flag that chooses between
 * the right answer and a deliberately wrong one. When the screen they look for is absent, they
 * return -1 or an empty list. The table at the end ties each function to the name of its
 * controller class.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSelectFew/NumberSelectFewFinders.h"
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <algorithm>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/NumberButtonFinder.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew1/NumberSelectOrderFew1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderFew/Scripts/NumberSelectOrderFew2/CountPanel.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectObject/Scripts/NumberSelectObject1/NumberSelectObject1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectObject/Scripts/NumberSelectObject2/NumberSelectObject2Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrder/Scripts/NumberSelectOrder1/SpriteButtonWithNumberLayout.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::NumberSelectFewFinders {

// The marked place is the picture whose x is closest to the arrow's. Of five pictures with the
// arrow at index 1, the answer is 2 from the left and 5 - 1 = 4 from the right. This relies on the
// pictures being listed from left to right, and on arrow and pictures sharing one local space.
WorkPlayerSupport::AnswerFinder OrdinalPlace() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        auto* layout = task->GetComponentInChildren<NumberSelectOrder1::SpriteButtonWithNumberLayout>(false);
        if (!layout || !layout->Arrow()) return -1;
        const auto& pictures = layout->SpriteButtons();
        const float arrowX = layout->Arrow()->LocalPosition().x;
        int index = -1;
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < pictures.size(); ++i) {
            const float d = std::fabs(pictures[i]->GetNode()->LocalPosition().x - arrowX);
            // The strict comparison keeps the earlier picture when two are equally near.
            if (d < nearest) nearest = d, index = static_cast<int>(i);
        }
        const int count = static_cast<int>(pictures.size());
        // The emphasised side word of the title: みぎ counts from the right.
        return WorkPlayerSupport::EmphasisedTitleText() == "みぎ" ? count - index : index + 1;
    });
}

// Slots already filled are marked first, then each free card is matched to a slot. A right answer
// holds one move for every card that finds its slot; a wrong one holds a single move.
WorkPlayerSupport::AnswerFinder CardsOntoSlots() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool right) {
        WorkPlayerSupport::Moves moves;
        auto* screen = task->GetComponentInChildren<NumberSelectOrderFew1::NumberSelectOrderFew1Controller>(false);
        if (!screen) return moves;
        const auto& slots = screen->Slots();
        const auto& numbers = screen->SlotNumbersShown();
        // A slot a card has settled on takes no other: its drop area has a card over it.
        std::vector<bool> taken(slots.size(), false);
        // A card that can no longer be dragged has settled. Its slot is recognised by position,
        // within 0.5 units, since the card is not asked which slot it lies on.
        for (auto* card : screen->Cards())
            if (!card->CanDrag())
                for (size_t s = 0; s < slots.size(); ++s)
                    if (glm::distance(glm::vec2(card->GetNode()->Position()), glm::vec2(slots[s]->GetNode()->Position())) < 0.5f) taken[s] = true;
        for (auto* card : screen->Cards()) {
            if (!card->CanDrag()) continue;
            for (size_t s = 0; s < slots.size(); ++s) {
                // A slot is passed over when it is taken or when its match differs from what is
                // wanted. For card 3 and free slots 2 and 3, the right answer takes the second
                // slot and the wrong one the first.
                if (taken[s] || (numbers[s] == card->Number()) != right) continue;
                moves.push_back({card->GetNode(), slots[s]->GetNode()->Find("Drop")});
                // Claiming the slot sends two cards of the same number to different slots.
                taken[s] = right;
                break;
            }
            if (!right && !moves.empty()) break;
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder PanelsInOrder() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<NumberSelectOrderFew2::CountPanel*> panels = task->GetComponentsInChildren<NumberSelectOrderFew2::CountPanel>(false);
        // The panels a child can still choose: the key has not turned to its right look yet.
        const bool isMostFirst = WorkPlayerSupport::EmphasisedTitleText() == "おおい";
        // The sort is stable, so panels with equal counts stay in scene order. Counts 3, 1, 2
        // become 3, 2, 1 when the title stresses the most, otherwise 1, 2, 3.
        std::stable_sort(panels.begin(), panels.end(), [isMostFirst](auto* a, auto* b) {
            return isMostFirst ? a->SpriteButtons().size() > b->SpriteButtons().size() : a->SpriteButtons().size() < b->SpriteButtons().size();
        });
        std::vector<Platform::Node*> taps;
        // Panels whose number is already showing have been answered and drop out, so the list
        // starts with the next one due.
        for (auto* panel : panels)
            if (!panel->NumberEffect()->GetNode()->ActiveInHierarchy()) taps.push_back(panel->AnswerButton()->GetNode());
        // The last panel in order is the wrong one to tap now. With a single panel left it would
        // be the right one, so no wrong answer exists and the list is empty.
        if (!right) return taps.size() > 1 ? std::vector<Platform::Node*>{taps.back()} : std::vector<Platform::Node*>{};
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder ColorOfTheCount() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> taps;
        auto* screen = task->GetComponentInChildren<NumberSelectObject2::NumberSelectObject2Controller>(false);
        if (!screen) return taps;
        // The squares of each key's colour, counted as a child would: the asked count is in the title.
        const int asked = std::stoi(WorkPlayerSupport::EmphasisedTitleText());
        const int count = static_cast<int>(screen->AskedSquares().size());
        // One square stands for the whole asked colour, so there has to be at least one.
        const auto fill = screen->AskedSquares().front()->Fill()->color();
        for (auto* button : task->GetComponentsInChildren<NumberSelectObject2::AnswerButton>(false)) {
            const bool isAskedColor = button->GetNode()->Find("Key")->GetComponent<Platform::SpriteRenderer>()->color() == fill;
            // The key of the asked colour is right only while the squares on the screen number
            // what the title says. If they do not, no key is right and the right answer comes back
            // empty.
            if ((isAskedColor && count == asked) == right) taps.push_back(button->GetNode());
        }
        // One tap answers the task, and several keys can be wrong at once.
        if (taps.size() > 1) taps.resize(1);
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder AskedPictureCount() {
    return WorkPlayerSupport::NumberButtonFinder([](Platform::Node* task) {
        auto* screen = task->GetComponentInChildren<Number::NumberSelectObject1::NumberSelectObject1Controller>(false);
        return screen ? static_cast<int>(screen->AskedPictures().size()) : -1;
    });
}

}  // namespace MyProject::NumberSelectFewFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The controllers are named by plain strings, so the compiler does not notice when a class is
// renamed and its entry here is not.
const AnswerRegistration registrations[]{
    {"NumberSelectObject1Controller", {&NumberSelectFewFinders::AskedPictureCount}},
    {"NumberSelectObject2Controller", {&NumberSelectFewFinders::ColorOfTheCount}},
    {"NumberSelectOrder1Controller", {&NumberSelectFewFinders::OrdinalPlace}},
    {"NumberSelectOrderFew1Controller", {&NumberSelectFewFinders::CardsOntoSlots}},
    {"NumberSelectOrderFew2Controller", {&NumberSelectFewFinders::PanelsInOrder}},
};
}  // namespace
}  // namespace MyProject
