#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternFinders.h"
#include <algorithm>
#include <functional>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::TrumpPatternFinders {

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> cards;
    Platform::Node* parent = task ? task->Find("Choices") : nullptr;
    if (!parent) return cards;
    for (SetSpriteComponent* c : parent->GetComponentsInChildren<SetSpriteComponent>(false))
        if (c->GetNode()->Parent() == parent && c->GetNode()->ActiveInHierarchy()) cards.push_back(c->GetNode());
    std::sort(cards.begin(), cards.end(), [](Platform::Node* a, Platform::Node* b) {
        const glm::vec3 p = a->LocalPosition(), q = b->LocalPosition();
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });
    return cards;
}

std::string CardShown(Platform::Node* card) {
    auto* renderer = card ? card->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite() ? renderer->sprite()->Name() : std::string();
}

namespace {

WorkPlayerSupport::AnswerFinder Choose(std::function<bool(Platform::Node* task, Platform::Node* card, const std::vector<Platform::Node*>& all)> isRight) {
    auto pick = [isRight](Platform::Node* task, bool right) -> Platform::Node* {
        const std::vector<Platform::Node*> all = Choices(task);
        for (Platform::Node* card : all)
            if (isRight(task, card, all) == right) return card;
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

}  // namespace

WorkPlayerSupport::AnswerFinder SameAsSample() {
    return Choose([](Platform::Node* task, Platform::Node* card, const std::vector<Platform::Node*>&) {
        return CardShown(card) == CardShown(task->Find("Sample/Card"));
    });
}

WorkPlayerSupport::AnswerFinder OddOne() {
    return Choose([](Platform::Node*, Platform::Node* card, const std::vector<Platform::Node*>& all) {
        const std::string shown = CardShown(card);
        return std::count_if(all.begin(), all.end(), [&](Platform::Node* other) { return CardShown(other) == shown; }) == 1;
    });
}

}  // namespace MyProject::TrumpPatternFinders

// The controller class these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"TrumpPatternPickController", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"/same", {&TrumpPatternFinders::SameAsSample}}, {"/odd", {&TrumpPatternFinders::OddOne}}});
    }},
};
}  // namespace
}  // namespace MyProject
