// How the work player answers the same-picture pattern works, from the board on screen: a picture is
// told by the name of the sprite it draws, and the sample's tells which pictures are right.
#include <set>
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

// The same button when every picture shown is one (right), else the different button; the other (wrong).
WorkPlayerSupport::AnswerFinder SameOrDifferent(std::vector<Platform::Node*> (*pictures)(Platform::Node* task)) {
    auto pick = [pictures](Platform::Node* task, bool isRight) -> Platform::Node* {
        std::set<std::string> shown;
        for (Platform::Node* picture : pictures(task)) shown.insert(Shown(picture));
        if (shown.empty()) return nullptr;
        return task->Find((shown.size() == 1) == isRight ? "Answers/Same" : "Answers/Different");
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

std::vector<Platform::Node*> LeftAndRight(Platform::Node* task) { return {task->Find("Left/Picture"), task->Find("Right/Picture")}; }

std::vector<Platform::Node*> Grid(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (auto [button, picture] : Copies(task, "Pictures", "ScaleBase/Picture")) out.push_back(picture);
    return out;
}

WorkPlayerSupport::AnswerFinder SameOrDifferentPair() { return SameOrDifferent(&LeftAndRight); }
WorkPlayerSupport::AnswerFinder SameOrDifferentGrid() { return SameOrDifferent(&Grid); }

// A line from the left picture that stands at the right too to its twin (right), or to the other (wrong).
WorkPlayerSupport::AnswerFinder LineToTwin() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        for (const char* left : {"Left1", "Left2"}) {
            Platform::Node* from = task->Find(left);
            if (!from || !from->ActiveInHierarchy()) continue;
            for (const char* right : {"Right1", "Right2"}) {
                if ((Shown(task->Find(std::string(right) + "/Picture")) == Shown(from->Find("Picture"))) != isRight) continue;
                if (!isRight && from == task->Find("Left2")) continue;
                return WorkPlayerSupport::Moves{{from->Find("Dot"), task->Find(std::string(right) + "/Dot")}};
            }
        }
        return WorkPlayerSupport::Moves{};
    });
}

// The panel whose pictures are all the same (right) or the other (wrong).
WorkPlayerSupport::AnswerFinder AlikePanel() {
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        for (auto [panel, pictures] : Copies(task, "Panels", "Pictures")) {
            std::set<std::string> shown;
            for (auto [button, picture] : Copies(panel, "Pictures", "ScaleBase/Picture")) shown.insert(Shown(picture));
            if (!shown.empty() && (shown.size() == 1) == isRight) return panel;
        }
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

// The controller classes these finders answer in the playable-works table, the works on the pattern
// cores among them.
const AnswerRegistration registrations[]{
    {"SelectPattern2Controller", {&TapCopies}},
    {"SelectPattern3Controller", {&DragCopy}},
    {"SelectPattern1Controller", {&SameOrDifferentPair}},
    {"SelectPattern5Controller", {&LineToTwin}},
    {"SelectPattern11Controller", {&SameOrDifferentGrid}},
    {"SelectPattern12Controller", {&AlikePanel}},
    {"SelectWantedSprite2Controller", {&TapCopies}},
    {"SelectWantedSprite3Controller", {&DragCopy}},
};

}  // namespace
}  // namespace MyProject
