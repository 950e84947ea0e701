/*
 * Builds the finders with which the work player answers kanji tasks, rightly or wrongly on
 * purpose, and registers them under controller class names. The callbacks receive the task's node
 * and look for the controller beneath it at the moment they run, so a finder can be made before
 * its task exists. Choosing yields a button's node, dragging and line drawing yield a list of
 * from-to node pairs, and writing drives the player directly. Where the expected controller is not
 * found, the choice comes back null and the move list empty.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCoreFinders.h"

#include <string>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableKanjiRubyCard.h"
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/KanjiGridMaze/Scripts/Common/KanjiWordMaze.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore27/KanjiCore27Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore28/KanjiCore28Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore28/SpriteKanjiWordPanel.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore30/KanjiCore30Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore7/KanjiCore7Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceRound.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiCoreFinders {

namespace {

using Kanji::KanjiCore::KanjiCore28::KanjiCore28Controller;
using Kanji::KanjiCore::KanjiCore7::KanjiCore7Controller;

// Fits any controller that offers Buttons() and Round().Answer(). Comparing the match with isRight
// lets one loop serve both cases: with answer "か" and buttons "き", "か", a right pick passes over
// the first and returns the second, while a wrong pick returns the first. If no button qualifies
// the result is null.
template <class Core>
Platform::Node* ChoiceOf(const Core& core, bool isRight) {
    for (ClickableCharacterText* button : core.Buttons())
        if ((button->Text()->text() == core.Round().Answer()) == isRight) return button->GetNode();
    return nullptr;
}

Platform::Node* WordChoiceOf(Platform::Node* task, bool isRight) {
    if (!task) return nullptr;
    // The controller found beneath the task decides the branch; both lead to the same search,
    // since only the controller type differs.
    if (auto* core = task->GetComponentInChildren<Kanji::KanjiCore::KanjiCore30::KanjiCore30Controller>()) return ChoiceOf(*core, isRight);
    if (auto* core = task->GetComponentInChildren<Kanji::KanjiCore::KanjiCore27::KanjiCore27Controller>()) return ChoiceOf(*core, isRight);
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder WordChoice() {
    return {[](Platform::Node* task) { return WordChoiceOf(task, true); }, [](Platform::Node* task) { return WordChoiceOf(task, false); }};
}

WorkPlayerSupport::AnswerFinder Write() {
    // Starts from the shared writing finder and replaces just its answer step, so whatever else
    // that finder carries still applies.
    WorkPlayerSupport::AnswerFinder finder = DrawCharacterWorks::Finder();
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        // The asked kanji is read from the task at answer time and is needed only for the right
        // answer; the wrong branches find their own character.
        const std::string asked = DrawCharacterWorks::AskedCharacter(task);
        if (isRight) return DrawCharacterWorks::Write(player, task, asked);
        // A sample beside the canvas is one of the recogniser's candidates, so it is told apart from the
        // asked kanji; a screen without samples judges by its threshold, which a far kanji misses.
        if (task->Find("Samples/Text")) return DrawCharacterWorks::Write(player, task, DrawCharacterWorks::WrongCharacter(task));
        return DrawCharacterWorks::Write(player, task, "0");
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder DragIntoWords() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        auto* core = task ? task->GetComponentInChildren<KanjiCore7Controller>() : nullptr;
        if (!core) return moves;
        // Counts the slots on screen, each true adding 1. The count is the modulus for the wrong
        // move below, which therefore needs at least two shown slots to differ from the right one.
        int shownSlots = 0;
        for (const auto& drop : core->m_dropComponents) shownSlots += drop->GetNode()->ActiveInHierarchy();
        for (size_t j = 0; j < core->m_draggableKanjiRubyCards.size(); ++j) {
            Platform::Node* card = core->m_draggableKanjiRubyCards[j]->GetNode();
            // Hidden cards are skipped without renumbering, because SlotOfCard takes the card's
            // index in the full list.
            if (!card->ActiveInHierarchy()) continue;
            const int slot = core->SlotOfCard(static_cast<int>(j));
            // A wrong drop goes one slot further and wraps: with two shown slots, a card of slot 0
            // goes to 1 and a card of slot 1 goes to 0.
            const int to = isRight ? slot : (slot + 1) % shownSlots;
            moves.emplace_back(card, core->m_dropComponents[static_cast<size_t>(to)]->GetNode());
            // One misplaced card makes the wrong answer, whereas a right one needs a move for each
            // shown card.
            if (!isRight) break;
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder ConnectReadings() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        auto* core = task ? task->GetComponentInChildren<KanjiCore28Controller>() : nullptr;
        if (!core) return moves;
        for (const auto& left : core->m_leftPanels) {
            // The expected reading belongs to the core's kanji inside this particular word, so it
            // is worked out anew for each left panel. A piece without ruby gives an empty string.
            const std::string reading = KanjiWordMaze::CheckedPiece(*left->Word(), core->Kanji(), "").Ruby().value_or("");
            for (const auto& right : core->m_rightPanels)
                if ((right->Text() == reading) == isRight) {
                    // The line runs between the panels' connecting dots, not the panels. Leaving
                    // the inner loop here keeps it to one line per word; the check after the loop
                    // ends a wrong answer at the first word.
                    moves.emplace_back(left->DragConnectDot()->GetNode(), right->DragConnectDot()->GetNode());
                    break;
                }
            if (!isRight) break;
        }
        return moves;
    });
}

}  // namespace MyProject::KanjiCoreFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Entries pair a class name with the function that makes its finder, so a finder is built on
// request. The Write entries also state WorkResult::AllCorrect, in keeping with a wrong character
// being taken as a retry; the choice, drag and line entries leave the result at its default.
const AnswerRegistration registrations[]{
    {"KanjiCore21Controller", {&KanjiCoreFinders::Write, WorkResult::AllCorrect}},
    {"KanjiCore22Controller", {&KanjiCoreFinders::Write, WorkResult::AllCorrect}},
    {"KanjiCore25Controller", {&KanjiCoreFinders::DragIntoWords}},
    {"KanjiCore27Controller", {&KanjiCoreFinders::WordChoice}},
    {"KanjiCore28Controller", {&KanjiCoreFinders::ConnectReadings}},
    {"KanjiCore29Controller", {&KanjiCoreFinders::Write, WorkResult::AllCorrect}},
    {"KanjiCore30Controller", {&KanjiCoreFinders::WordChoice}},
    {"KanjiCore7Controller", {&KanjiCoreFinders::DragIntoWords}},
    {"KanjiThemeWriteController", {&KanjiCoreFinders::Write, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
