/*
 * Tells the right card of a shadow-part task from the others by comparing each card's sprite with
 * the one on the shadow. The work player gets the result as a drag from a card to the drop place,
 * through the finder registered for ShadowPart1Controller, while tests can call the same lookups
 * directly.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/ShadowPart/ShadowPartFinder.h"

#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/OutlineSame/OutlineSameFinders.h"

namespace MyProject::ShadowPartFinder {

// The cards are the outline-same screens' cards.
std::vector<Platform::Node*> Cards(Platform::Node* task) { return OutlineSameFinders::Cards(task); }

std::vector<Platform::Node*> CardsShowing(Platform::Node* task, bool isRight) {
    Platform::Node* shadow = task ? task->Find("Correct/Illustration/Shadow") : nullptr;
    auto* shown = shadow ? shadow->GetComponent<Platform::SpriteRenderer>() : nullptr;
    std::vector<Platform::Node*> out;
    // Without a task, a shadow or a sprite on it, both values of isRight give an empty list, so no
    // card is taken for a wrong one.
    if (!shown || !shown->sprite()) return out;
    for (Platform::Node* card : Cards(task)) {
        auto* picture = OutlineSameFinders::CardPicture(card)->GetComponent<Platform::SpriteRenderer>();
        // Keeps a matching card when isRight is true and a differing one when it is false.
        if ((picture->sprite() == shown->sprite()) == isRight) out.push_back(card);
    }
    return out;
}

Platform::Node* Drop(Platform::Node* task) { return task ? task->Find("Correct/Illustration/Shadow/Drop") : nullptr; }

namespace {

WorkPlayerSupport::AnswerFinder Finder() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        const std::vector<Platform::Node*> cards = CardsShowing(task, isRight);
        WorkPlayerSupport::Moves moves;
        // One drag is enough, so the first card serves; with no card the moves stay empty.
        if (!cards.empty()) moves.emplace_back(cards.front(), Drop(task));
        return moves;
    });
}

const AnswerRegistration registrations[]{{"ShadowPart1Controller", {&Finder}}};

}  // namespace

}  // namespace MyProject::ShadowPartFinder
