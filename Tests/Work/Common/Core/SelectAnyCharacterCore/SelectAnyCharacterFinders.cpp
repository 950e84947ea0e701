/*
 * Works out the moves with which the work player answers the select-any screens, rightly or
 * wrongly. Each finder looks up its core controller below the task node and reads the buttons,
 * cards and slots from it; the registrations at the end tie the finders to the controller classes
 * by template ending. A task without the expected core yields an empty list of moves.
 */
#include "Tests/Work/Common/Core/SelectAnyCharacterCore/SelectAnyCharacterFinders.h"

#include <algorithm>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacter1CoreController.h"
#include "Work/Scripts/Common/Core/SelectAnyCharacterCore/SelectAnyCharacter2CoreController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectAnyCharacterFinders {

WorkPlayerSupport::AnswerFinder Taps() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        auto* core = task->GetComponentInChildren<SelectAnyCharacter1CoreController>();
        if (!core) return taps;
        // A right answer needs every character tapped, while a wrong one is a single tap. When all
        // items are characters there is nothing wrong to tap, and the list stays empty.
        if (isRight) {
            for (auto* button : core->CharacterButtons()) taps.push_back(button->GetNode());
        } else if (!core->SpriteButtons().empty()) {
            taps.push_back(core->SpriteButtons().front()->GetNode());
        } else if (!core->NumberButtons().empty()) {
            taps.push_back(core->NumberButtons().front()->GetNode());
        }
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder Cards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        auto* core = task->GetComponentInChildren<SelectAnyCharacter2CoreController>();
        if (!core || core->Slots().empty()) return moves;
        const auto& characters = core->CharacterCards();
        if (isRight) {
            // Pairs card i with slot i, so each slot is used once and none is already taken; this
            // relies on there being at least as many slots as characters.
            for (size_t i = 0; i < characters.size(); ++i) moves.emplace_back(characters[i]->GetNode(), core->Slots()[i]->GetNode());
            return moves;
        }
        // Takes the first card that is not a character and stops there. If every card is a
        // character, no move is returned.
        for (auto* card : core->Cards())
            if (std::find(characters.begin(), characters.end(), card) == characters.end()) {
                moves.emplace_back(card->GetNode(), core->Slots().front()->GetNode());
                break;
            }
        return moves;
    });
}

}  // namespace MyProject::SelectAnyCharacterFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Both controllers run on the same two cores, so they share the finders: a template ending in 1 is
// answered by taps, one ending in 2 by drags.
const AnswerRegistration registrations[]{
    {"SelectAnyHiraganaController", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"1", {&SelectAnyCharacterFinders::Taps}}, {"2", {&SelectAnyCharacterFinders::Cards}}});
    }},
    {"SelectAnyNumberController", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"1", {&SelectAnyCharacterFinders::Taps}}, {"2", {&SelectAnyCharacterFinders::Cards}}});
    }},
};
}  // namespace
}  // namespace MyProject
