/*
 * Finds the lines that answer a name-matching task, each from the picture's dot to a name panel's
 * dot. No moves come back while the correct text or the picture's dot is missing.
 */
#include "Tests/Work/Common/Component/DragConnectCharacterCore/DragConnectNameFinder.h"

#include "Platform/Text/TextMesh.h"

namespace MyProject::DragConnectNameFinder {

WorkPlayerSupport::AnswerFinder OwnNameLine(std::function<const std::string*(Platform::Node* task)> correctText) {
    return WorkPlayerSupport::DragFinder([correctText = std::move(correctText)](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        const std::string* correct = correctText(task);
        Platform::Node* pictureDot = task->Find("Core/SpritePanel1/Dot");
        if (!correct || !pictureDot) return moves;
        for (const char* panel : {"Core/TextPanel1", "Core/TextPanel2"}) {
            Platform::Node* text = task->Find(std::string(panel) + "/Body/Text");
            // Comparing the match with isRight serves both kinds: a matching panel is taken when
            // isRight is true, a differing one when it is false.
            if (text && (text->GetComponent<Platform::TextMesh>()->text() == *correct) == isRight)
                moves.emplace_back(pictureDot, task->Find(std::string(panel) + "/Dot"));
        }
        return moves;
    });
}

}  // namespace MyProject::DragConnectNameFinder
