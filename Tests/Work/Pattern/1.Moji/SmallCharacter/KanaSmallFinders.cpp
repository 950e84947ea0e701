#include "Tests/Work/Pattern/1.Moji/SmallCharacter/KanaSmallFinders.h"

#include <string>
#include <vector>
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Pattern/1.Moji/Character/SpotTheDifferenceCharacter/SpotTheDifferenceCharacterController.h"

namespace MyProject::KanaSmallFinders {

using WorkPlayerSupport::Moves;

WorkPlayerSupport::AnswerFinder SmallNameLines() {
    return WorkPlayerSupport::DragFinder([](Platform::Node* task, bool isRight) {
        Moves moves;
        Platform::Node* pictureDot = task->Find("Core/SpritePanel1/Dot");
        const char* const panels[] = {"Core/TextPanel1", "Core/TextPanel2"};
        std::vector<std::vector<std::string>> words;
        for (const char* panel : panels) {
            Platform::Node* text = task->Find(std::string(panel) + "/Body/Text");
            if (!text || !pictureDot) return moves;
            words.push_back(Sorvel::StringExtensionMethods::SplitByOneCharacter(text->GetComponent<Platform::TextMesh>()->text()));
        }
        for (size_t i = 0; i < words[0].size() && i < words[1].size(); ++i) {
            if (words[0][i] == words[1][i]) continue;
            for (size_t p = 0; p < 2; ++p)
                if (MyProjectUtils::IsSmallCharacter(words[p][i]) == isRight) moves.emplace_back(pictureDot, task->Find(std::string(panels[p]) + "/Dot"));
            break;
        }
        return moves;
    });
}

WorkPlayerSupport::AnswerFinder DifferentKana() {
    return WorkPlayerSupport::TextTapFinder([](Platform::Node* task) {
        auto* work = task->GetComponent<SpotTheDifferenceCharacter::SpotTheDifferenceCharacterController>();
        return work ? work->DifferentHiragana() : std::string();
    });
}

}  // namespace MyProject::KanaSmallFinders
