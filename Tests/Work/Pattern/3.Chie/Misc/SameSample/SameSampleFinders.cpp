// Answers the same-as-sample work by comparing each answer grid with the sample cell by cell.
#include "Tests/Work/Pattern/3.Chie/Misc/SameSample/SameSampleFinders.h"

#include <string>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SameSampleFinders {

// Finds the panel to tap by reading the sample and each answer grid as a list of sprite pointers
// and comparing the lists. SameAsSample reads the sample first, then takes the panels in child
// order and returns the first that fits the wanted answer. Position counts: the same shapes in
// other cells make an unequal list.
std::vector<const Platform::Sprite*> CellsOf(Platform::Node* grid) {
    std::vector<const Platform::Sprite*> cells;
    Platform::Node* scale = grid ? grid->Find("Scale") : nullptr;
    for (int i = 0; scale && i < scale->ChildCount(); ++i) {
        Platform::Node* child = scale->GetChild(i);
        // rfind from position 0 matches only at the start of the name, so other children of the
        // scale are not taken for cells.
        if (!child->ActiveSelf() || child->Name().rfind("Shape", 0) != 0) continue;
        const auto* renderer = child->GetComponent<Platform::SpriteRenderer>();
        // An empty cell still takes its place in the list; skipping it would shift the later cells
        // and make different grids look equal.
        cells.push_back(renderer && renderer->sprite() ? renderer->sprite().get() : nullptr);
    }
    return cells;
}

std::vector<Platform::Node*> Panels(Platform::Node* task) {
    std::vector<Platform::Node*> panels;
    Platform::Node* holder = task ? task->Find("Answers") : nullptr;
    for (int i = 0; holder && i < holder->ChildCount(); ++i)
        if (Platform::Node* child = holder->GetChild(i); child->ActiveSelf()) panels.push_back(child);
    return panels;
}

Platform::Node* SameAsSample(Platform::Node* task, bool isRight) {
    const std::vector<const Platform::Sprite*> sample = CellsOf(task ? task->Find("Sample") : nullptr);
    // An empty sample would equal a panel without cells, so no answer is given.
    if (sample.empty()) return nullptr;
    for (Platform::Node* panel : Panels(task))
        if ((CellsOf(panel->Find("Panel")) == sample) == isRight) return panel;
    return nullptr;
}

namespace {

WorkPlayerSupport::AnswerFinder Tap() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return SameAsSample(task, true); };
    finder.wrong = [](Platform::Node* task) { return SameAsSample(task, false); };
    return finder;
}

const AnswerRegistration registrations[]{{"SameSample1Controller", {&Tap}}};

}  // namespace
}  // namespace MyProject::SameSampleFinders
