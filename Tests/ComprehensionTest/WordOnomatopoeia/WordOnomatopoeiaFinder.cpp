// The onomatopoeia levels answered from the question their controller asks.
#include "Tests/ComprehensionTest/WordOnomatopoeia/WordOnomatopoeiaFinder.h"
#include <string>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/Controller/WordOnomatopoeiaControllers.h"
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
    for (const int index : {CorrectIndexOf<WordOnomatopoeiaController1>(task), CorrectIndexOf<WordOnomatopoeiaController2>(task),
                            CorrectIndexOf<WordOnomatopoeiaController4>(task)})
        if (index != -2) return index;
    return -1;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        const std::vector<Platform::Node*> choices = Choices(task);
        const int right = CorrectIndex(task);
        if (right < 0 || static_cast<size_t>(right) >= choices.size()) return nullptr;
        if (isRight) return choices[static_cast<size_t>(right)];
        for (size_t i = 0; i < choices.size(); ++i)
            if (static_cast<int>(i) != right) return choices[i];
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"WordOnomatopoeiaController1", &TapChoice},
    {"WordOnomatopoeiaController2", &TapChoice},
    {"WordOnomatopoeiaController4", &TapChoice},
};
}  // namespace

}  // namespace MyProject::WordOnomatopoeiaFinders
