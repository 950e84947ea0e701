// The same-pair boards: the doubled key is what two buttons share (the name of a colour, shape or picture, the
// hidden picture of an outline or shadow); right taps both of them, wrong one button whose key stands once.
#include <map>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject {
namespace {

// The buttons by what key(button) says they show.
template <class Key>
std::vector<Platform::Node*> PairTaps(Platform::Node* task, bool isRight, Key key) {
    if (!task) return {};
    std::map<std::string, std::vector<Platform::Node*>> byKey;
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) byKey[key(button->GetNode())].push_back(button->GetNode());
    for (const auto& [shown, buttons] : byKey)
        if ((buttons.size() == 2) == isRight) return isRight ? buttons : std::vector<Platform::Node*>{buttons.front()};
    return {};
}

WorkPlayerSupport::AnswerFinder BothOfTheNamedPair() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        return PairTaps(task, isRight, [](Platform::Node* button) { return button->Find("Label")->GetComponent<Platform::TextMesh>()->text(); });
    });
}

WorkPlayerSupport::AnswerFinder BothOfTheHiddenPair() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        return PairTaps(task, isRight, [](Platform::Node* button) { return WorkPlayerSupport::ShownPicturePath(button->Find("ScaleBase/Picture")); });
    });
}

const AnswerRegistration registrations[]{
    {"SelectSame1Controller", {&BothOfTheNamedPair}},
    {"SelectSameLook1Controller", {&BothOfTheHiddenPair}},
};

}  // namespace
}  // namespace MyProject
