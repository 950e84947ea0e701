/*
 * Finds and gives answers to a kana fill question for the level player. The right choice is read
 * from the question held by the level's controller and matched by index with the buttons on
 * screen, so both must keep the same order. Handwritten levels have no button to tap; there the
 * asked kana, or a look-alike for a wrong answer, is written on the sheet.
 * KanaFillFinders::CharacterFill joins both ways and picks one for each task.
 */
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillFinder.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupDataCreator/CharacterFillSetupDataCreators.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/ComprehensionTest/Common/KanaFillFinders.h"

namespace MyProject::CharacterFillFinders {

namespace {

// Null for a null task or one without such a controller. Inactive nodes are searched as well.
const KanaFillController* ControllerOf(Platform::Node* task) {
    return task ? task->GetComponentInChildren<KanaFillController>(true) : nullptr;
}

// Goes through the controller, so the drawer found is the one whose question is being asked.
const CharacterFill::SetupDataCreatorBase* DrawerOf(Platform::Node* task) {
    const KanaFillController* controller = ControllerOf(task);
    return controller ? controller->DrawerAs<CharacterFill::SetupDataCreatorBase>() : nullptr;
}

}  // namespace

// Empty for a null task, and while no button is active.
std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    // The button templates wait inactive; their copies are the choices, in the order they were made.
    for (ChoiceButtonComponent* button : task->GetComponentsInChildren<ChoiceButtonComponent>(false)) out.push_back(button->GetNode());
    return out;
}

// Folds three cases into -1: no task, no controller, and a controller without a question yet.
int CorrectIndex(Platform::Node* task) {
    const auto* controller = ControllerOf(task);
    return controller ? controller->CorrectIndex().value_or(-1) : -1;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        const std::vector<Platform::Node*> choices = Choices(task);
        const int right = CorrectIndex(task);
        // The question may be known before its buttons exist, so the index is checked against the
        // buttons really found. A null result means there is nothing to tap yet.
        if (right < 0 || static_cast<size_t>(right) >= choices.size()) return nullptr;
        if (isRight) return choices[static_cast<size_t>(right)];
        // The first button that is not the right one: with the right one at 0 it is button 1,
        // otherwise button 0. A lone button leaves no wrong answer and gives null.
        for (size_t i = 0; i < choices.size(); ++i)
            if (static_cast<int>(i) != right) return choices[i];
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

WorkPlayerSupport::AnswerFinder WriteKana() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* drawer = DrawerOf(task);
        // Returning false reports that no answer was given, for a task that is not a handwriting
        // one or has no question drawn.
        if (!drawer || !drawer->Question<CharacterFill::SetupData3>()) return false;
        const CharacterFill::SetupData3& asked = *drawer->Question<CharacterFill::SetupData3>();
        std::string kana = asked.CorrectCharacter();
        if (!isRight) {
            kana.clear();
            // The last look-alike in the list wins. For ぬ with the choices ぬ and め, め is written.
            for (const std::string& other : asked.ChoiceCharacters())
                if (other != asked.CorrectCharacter()) kana = other;
        }
        return WriteFillFinders::WriteAndCheck(player, task, kana);
    };
    return finder;
}

}  // namespace MyProject::CharacterFillFinders

namespace MyProject {
// Every level: the written kana where the template's core is the handwriting one, else a tap.
WorkPlayerSupport::AnswerFinder KanaFillFinders::CharacterFill() {
    WorkPlayerSupport::AnswerFinder finder = CharacterFillFinders::TapChoice();
    // The taps and the writing are captured by value, so the finder can outlive this call.
    finder.answer = [tap = CharacterFillFinders::TapChoice(), write = CharacterFillFinders::WriteKana()](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task,
                                                                                                       bool isRight) {
        // Decided anew for each task from the node tree, so one finder serves all five levels.
        if (task && task->GetComponentInChildren<CharacterFillControllerCore5>(true)) return write.answer(player, task, isRight);
        Platform::Node* target = isRight ? tap.right(task) : tap.wrong(task);
        if (target) Platform::UITestInput::Tap(target);
        // False when there was no button to tap, so a missing target is not taken for an answer.
        return target != nullptr;
    };
    return finder;
}

}  // namespace MyProject
