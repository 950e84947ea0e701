#include "Tests/Work/Pattern/1.Moji/Katakana/KanaKataFinders.h"

#include <vector>
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"

namespace MyProject::KanaKataWorks {

WorkPlayerSupport::AnswerFinder KatakanaButtons() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        for (auto* button : task->GetComponentsInChildren<ClickableCharacterText>()) {
            if (!button->GetNode()->ActiveInHierarchy()) continue;
            if (KatakanaUtils::IsKatakana(button->Text()->text()) != isRight) continue;
            taps.push_back(button->GetNode());
            if (!isRight) break;
        }
        return taps;
    });
}

}  // namespace MyProject::KanaKataWorks
