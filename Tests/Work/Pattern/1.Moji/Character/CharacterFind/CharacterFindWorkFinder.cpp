/*
 * Tells the simulated player which kana to tap in the find-the-name grid, and lists that finder
 * under the controller's class name. The finder reads the placed controller each time it is asked,
 * so it follows whatever name and grid the task has drawn.
 */
#include "Tests/Work/Pattern/1.Moji/Character/CharacterFind/CharacterFindWorkFinder.h"

#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterFind/CharacterFindController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::CharacterFindWorks {

WorkPlayerSupport::AnswerFinder NameInGrid() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        auto* work = task->GetComponent<CharacterFindController>();
        // A task root without this controller gives an empty list of taps.
        if (!work) return taps;
        if (isRight) {
            for (ClickableCharacterText* letter : work->NameButtons()) taps.push_back(letter->GetNode());
            return taps;
        }
        // The name as the picture's label shows it.
        const std::string name = work->m_nameText->text();
        // One tap is enough for a miss, so the first button whose kana is not in the label is
        // returned alone.
        for (ClickableCharacterText* button : work->CharacterButtons())
            if (name.find(button->Text()->text()) == std::string::npos) return std::vector<Platform::Node*>{button->GetNode()};
        return taps;
    });
}

}  // namespace MyProject::CharacterFindWorks

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"CharacterFindController", {&CharacterFindWorks::NameInGrid}},
};
}  // namespace
}  // namespace MyProject
