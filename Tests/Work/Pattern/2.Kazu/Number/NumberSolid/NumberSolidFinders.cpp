// Answers the solid works from what stands on screen: the solid under each camera's rig, by the
// template it was copied from (its name) and the angle it is seen at.
#include <string>
#include <vector>
#include <cmath>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject {
namespace {

// The solid a rig's camera sees, or nullptr before it is placed.
Platform::Node* SolidOf(Platform::Node* task, const std::string& rig) {
    Platform::Node* parent = task ? task->Find("Rigs/" + rig + "/Solid") : nullptr;
    return parent && parent->ChildCount() > 0 ? parent->GetChild(0) : nullptr;
}

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> solids;
    for (int i = 1; Platform::Node* solid = SolidOf(task, "Choice" + std::to_string(i)); ++i) solids.push_back(solid);
    return solids;
}

bool SameView(Platform::Node* a, Platform::Node* b) {
    const glm::vec3 d = a->LocalEulerAngles() - b->LocalEulerAngles();
    return std::abs(d.x) < 0.5f && std::abs(d.y) < 0.5f;
}

// The choice panel whose solid is (or is not) the one asked for.
Platform::Node* ChoicePanel(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> choices = Choices(task);
    Platform::Node* sample = SolidOf(task, "Sample");
    for (size_t i = 0; i < choices.size(); ++i) {
        bool right = false;
        if (sample && task->Find("Sample")) {
            // Both choices of the silhouette work are the sample's solid; its own view is the right one.
            const bool silhouette = choices.size() == 2 && choices[0]->Name() == choices[1]->Name();
            right = silhouette ? SameView(choices[i], sample) : choices[i]->Name() == sample->Name();
        } else {
            // The odd one out: no other choice shares its solid.
            int alike = 0;
            for (Platform::Node* other : choices) alike += other->Name() == choices[i]->Name() ? 1 : 0;
            right = alike == 1;
        }
        if (right == isRight) return task->Find("Choice" + std::to_string(i + 1));
    }
    return nullptr;
}

Platform::Node* SameOrDifferent(Platform::Node* task, bool isRight) {
    const std::vector<Platform::Node*> choices = Choices(task);
    if (choices.size() != 2) return nullptr;
    const bool same = choices[0]->Name() == choices[1]->Name();
    return task->Find(same == isRight ? "Answers/Same" : "Answers/Different");
}

WorkPlayerSupport::AnswerFinder PickSolid() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return ChoicePanel(task, true); };
    finder.wrong = [](Platform::Node* task) { return ChoicePanel(task, false); };
    return finder;
}

WorkPlayerSupport::AnswerFinder SameOrDifferentSolids() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return SameOrDifferent(task, true); };
    finder.wrong = [](Platform::Node* task) { return SameOrDifferent(task, false); };
    return finder;
}

WorkAnswer ByScreen(const PlayedTemplate& played) {
    return ByTemplateEnding(played, {{"/NumberSolid3", {&SameOrDifferentSolids}}, {"/NumberSolid1", {&PickSolid}},
                                     {"/NumberSolidShadow1", {&PickSolid}}, {"/NumberSolid2", {&PickSolid}}});
}

const AnswerRegistration registrations[]{{"NumberSolidController", &ByScreen}};

}  // namespace
}  // namespace MyProject
