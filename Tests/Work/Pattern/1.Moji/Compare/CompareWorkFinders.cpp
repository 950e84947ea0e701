/*
 * Works out the moves that answer the connect and fill screens, right or wrong, by reading what
 * the screen shows and not the controller's state. For lines, the word on each panel is looked up
 * in the sprite table and panels are matched by kind; for cards, the kana on a card is compared
 * with the kana of an open box. Each finder returns pairs of nodes, from and to, and the
 * registrations at the end tie the finders to controller class names.
 */
#include "Tests/Work/Pattern/1.Moji/Compare/CompareWorkFinders.h"

#include <string>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CompareWorks {

namespace {
// The kind of the word a panel shows, read from the compare pictures' words; 0 for none.
int KindOf(Platform::Node* task, const std::string& panel) {
    Platform::Node* node = task->Find(panel);
    Platform::Node* text = task->Find(panel + "/Body/Text");
    // A hidden panel counts as having no word, since one-pair tasks keep LeftPanel2 in the tree
    // but inactive.
    if (!node || !node->ActiveSelf() || !text) return 0;
    const std::string word = text->GetComponent<Platform::TextMesh>()->text();
    for (const CompareSpriteMaster& sprite : CompareSpriteMasterTable::All())
        if (sprite.Name() == word) return sprite.CompareSpriteTypeId();
    return 0;
}
}  // namespace

WorkPlayerSupport::AnswerFinder Lines() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        for (const char* left : {"LeftPanel1", "LeftPanel2"}) {
            const int kind = KindOf(task, left);
            if (kind == 0) continue;
            for (const char* right : {"RightPanel1", "RightPanel2"}) {
                // Keeps the first right panel whose match agrees with isRight. For a left word of
                // kind 3 and right words of kinds 3 and 5, right takes the first panel and wrong
                // the second.
                if ((KindOf(task, right) == kind) != isRight) continue;
                moves.emplace_back(task->Find(std::string(left) + "/Dot"), task->Find(std::string(right) + "/Dot"));
                break;
            }
            // One wrong line makes the miss, so the second word on the left is left alone.
            if (!isRight) break;
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder Cards() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        std::vector<DraggableTextCard*> cards = task->GetComponentsInChildren<DraggableTextCard>();
        for (auto* box : task->GetComponentsInChildren<DakutenHandakutenSelect2::CharacterIcon>()) {
            Platform::Node* blank = box->GetNode()->Find("Blank");
            // Only a box whose Blank is still active waits for a card.
            if (!blank || !blank->ActiveSelf()) continue;
            const std::string kana = box->CharacterText()->text();
            for (auto card = cards.begin(); card != cards.end(); ++card) {
                if (((*card)->CharacterText()->text() == kana) != isRight) continue;
                moves.emplace_back((*card)->GetNode(), box->GetNode());
                // A used card leaves the local list, so two boxes of the same kana get two
                // different cards. The erase invalidates the iterator, hence the break right after
                // it.
                cards.erase(card);
                break;
            }
            if (!isRight) break;
        }
        return moves;
    });
}

}  // namespace MyProject::CompareWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CompareFillMultipleController", {&CompareWorks::Cards}},
    {"CompareFillSingleController", {&CompareWorks::Cards}},
    {"CompareSelectController", {&CompareWorks::Lines}},
};
}  // namespace
}  // namespace MyProject
