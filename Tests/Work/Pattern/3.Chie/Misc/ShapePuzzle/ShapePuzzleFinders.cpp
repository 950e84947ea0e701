// The shape puzzles in the playable-works table: every loose shape onto an open shadow of its number,
// each shadow taken once; the wrong answer drops a shape on a shadow of another number clear of its own
// (a miss).
#include "Tests/Work/Pattern/3.Chie/Misc/ShapePuzzle/ShapePuzzleFinders.h"
#include <algorithm>
#include <vector>
#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/ShapePuzzle/Scripts/Common/ShapePuzzleParts.h"

namespace MyProject::ShapePuzzleFinders {

using ShapePuzzle::ShapeCard;
using ShapePuzzle::ShapePanel;

namespace {
// A shadow without a drop component counts as closed, the same as one that no longer takes a drop.
// The right and the wrong answer both choose their targets from this list.
std::vector<ShapePanel*> OpenPanels(Platform::Node* task) {
    std::vector<ShapePanel*> open;
    for (ShapePanel* panel : task->GetComponentsInChildren<ShapePanel>())
        if (panel->GetDropComponent() && panel->GetDropComponent()->CanDrop()) open.push_back(panel);
    return open;
}

std::vector<ShapeCard*> LooseCards(Platform::Node* task) {
    std::vector<ShapeCard*> loose;
    for (ShapeCard* card : task->GetComponentsInChildren<ShapeCard>())
        if (card->CanDrag()) loose.push_back(card);
    return loose;
}

// No task gives no moves. The wrong answer is at most one drag, and none when no shadow lies clear
// enough.
WorkPlayerSupport::Moves Moves(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    if (!task) return moves;
    if (!isRight) {
        const WrongDrop wrong = FarthestWrongDrop(task);
        if (wrong.card) moves.emplace_back(wrong.card->GetNode(), wrong.panel->GetNode());
        return moves;
    }
    std::vector<ShapePanel*> open = OpenPanels(task);
    for (ShapeCard* card : LooseCards(task)) {
        // The first open shadow of the number is taken. With shapes 1, 1, 2 and shadows 1, 2, 1,
        // the first shape takes the first shadow; erasing it sends the second shape to the last
        // one.
        const auto at = std::find_if(open.begin(), open.end(), [card](ShapePanel* p) { return p->Number() == card->Number(); });
        if (at == open.end()) continue;
        moves.emplace_back(card->GetNode(), (*at)->GetNode());
        open.erase(at);
    }
    return moves;
}

WorkPlayerSupport::AnswerFinder Finder() { return WorkPlayerSupport::DragFinder(&Moves); }

const AnswerRegistration registrations[]{{"ShapePuzzleController", {&Finder}}};
}  // namespace

// The card and panel stay null when there is no task or no pair has a gap above zero, so callers
// test the card before using the panel.
WrongDrop FarthestWrongDrop(Platform::Node* task) {
    WrongDrop best;
    if (!task) return best;
    const std::vector<ShapePanel*> open = OpenPanels(task);
    for (ShapeCard* card : LooseCards(task)) {
        const glm::vec3 size = card->m_spriteRenderer.Get()->bounds().size();
        const float half = std::max(size.x, size.y) / 2.0f;
        for (ShapePanel* other : open) {
            if (other->Number() == card->Number()) continue;
            // The nearest own shadow decides: own shadows 3 and 5 away and a half size of 1 give
            // 2. With no own shadow open the huge start value stays, and such a shape wins over
            // the others.
            float gap = 1e9f;
            for (ShapePanel* own : open)
                if (own->Number() == card->Number()) gap = std::min(gap, glm::distance(own->position(), other->position()));
            if (gap - half > best.gap) best = {card, other, gap - half};
        }
    }
    return best;
}

}  // namespace MyProject::ShapePuzzleFinders
