/*
 * Works out which picture cards to drag to which slots in the three story works, reading the
 * cards, their rows and the correct row from the controller on the task node. Each finder function
 * hands such a lookup to DragFinder, and the table at the end ties the finders to controller class
 * names. A lookup that finds no controller returns no moves.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/PassTime/PassTimeWorkFinders.h"

#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/PassTime2/PassTime2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/PassTime5/PassTime5Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/PassTime6/PassTime6Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::PassTimeWorks {

namespace {
using WorkPlayerSupport::Moves;

// The card of the right row (or of another) dropped on the slot.
template <class TWork>
Moves OneSlot(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<TWork>() : nullptr;
    if (!work) return {};
    const auto& cards = work->SpriteCards();
    // Card i stands for Choices()[i], so one index serves both lists. Rows are compared by
    // identity, and the first match ends the search.
    for (size_t i = 0; i < cards.size() && i < work->Choices().size(); ++i)
        if ((work->Choices()[i] == work->CorrectPatternMaster()) == isRight) return {{cards[i]->GetNode(), work->m_dropComponent->GetNode()}};
    return {};
}

Moves TwoSlots(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<PassTime::PassTime5::PassTime5Controller>() : nullptr;
    if (!work || work->Slots().size() != 2) return {};
    const auto& cards = work->SpriteCards();
    const auto& slotRows = work->CorrectPatternMasters();
    Moves moves;
    // Walking slot by slot gives the right moves in slot order. 1 - slot names the other slot only
    // because exactly two slots were required above.
    for (size_t slot = 0; slot < work->Slots().size() && slot < slotRows.size(); ++slot)
        for (size_t i = 0; i < cards.size() && i < work->Choices().size(); ++i)
            if (work->Choices()[i] == slotRows[slot]) moves.push_back({cards[i]->GetNode(), work->Slots()[isRight ? slot : 1 - slot]->GetNode()});
    // The first move is slot 0's card going to slot 1, and one misplaced card is enough for a
    // wrong answer.
    if (!isRight && !moves.empty()) moves.resize(1);
    return moves;
}
}  // namespace

WorkPlayerSupport::AnswerFinder NextPicture() { return WorkPlayerSupport::DragFinder(OneSlot<PassTime::PassTime6::PassTime6Controller>); }
WorkPlayerSupport::AnswerFinder TwoPictures() { return WorkPlayerSupport::DragFinder(TwoSlots); }
WorkPlayerSupport::AnswerFinder StoryRow() { return WorkPlayerSupport::DragFinder(OneSlot<PassTime::PassTime2::PassTime2Controller>); }

}  // namespace MyProject::PassTimeWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"PassTime2Controller", {&PassTimeWorks::StoryRow}},
    {"PassTime5Controller", {&PassTimeWorks::TwoPictures}},
    {"PassTime6Controller", {&PassTimeWorks::NextPicture}},
};
}  // namespace
}  // namespace MyProject
