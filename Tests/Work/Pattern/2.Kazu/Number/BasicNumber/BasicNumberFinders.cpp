#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/BasicNumberFinders.h"

#include <cstdlib>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Text/TextBase.h"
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

int Shown(Platform::Node* task, const char* path) {
    Platform::Node* node = task->Find(path);
    auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    return text && !text->text().empty() ? std::stoi(text->text()) : -1;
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

WorkPlayerSupport::AnswerFinder AddOrRemoveToTarget() {
    auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const int count = Shown(task, "Count/Numeral"), target = Shown(task, "Target/Numeral");
        Platform::Node* add = task->Find("Add");
        Platform::Node* remove = task->Find("Remove");
        if (count < 0 || target < 0 || count == target) return std::vector<Platform::Node*>{};
        if (!right) return std::vector<Platform::Node*>{count < target ? remove : add};
        return std::vector<Platform::Node*>(static_cast<size_t>(std::abs(target - count)), count < target ? add : remove);
    });
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::BasicNumberFinders
