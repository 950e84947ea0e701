#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// Finders of the question screens that show their buttons (Buttons(), in choice order) and their record
// (Question(), with m_correctIndex, empty before the set-up), and of the written levels whose record has
// m_choiceCharacters and m_correctIndex.
namespace MyProject::ChoiceControllerFinder {

struct Shown {
    std::vector<Platform::Node*> choices;
    int correctIndex = -1;
};

// The question of whichever of the controllers the task carries.
template <class... Controllers>
Shown ShownOf(Platform::Node* task) {
    Shown shown;
    auto read = [&](auto* controller) {
        if (!controller || !controller->Question() || shown.correctIndex >= 0) return;
        for (const Platform::Component* button : controller->Buttons()) shown.choices.push_back(button->GetNode());
        shown.correctIndex = controller->Question()->m_correctIndex;
    };
    if (task) (read(task->GetComponentInChildren<Controllers>(true)), ...);
    return shown;
}

// The record of whichever of the controllers the task carries and has set up, or nullptr.
template <class Record, class... Controllers>
const Record* AskedOf(Platform::Node* task) {
    const Record* asked = nullptr;
    auto read = [&](auto* controller) {
        if (!asked && controller && controller->Question()) asked = &*controller->Question();
    };
    if (task) (read(task->GetComponentInChildren<Controllers>(true)), ...);
    return asked;
}

// Taps the right choice, or the first other one.
template <class... Controllers>
WorkPlayerSupport::AnswerFinder TapChoice() {
    auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        const Shown shown = ShownOf<Controllers...>(task);
        if (shown.correctIndex < 0 || static_cast<size_t>(shown.correctIndex) >= shown.choices.size()) return nullptr;
        for (size_t i = 0; i < shown.choices.size(); ++i)
            if ((static_cast<int>(i) == shown.correctIndex) == isRight) return shown.choices[i];
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

// Writes the right character, or the other candidate, on the write core's sheet.
template <class Controller>
WorkPlayerSupport::AnswerFinder WriteCharacter() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
        if (!controller || !controller->Question()) return false;
        const auto& asked = *controller->Question();
        std::string character;
        for (size_t i = 0; i < asked.m_choiceCharacters.size(); ++i)
            if ((static_cast<int>(i) == asked.m_correctIndex) == isRight) character = asked.m_choiceCharacters[i];
        return WriteFillFinders::WriteAndCheck(player, task, character);
    };
    return finder;
}

}  // namespace MyProject::ChoiceControllerFinder
