// The counter-word sentence levels answered from the question their controller asks.
#include "Tests/ComprehensionTest/SentenceHowToCount/SentenceHowToCountFinder.h"
#include <string>
#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/Controller/SentenceHowToCountControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::SentenceHowToCountFinders {

namespace {

struct Shown {
    const std::vector<const Platform::Component*>* buttons = nullptr;
    int correctIndex = -1;
};

template <class Controller>
bool Read(Platform::Node* task, Shown& shown) {
    const auto* controller = task ? task->GetComponentInChildren<Controller>(true) : nullptr;
    if (!controller || !controller->Question()) return false;
    shown = {&controller->Buttons(), controller->Question()->m_correctIndex};
    return true;
}

Shown ShownOf(Platform::Node* task) {
    Shown shown;
    Read<SentenceHowToCountController1>(task, shown) || Read<SentenceHowToCountController2>(task, shown) || Read<SentenceHowToCountController4>(task, shown);
    return shown;
}

}  // namespace

std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    const Shown shown = ShownOf(task);
    if (shown.buttons)
        for (const Platform::Component* button : *shown.buttons) out.push_back(button->GetNode());
    return out;
}

int CorrectIndex(Platform::Node* task) { return ShownOf(task).correctIndex; }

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

WorkPlayerSupport::AnswerFinder WriteHiddenCharacter() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* controller = task ? task->GetComponentInChildren<SentenceHowToCountController5>(true) : nullptr;
        if (!controller || !controller->Question()) return false;
        const auto& asked = *controller->Question();
        std::string character;
        for (size_t i = 0; i < asked.m_choiceCharacters.size(); ++i)
            if ((static_cast<int>(i) == asked.m_correctIndex) == isRight) character = asked.m_choiceCharacters[i];
        return WriteFillFinders::WriteAndCheck(player, task, character);
    };
    return finder;
}

namespace {
const LevelAnswerRegistration registrations[]{
    {"SentenceHowToCountController1", &TapChoice},
    {"SentenceHowToCountController2", &TapChoice},
    {"SentenceHowToCountController4", &TapChoice},
    {"SentenceHowToCountController5", &WriteHiddenCharacter},
};
}  // namespace

}  // namespace MyProject::SentenceHowToCountFinders
