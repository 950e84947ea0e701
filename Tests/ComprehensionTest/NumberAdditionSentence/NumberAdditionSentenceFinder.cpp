// The word-problem levels answered by the buttons' order, which is the question's choice order: two
// buttons of a subtraction can show the same text.
#include <vector>
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAdditionSentence/Scripts/Controller/NumberAdditionSentenceController1.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberAdditionSentenceFinders {

namespace {

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const auto* controller = task ? task->GetComponentInChildren<NumberAdditionSentenceTest::NumberAdditionSentenceController1>(true) : nullptr;
    if (!controller || !controller->Question()) return nullptr;
    const int correct = controller->Question()->m_correctIndex;
    const std::vector<ChoiceButtonComponent*> buttons = task->GetComponentsInChildren<ChoiceButtonComponent>(false);
    for (size_t i = 0; i < buttons.size(); ++i)
        if ((static_cast<int>(i) == correct) == isRight) return buttons[i]->GetNode();
    return nullptr;
}

WorkPlayerSupport::AnswerFinder TapChoice() {
    return {[](Platform::Node* task) { return Choice(task, true); }, [](Platform::Node* task) { return Choice(task, false); }};
}

const LevelAnswerRegistration registrations[]{
    {"NumberAdditionSentenceController1", &TapChoice},
};

}  // namespace

}  // namespace MyProject::NumberAdditionSentenceFinders
