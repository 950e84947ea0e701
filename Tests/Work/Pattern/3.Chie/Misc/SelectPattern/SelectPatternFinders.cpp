// How the work player answers the same-picture pattern works, from the board on screen: a picture is
// told by the name of the sprite it draws, and the sample's tells which pictures are right.
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject {
namespace {

std::string Shown(Platform::Node* node) {
    auto* renderer = node ? node->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite() ? renderer->sprite()->Name() : std::string();
}

// The shown copies under parent (the hidden model left out), each with the node that draws it.
std::vector<std::pair<Platform::Node*, Platform::Node*>> Copies(Platform::Node* task, const char* parentPath, const char* picturePath) {
    std::vector<std::pair<Platform::Node*, Platform::Node*>> out;
    Platform::Node* parent = task ? task->Find(parentPath) : nullptr;
    if (!parent) return out;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (Platform::Node* child = parent->GetChild(i); child->ActiveInHierarchy()) out.emplace_back(child, child->Find(picturePath));
    return out;
}

// Every copy of the sample (right), or the first other picture (wrong).
WorkPlayerSupport::AnswerFinder TapCopies() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        const std::string sample = Shown(task->Find("Core/Sample/Picture"));
        std::vector<Platform::Node*> taps;
        for (auto [button, picture] : Copies(task, "Core/Choices", "ScaleBase/Picture")) {
            if ((Shown(picture) == sample) != isRight) continue;
            taps.push_back(button);
            if (!isRight) break;
        }
        return taps;
    });
}

// The card of the sample (right) or another card (wrong) onto the place.
WorkPlayerSupport::AnswerFinder DragCopy() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        const std::string sample = Shown(task->Find("Core/Target/Sample/Picture"));
        for (auto [card, picture] : Copies(task, "Core/Cards", "Sprite"))
            if ((Shown(picture) == sample) == isRight) return WorkPlayerSupport::Moves{{card->Find("Sprite"), task->Find("Core/Target/Place")}};
        return WorkPlayerSupport::Moves{};
    });
}

// The controller classes these finders answer in the playable-works table: the works on the pattern cores.
const AnswerRegistration registrations[]{
    {"SelectPattern2Controller", {&TapCopies}},
    {"SelectPattern3Controller", {&DragCopy}},
    {"SelectWantedSprite2Controller", {&TapCopies}},
    {"SelectWantedSprite3Controller", {&DragCopy}},
};

}  // namespace
}  // namespace MyProject
