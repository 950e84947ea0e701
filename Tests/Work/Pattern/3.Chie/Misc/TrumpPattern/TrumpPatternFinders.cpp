#include "Tests/Work/Pattern/3.Chie/Misc/TrumpPattern/TrumpPatternFinders.h"
#include <algorithm>
#include <functional>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::TrumpPatternFinders {

std::vector<Platform::Node*> Choices(Platform::Node* task, const std::string& parentName) {
    std::vector<Platform::Node*> cards;
    Platform::Node* parent = task ? task->Find(parentName) : nullptr;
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

std::string SuitShown(Platform::Node* card) {
    const std::string picture = CardShown(card);
    const size_t slash = picture.rfind('/');
    const std::string name = slash == std::string::npos ? picture : picture.substr(slash + 1);
    return name.substr(0, name.rfind('_'));
}

namespace {
WorkPlayerSupport::AnswerFinder SameOrDifferent(bool sameSuit) {
    auto pick = [sameSuit](Platform::Node* task, bool right) -> Platform::Node* {
        const std::vector<Platform::Node*> cards = Choices(task, "Cards");
        if (cards.empty()) return nullptr;
        const bool alike = std::all_of(cards.begin(), cards.end(), [&](Platform::Node* c) {
            return sameSuit ? SuitShown(c) == SuitShown(cards[0]) : CardShown(c) == CardShown(cards[0]);
        });
        return task->Find(alike == right ? "Answers/Same" : "Answers/Different");
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}
}  // namespace

WorkPlayerSupport::AnswerFinder SameCards() { return SameOrDifferent(false); }
WorkPlayerSupport::AnswerFinder SameSuit() { return SameOrDifferent(true); }

}  // namespace MyProject::TrumpPatternFinders

// The controller class these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"TrumpPatternPickController", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"/same", {&TrumpPatternFinders::SameAsSample}}, {"/odd", {&TrumpPatternFinders::OddOne}}});
    }},
    {"TrumpPatternSameOrDifferentController", [](const PlayedTemplate& t) {
        return ByTemplateEnding(t, {{"/pair", {&TrumpPatternFinders::SameCards}},
                                    {"/all", {&TrumpPatternFinders::SameCards}},
                                    {"/suit", {&TrumpPatternFinders::SameSuit}}});
    }},
};
}  // namespace
}  // namespace MyProject
