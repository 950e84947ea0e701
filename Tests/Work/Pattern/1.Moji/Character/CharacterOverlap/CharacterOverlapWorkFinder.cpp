#include "Tests/Work/Pattern/1.Moji/Character/CharacterOverlap/CharacterOverlapWorkFinder.h"

#include <set>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject::CharacterOverlapWorks {

WorkPlayerSupport::AnswerFinder EveryKana() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        Platform::Node* overlap = task->Find("Overlap");
        if (!overlap) return taps;
        // The overlapped kana as drawn: the live copies under the overlap.
        std::set<std::string> shown;
        for (auto* text : overlap->GetComponentsInChildren<Platform::TextMesh>()) shown.insert(text->text());
        for (auto* button : task->GetComponentsInChildren<ClickableCharacterText>()) {
            if (shown.count(button->Text()->text()) == 0 ? isRight : !isRight) continue;
            taps.push_back(button->GetNode());
            if (!isRight) break;
        }
        return taps;
    });
}

}  // namespace MyProject::CharacterOverlapWorks
