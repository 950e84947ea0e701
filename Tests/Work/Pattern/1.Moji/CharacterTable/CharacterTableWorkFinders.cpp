/*
 * Gives the work player its moves for two kana table screens, one answered by dragging and one by
 * tapping. Both finders read the answer from the screen: the drag finder from the task's icons and
 * cards, the tap finder from the emphasised part of the title. The drag finder also builds a wrong
 * move on request, so that the player can miss. The table at the end ties each finder to the name
 * of the controller class it answers.
 */
#include "Tests/Work/Pattern/1.Moji/CharacterTable/CharacterTableWorkFinders.h"

#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableCharacterIcon.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CharacterTableWorkFinders {

WorkPlayerSupport::AnswerFinder Select() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        for (auto* icon : task->GetComponentsInChildren<CharacterTableCharacterIcon>()) {
            // Icons that show their kana need no card, so they add no move.
            if (!icon->IsHide()) continue;
            // The blank keeps its kana, hidden under it.
            const std::string asked = icon->CharacterText()->text();
            // One comparison serves both answers, because a text match has to equal isRight. With
            // い and あ as cards and あ asked, a right answer drags あ, while a miss drags い, the
            // first card that differs. If no card qualifies, the blank adds no move.
            for (auto* card : task->GetComponentsInChildren<DraggableTextCard>())
                if ((card->CharacterText()->text() == asked) == isRight) {
                    moves.emplace_back(card->GetNode(), icon->HideBase());
                    // One card is enough for a blank; without the break, further matching cards
                    // would be dragged onto it too.
                    break;
                }
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder Find() {
    // A katakana mission names its kana with the hiragana reading above it.
    return WorkPlayerSupport::TextTapFinder([](Platform::Node*) { return WorkPlayerSupport::ShownText(WorkPlayerSupport::EmphasisedTitleText()); });
}

}  // namespace MyProject::CharacterTableWorkFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The entries pass the address of Select and Find, not a finder already built. The key is plain
// text, so renaming a controller class does not break the compile here and the string has to be
// changed by hand.
const AnswerRegistration registrations[]{
    {"CharacterTableSelectCoreController", {&CharacterTableWorkFinders::Select}},
    {"CharacterTableSelectFindCoreController", {&CharacterTableWorkFinders::Find}},
};
}  // namespace
}  // namespace MyProject
