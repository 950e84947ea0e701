/*
 * Builds the drags that answer a fill-the-name task, rightly or wrongly as asked, by comparing the
 * kana on its cards with those of its slots, and registers the same finder for two controller
 * classes.
 */
#include "Tests/Work/Pattern/1.Moji/Hiragana/CharacterFillWorkFinder.h"

#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CharacterFillWorks {

using WorkPlayerSupport::Moves;

WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        // Live copies only: the inactive sources are left out.
        const auto slots = task->GetComponentsInChildren<DakutenHandakutenSelect2::CharacterIcon>();
        const auto cards = task->GetComponentsInChildren<DraggableTextCard>();
        Moves moves;
        // Lets each card be dragged once. In しんかんせん the three ん slots thus take three different
        // cards and not the first one three times.
        std::vector<bool> used(cards.size(), false);
        for (auto* slot : slots) {
            const std::string kana = slot->CharacterText()->text();
            for (size_t c = 0; c < cards.size(); ++c) {
                const bool fits = cards[c]->CharacterText()->text() == kana;
                // One test serves both modes: a right answer skips cards that differ from the
                // slot, a wrong one skips those that match.
                if (used[c] || fits != isRight) continue;
                used[c] = true;
                moves.emplace_back(cards[c]->GetNode(), slot->GetNode());
                break;
            }
            // A single misplaced card is enough for a wrong answer. If the first slot finds no
            // card that differs, the next slot is tried.
            if (!isRight && !moves.empty()) break;
        }
        return moves;
    });
}

}  // namespace MyProject::CharacterFillWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CharacterFillHiragana2Controller", {&CharacterFillWorks::Finder}},
    {"SelectKatakanaName6Controller", {&CharacterFillWorks::Finder}},
};
}  // namespace
}  // namespace MyProject
