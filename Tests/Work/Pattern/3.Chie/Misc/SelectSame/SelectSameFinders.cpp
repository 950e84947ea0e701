// The same-pair boards: the doubled key is the name two buttons carry; right taps both of them, wrong
// taps one button whose name stands once.
#include <map>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject {
namespace {

std::vector<Platform::Node*> PairTaps(Platform::Node* task, bool isRight) {
    std::vector<Platform::Node*> taps;
    if (!task) return taps;
    std::map<std::string, std::vector<Platform::Node*>> byName;
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false))
        if (const Platform::Node* label = button->GetNode()->Find("Label"))
            byName[label->GetComponent<Platform::TextMesh>()->text()].push_back(button->GetNode());
    for (const auto& [name, buttons] : byName)
        if ((buttons.size() == 2) == isRight) return isRight ? buttons : std::vector<Platform::Node*>{buttons.front()};
    return taps;
}

WorkPlayerSupport::AnswerFinder BothOfThePair() { return WorkPlayerSupport::TapsFinder(PairTaps); }

const AnswerRegistration registrations[]{
    {"SelectSame1Controller", {&BothOfThePair}},
};

}  // namespace
}  // namespace MyProject
