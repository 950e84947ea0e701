/*
 * Works out the card drags that answer the shown task, rightly or wrongly, as pairs of a card node
 * and a slot node. The finder reads the words from the task and the cards and slots from the
 * controller, and the table at the end registers it under the controller's class name. An empty
 * list means that no such drag was found.
 */
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/DragWord/DragWordFinders.h"

#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/DragWord/SentenceAdjectiveCore1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::DragWordWorks {

using WorkPlayerSupport::Moves;

WorkPlayerSupport::AnswerFinder Cards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        auto* work = task->GetComponent<DragWord::SentenceAdjectiveCore1Controller>();
        if (!work || !work->ShownTask()) return moves;
        const std::vector<std::string>& words = work->ShownTask()->correctWords;
        const std::vector<DraggableTextCard*> cards = work->Cards();
        const std::vector<DropComponent*> slots = work->Slots();
        // Slots are indexed by word below, so unequal counts give no moves instead of an index
        // past the end.
        if (cards.size() != words.size() || slots.size() != words.size()) return moves;
        std::vector<bool> used(cards.size(), false);
        for (size_t blank = 0; blank < words.size(); ++blank)
            for (size_t c = 0; c < cards.size(); ++c) {
                const bool fits = cards[c]->CharacterText()->text() == words[blank];
                // With words A, B and cards B, A the right answer is card 1 to slot 0, then card 0
                // to slot 1; the wrong one is card 0 to slot 0 alone. The used flags send two
                // cards of the same text to different blanks.
                if (used[c] || fits != isRight) continue;
                moves.emplace_back(cards[c]->GetNode(), slots[blank]->GetNode());
                if (!isRight) return moves;
                used[c] = true;
                break;
            }
        return moves;
    });
}

}  // namespace MyProject::DragWordWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"SentenceAdjectiveCore1Controller", {&DragWordWorks::Cards}},
};
}  // namespace
}  // namespace MyProject
