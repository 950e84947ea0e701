#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillFinder.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/Controller/CharacterFillControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::CharacterFillFinders {

namespace {

template <class Controller>
int CorrectIndexOf(Platform::Node* task) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    return controller && controller->Question() ? controller->Question()->CorrectIndex() : -2;
}

}  // namespace

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    // The button templates wait inactive; their copies are the choices, in the order they were made.
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

int CorrectIndex(Platform::Node* task) {
    for (const int index : {CorrectIndexOf<CharacterFill::CharacterFillController1>(task), CorrectIndexOf<CharacterFill::CharacterFillController2>(task),
                            CorrectIndexOf<CharacterFill::CharacterFillController3>(task), CorrectIndexOf<CharacterFill::CharacterFillController4>(task),
                            CorrectIndexOf<CharacterFill::CharacterFillController5>(task)})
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

WorkPlayerSupport::AnswerFinder WriteKana() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* controller = task ? task->GetComponentInChildren<CharacterFill::CharacterFillController5>(true) : nullptr;
        if (!controller || !controller->Question()) return false;
        const CharacterFill::SetupData3& asked = *controller->Question();
        std::string kana = asked.CorrectCharacter();
        if (!isRight) {
            kana.clear();
            for (const std::string& other : asked.ChoiceCharacters())
                if (other != asked.CorrectCharacter()) kana = other;
        }
        return WriteFillFinders::WriteAndCheck(player, task, kana);
    };
    return finder;
}

}  // namespace MyProject::CharacterFillFinders

namespace MyProject {
namespace {
const LevelAnswerRegistration registrations[]{{"CharacterFillController1", &CharacterFillFinders::TapChoice},
                                              {"CharacterFillController2", &CharacterFillFinders::TapChoice},
                                              {"CharacterFillController3", &CharacterFillFinders::TapChoice},
                                              {"CharacterFillController4", &CharacterFillFinders::TapChoice},
                                              {"CharacterFillController5", &CharacterFillFinders::WriteKana}};
}  // namespace
}  // namespace MyProject
