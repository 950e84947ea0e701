// Answers the select-alignment works from what stands on screen: each panel's pictures by the places
// of their cells.
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomSelectAlignment/SelectAlignmentFinders.h"

#include <cmath>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/SpritePanelSpriteRenderer.h"

namespace MyProject::SelectAlignmentFinders {

std::vector<Platform::Node*> Panels(Platform::Node* task, const char* parent) {
    std::vector<Platform::Node*> panels;
    Platform::Node* holder = task ? task->Find(parent) : nullptr;
    if (!holder) return panels;
    for (int i = 0; i < holder->ChildCount(); ++i)
        if (Platform::Node* panel = holder->GetChild(i); panel->ActiveSelf()) panels.push_back(panel);
    return panels;
}

namespace {
void Collect(Platform::Node* panel, Platform::Node* node, Placement& placement) {
    for (int i = 0; i < node->ChildCount(); ++i) {
        Platform::Node* child = node->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (auto* cell = child->GetComponent<WisdomSelectAlignment1::SpritePanelSpriteRenderer>()) {
            // Measured from the panel, so that two panels side by side compare.
            const glm::vec3 at = child->Position() - panel->Position();
            const Platform::SpriteRenderer* renderer = cell->m_spriteRenderer.Get();
            placement[renderer ? renderer->sprite().get() : nullptr] = {static_cast<int>(std::lround(at.x * 100.0f)),
                                                                         static_cast<int>(std::lround(at.y * 100.0f))};
            continue;
        }
        Collect(panel, child, placement);
    }
}
}  // namespace

Placement PlacementOf(Platform::Node* panel) {
    Placement placement;
    if (panel) Collect(panel, panel, placement);
    return placement;
}

Platform::Node* Answer(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> panels = Panels(task, "Panels");
    if (panels.size() != 2) return nullptr;
    const bool same = PlacementOf(panels[0]) == PlacementOf(panels[1]);
    return task->Find(same == isRight ? "Answers/Same" : "Answers/Different");
}

namespace {

WorkPlayerSupport::AnswerFinder SameOrDifferentButtons() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return Answer(task, true); };
    finder.wrong = [](Platform::Node* task) { return Answer(task, false); };
    return finder;
}

const AnswerRegistration registrations[]{{"WisdomSelectAlignment1Controller", {&SameOrDifferentButtons}}};

}  // namespace
}  // namespace MyProject::SelectAlignmentFinders
