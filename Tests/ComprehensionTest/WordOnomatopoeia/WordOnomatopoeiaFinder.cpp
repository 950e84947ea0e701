// The onomatopoeia levels answered from the question their controller asks.
#include "Tests/ComprehensionTest/WordOnomatopoeia/WordOnomatopoeiaFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/WordChoice/WordChoiceControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::WordOnomatopoeiaFinders {

namespace {

template <class Controller>
int CorrectIndexOf(Platform::Node* task) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    return controller && controller->Question() ? controller->Question()->m_correctIndex : -2;
}

}  // namespace

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    // The button template waits inactive; its copies are the choices, in the order they were made.
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

int CorrectIndex(Platform::Node* task) {
    for (const int index : {CorrectIndexOf<WordForPictureController>(task), CorrectIndexOf<PictureForWordController>(task),
                            CorrectIndexOf<CaptionedPictureController>(task)})
        if (index != -2) return index;
    return -1;
}

}  // namespace MyProject::WordOnomatopoeiaFinders
