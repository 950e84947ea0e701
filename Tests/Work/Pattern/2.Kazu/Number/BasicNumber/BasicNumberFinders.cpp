#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/BasicNumberFinders.h"

#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::BasicNumberFinders {

namespace {
std::vector<Platform::Node*> ShownPictures(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (auto* button : task->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
        if (button->GetNode()->ActiveInHierarchy()) out.push_back(button->GetNode());
    return out;
}
}  // namespace

WorkPlayerSupport::AnswerFinder TouchEvery() {
    auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> pictures = ShownPictures(task);
        if (right) return pictures;
        if (pictures.size() < 2) return std::vector<Platform::Node*>{};
        pictures.resize(1);
        return pictures;
    });
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::BasicNumberFinders
