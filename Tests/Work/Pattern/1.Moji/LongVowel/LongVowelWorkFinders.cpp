/*
 * Works out which drags answer a long vowel task, rightly or wrongly, and ties them to controller
 * class names. Each finder reads the task's node tree when it is called and returns moves, pairs
 * of the node to drag and the node to drop it on, which DragFinder wraps for the work player. An
 * empty list means that no such move was found.
 */
#include "Tests/Work/Pattern/1.Moji/LongVowel/LongVowelWorkFinders.h"

#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::LongVowelWorks {

using WorkPlayerSupport::Moves;

WorkPlayerSupport::AnswerFinder GapCards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        for (auto* slot : task->GetComponentsInChildren<DakutenHandakutenSelect2::CharacterIcon>()) {
            Platform::Node* blank = slot->GetNode()->Find("Blank");
            // The open slot is the one whose "Blank" is showing. Only the first such slot is
            // answered, as the loop ends after it.
            if (!blank || !blank->ActiveSelf()) continue;
            // The slot's text holds the wanted kana even while the blank shows. With "う" in the
            // slot and cards "う" and "ー", isRight picks "う" and its opposite picks "ー".
            for (auto* card : task->GetComponentsInChildren<DraggableTextCard>())
                if ((card->CharacterText()->text() == slot->CharacterText()->text()) == isRight) moves.emplace_back(card->GetNode(), slot->GetNode());
            break;
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder Lines() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        Platform::Node* pictureDot = task->Find("Core/SpritePanel1/Dot");
        for (const char* panel : {"Core/TextPanel1", "Core/TextPanel2"}) {
            Platform::Node* text = task->Find(std::string(panel) + "/Body/Text");
            if (!text || !pictureDot) continue;
            // Tells the words apart by the mark alone: "ぞう" has none and counts as written, "ぞー"
            // does not. The next line keeps the panel whose result equals isRight.
            const bool written = text->GetComponent<Platform::TextMesh>()->text().find("ー") == std::string::npos;
            if (written == isRight) moves.emplace_back(pictureDot, task->Find(std::string(panel) + "/Dot"));
        }
        return moves;
    });
}

}  // namespace MyProject::LongVowelWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Built during static initialisation, with the controller class name as the key, so a renamed
// controller needs its entry changed here too.
const AnswerRegistration registrations[]{
    {"DakutenHandakutenSelect2Controller", {&LongVowelWorks::GapCards}},
    {"LongVowelSelect1Controller", {&LongVowelWorks::GapCards}},
    {"LongVowelSelect2Controller", {&LongVowelWorks::Lines}},
    {"SelectKatakanaName4Controller", {&LongVowelWorks::GapCards}},
    {"SimilarCharacterSelect3Controller", {&LongVowelWorks::GapCards}},
    {"SmallCharacterSelect1Controller", {&LongVowelWorks::GapCards}},
};
}  // namespace
}  // namespace MyProject
