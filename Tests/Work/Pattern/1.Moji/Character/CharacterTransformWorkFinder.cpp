#include "Tests/Work/Pattern/1.Moji/Character/CharacterTransformWorkFinder.h"

#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CharacterTransformWorks {

namespace {
// The kana under the circle: the circle's tag starts after as many kana of the hidden word as stand
// before the added one in the full word.
std::string RightKana(Platform::Node* task) {
    const std::string hidden = task->Find("HiddenName")->GetComponent<Platform::TextMesh>()->text();
    const std::string full = task->Find("CorrectName")->GetComponent<Platform::TextMesh>()->text();
    const size_t before = Sorvel::StringExtensionMethods::SplitByOneCharacter(hidden.substr(0, hidden.find('<'))).size();
    const std::vector<std::string> kana = Sorvel::StringExtensionMethods::SplitByOneCharacter(full);
    return before < kana.size() ? kana[before] : std::string();
}

Platform::Node* Button(Platform::Node* task, bool isRight) {
    const std::string right = RightKana(task);
    for (ClickableCharacterText* button : task->GetComponentsInChildren<ClickableCharacterText>())
        if ((button->Text()->text() == right) == isRight) return button->GetNode();
    return nullptr;
}
}  // namespace

WorkPlayerSupport::AnswerFinder Finder() {
    return {[](Platform::Node* task) { return Button(task, true); }, [](Platform::Node* task) { return Button(task, false); }};
}

}  // namespace MyProject::CharacterTransformWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CharacterTransform1Controller", {&CharacterTransformWorks::Finder}},
    {"HiraganaSame2Controller", {&CharacterTransformWorks::Finder}},
};
}  // namespace
}  // namespace MyProject
