// Answers the same-position work from what stands on screen: a cookie card belongs to the drop cell at
// the index of the sample cell that shows the same picture.
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSamePosition/SamePositionFinders.h"

#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SamePositionFinders {

namespace {
// The active copies under path; the hidden source and the box picture are left out by name.
std::vector<Platform::Node*> Copies(Platform::Node* task, const char* path, const char* sourceName) {
    std::vector<Platform::Node*> nodes;
    Platform::Node* parent = task ? task->Find(path) : nullptr;
    for (int i = 0; parent && i < parent->ChildCount(); ++i)
        if (Platform::Node* child = parent->GetChild(i); child->ActiveSelf() && child->Name().rfind(sourceName, 0) == 0) nodes.push_back(child);
    return nodes;
}

const Platform::Sprite* Shown(Platform::Node* node, const char* path) {
    Platform::Node* picture = node ? node->Find(path) : nullptr;
    auto* renderer = picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}
}  // namespace

std::vector<Platform::Node*> SampleCells(Platform::Node* task) { return Copies(task, "Sample", "CellSource"); }
std::vector<Platform::Node*> DropCells(Platform::Node* task) { return Copies(task, "Drop", "CellSource"); }
std::vector<Platform::Node*> Cards(Platform::Node* task) { return Copies(task, "Cards", "CardSource"); }

std::vector<std::pair<Platform::Node*, Platform::Node*>> Moves(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> samples = SampleCells(task);
    const std::vector<Platform::Node*> drops = DropCells(task);
    std::vector<std::pair<Platform::Node*, Platform::Node*>> moves;
    if (samples.size() != drops.size()) return moves;
    for (Platform::Node* card : Cards(task)) {
        const Platform::Sprite* cookie = Shown(card, "Scale/Hop/Turn/Sprite");
        size_t home = samples.size();
        for (size_t j = 0; j < samples.size() && cookie; ++j)
            if (Shown(samples[j], "Hop/Picture") == cookie) home = j;
        if (home == samples.size()) return {};
        if (!isRight) return {{card, drops[home == 0 ? 1 : 0]}};
        moves.push_back({card, drops[home]});
    }
    return moves;
}

namespace {
WorkPlayerSupport::AnswerFinder Drag() { return WorkPlayerSupport::DragFinder(&Moves); }

const AnswerRegistration registrations[]{{"WisdomSamePosition2Controller", {&Drag}}};
}  // namespace

}  // namespace MyProject::SamePositionFinders
