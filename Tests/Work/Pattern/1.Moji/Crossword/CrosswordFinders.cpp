/*
 * Builds the drag moves that answer a crossword task rightly or wrongly by comparing the cards'
 * texts with the core's correct character, and registers that finder under two controller class
 * names.
 */
#include "Tests/Work/Pattern/1.Moji/Crossword/CrosswordFinders.h"

#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CrosswordFinders {

WorkPlayerSupport::AnswerFinder DragCards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        auto* core = task->GetComponentInChildren<CrosswordCore1Controller>();
        // Without a core or an empty cell there is nothing to drag onto, so the list stays empty.
        if (!core || !core->EmptyPanel()) return moves;
        // One comparison serves both cases: with isRight false, the cards whose text differs
        // become the moves.
        for (DraggableTextCard* card : core->Cards())
            if ((card->CharacterText()->text() == core->CorrectCharacter()) == isRight) moves.emplace_back(card->GetNode(), core->EmptyPanel()->GetNode());
        return moves;
    });
}

}  // namespace MyProject::CrosswordFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"Crossword1Controller", {&CrosswordFinders::DragCards}},
    {"SentenceCrossword1Controller", {&CrosswordFinders::DragCards}},
};
}  // namespace
}  // namespace MyProject
