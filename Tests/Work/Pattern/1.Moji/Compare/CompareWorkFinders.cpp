#include "Tests/Work/Pattern/1.Moji/Compare/CompareWorkFinders.h"

#include <string>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"

namespace MyProject::CompareWorks {

namespace {
// The kind of the word a panel shows, read from the compare pictures' words; 0 for none.
int KindOf(Platform::Node* task, const std::string& panel) {
    Platform::Node* node = task->Find(panel);
    Platform::Node* text = task->Find(panel + "/Body/Text");
    if (!node || !node->ActiveSelf() || !text) return 0;
    const std::string word = text->GetComponent<Platform::TextMesh>()->text();
    for (const CompareSpriteMaster& sprite : CompareSpriteMasterTable::All())
        if (sprite.Name() == word) return sprite.CompareSpriteTypeId();
    return 0;
}
}  // namespace

WorkPlayerSupport::AnswerFinder Lines() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves moves;
        for (const char* left : {"LeftPanel1", "LeftPanel2"}) {
            const int kind = KindOf(task, left);
            if (kind == 0) continue;
            for (const char* right : {"RightPanel1", "RightPanel2"}) {
                if ((KindOf(task, right) == kind) != isRight) continue;
                moves.emplace_back(task->Find(std::string(left) + "/Dot"), task->Find(std::string(right) + "/Dot"));
                break;
            }
            if (!isRight) break;
        }
        return moves;
    });
}

}  // namespace MyProject::CompareWorks
