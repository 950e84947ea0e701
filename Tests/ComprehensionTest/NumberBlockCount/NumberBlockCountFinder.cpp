// The block-count levels answered from the question their controller shows and the order of its choices.
#include "Tests/ComprehensionTest/NumberBlockCount/NumberBlockCountFinder.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceScreen.h"
#include "ComprehensionTest/Common/ShownChoice/ShownChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/Controller/NumberBlockCountControllers.h"
#include <string>
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/WriteFillFinder.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::NumberBlockCountFinders {

namespace {

// Gives the question of whichever screen the task runs, or null for a null task or one with
// neither controller. Choice turns that null into "no node".
const NumberBlockCount::SetupData1* Asked(Platform::Node* task) {
    // The number level runs on the shown-thing screen, the pile levels on the group screen.
    if (const auto* one = task ? task->GetComponentInChildren<ShownChoiceController>(true) : nullptr) return one->Asked<NumberBlockCount::SetupData1>();
    const auto* piles = task ? task->GetComponentInChildren<GroupChoiceController>(true) : nullptr;
    return piles ? piles->Asked<NumberBlockCount::SetupData1>() : nullptr;
}

}  // namespace

// The shown-thing screen keeps its own list of buttons. On the pile screen the choices are the
// nodes with blocks, in the order the search finds them.
std::vector<Platform::Node*> Choices(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    if (!task) return out;
    if (const auto* one = task->GetComponentInChildren<ShownChoiceController>(true)) {
        for (ChoiceButtonComponent* button : one->Choices()) out.push_back(button->GetNode());
        return out;
    }
    // The name test leaves out a pile that is shown as the thing to count and is not a choice.
    for (BlockCount1::Blocks* pile : task->GetComponentsInChildren<BlockCount1::Blocks>(false))
        if (pile->GetNode()->Name() != "Heap") out.push_back(pile->GetNode());
    return out;
}

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const NumberBlockCount::SetupData1* asked = Asked(task);
    if (!asked) return nullptr;
    const std::vector<Platform::Node*> choices = Choices(task);
    // An index into a list of another length could point at the wrong node, so a mismatch gives no
    // answer.
    if (choices.size() != asked->m_choicePatternMasters.size()) return nullptr;
    // For the right answer this stops at the correct index, for a wrong one at the first other
    // place: 1 when the right one is 0, otherwise 0. A single choice has no wrong answer and ends
    // in null.
    for (size_t i = 0; i < choices.size(); ++i)
        if ((static_cast<int>(i) == asked->m_correctIndex) == isRight) return choices[i];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder WriteCount() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* controller = task ? task->GetComponentInChildren<NumberBlockCountController5>(true) : nullptr;
        if (!controller || !controller->Question()) return false;
        // With 7 blocks a wrong answer writes 6. With 1 block it writes 2, so that zero is not
        // written.
        const auto& asked = *controller->Question();
        // A wrong answer writes the count one block away.
        const int written = isRight ? asked.m_correctNumber : (asked.m_correctNumber > 1 ? asked.m_correctNumber - 1 : asked.m_correctNumber + 1);
        return WriteFillFinders::WriteAndCheck(player, task, std::to_string(written));
    };
    return finder;
}

namespace {
// Only the written level is registered here. The tests call Choice and Choices directly.
const LevelAnswerRegistration registrations[]{
    {"NumberBlockCountController5", &WriteCount},
};
}  // namespace

}  // namespace MyProject::NumberBlockCountFinders
