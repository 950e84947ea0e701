// Answers the shadow-shape work from what stands on screen: a card belongs to the shadow that draws
// the same picture.
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectShadow/SelectShadowFinders.h"

#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectShadowFinders {

namespace {
// Collects the direct children of the node at path whose own active flag is on, in child order. A
// null task or a path that finds nothing gives an empty list, so callers need no null check of
// their own.
std::vector<Platform::Node*> ActiveChildren(Platform::Node* task, const char* path) {
    std::vector<Platform::Node*> nodes;
    Platform::Node* parent = task ? task->Find(path) : nullptr;
    for (int i = 0; parent && i < parent->ChildCount(); ++i)
        if (Platform::Node* child = parent->GetChild(i); child->ActiveSelf()) nodes.push_back(child);
    return nodes;
}

// Gives the raw sprite pointer, or null when the node, the path, the renderer or its sprite is
// missing. Moves compares these pointers by identity, so two pictures match only when both
// renderers hold the same sprite object.
const Platform::Sprite* Shown(Platform::Node* node, const char* path) {
    Platform::Node* picture = node ? node->Find(path) : nullptr;
    auto* renderer = picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}

const Platform::Sprite* CardSprite(Platform::Node* card) { return Shown(card, "Scale/Hop/Turn/Sprite"); }
const Platform::Sprite* ShadowSprite(Platform::Node* shadow) { return Shown(shadow, "Picture"); }
}  // namespace

std::vector<Platform::Node*> Shadows(Platform::Node* task) { return ActiveChildren(task, "Shadows"); }
std::vector<Platform::Node*> Cards(Platform::Node* task) { return ActiveChildren(task, "Cards"); }

// Pairs come out in card order, because the outer loop runs over the cards. With three shadows and
// four cards, one of them matching nothing, isRight gives three pairs and !isRight gives one.
std::vector<std::pair<Platform::Node*, Platform::Node*>> Moves(Platform::Node* task, bool isRight) {
    std::vector<std::pair<Platform::Node*, Platform::Node*>> moves;
    const std::vector<Platform::Node*> shadows = Shadows(task);
    const std::vector<Platform::Node*> cards = Cards(task);
    if (shadows.empty()) return moves;
    for (Platform::Node* card : cards) {
        Platform::Node* home = nullptr;
        // The loop does not stop at a match, so when two shadows show the same sprite the card
        // goes to the later one.
        for (Platform::Node* shadow : shadows)
            if (ShadowSprite(shadow) == CardSprite(card)) home = shadow;
        // One wrong move is enough: the first card without a home ends the search. Taking
        // shadows.front() relies on the empty check above.
        if (!isRight && !home) return {{card, shadows.front()}};
        if (isRight && home) moves.push_back({card, home});
    }
    // Reached with isRight false only when each card has a home; there is then no wrong move to
    // offer and the list is empty.
    return isRight ? moves : std::vector<std::pair<Platform::Node*, Platform::Node*>>{};
}

namespace {
WorkPlayerSupport::AnswerFinder Drag() { return WorkPlayerSupport::DragFinder(&Moves); }

// Ties the controller's name to the finder. The array sits at namespace scope, so its entries are
// constructed without a call into this code.
const AnswerRegistration registrations[]{{"WisdomSelectShadow2Controller", {&Drag}}};
}  // namespace

}  // namespace MyProject::SelectShadowFinders
