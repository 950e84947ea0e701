#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionHandwritingFinder.h"
#include <string>
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject::NumberAdditionHandwriting {

int AskedNumber(Platform::Node* task) {
    const std::string asked = DrawCharacterWorks::AskedCharacter(task);
    return asked.empty() ? -1 : std::stoi(asked);
}

int WrongNumber(int asked) { return asked % 10 == 9 ? asked - 1 : asked + 1; }

bool WriteNumber(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, int number) {
    return DrawCharacterWorks::Write(player, task, std::to_string(number));
}

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const int asked = AskedNumber(task);
        return asked >= 0 && WriteNumber(player, task, isRight ? asked : WrongNumber(asked));
    };
    finder.wrongTaken = [](Platform::Node* task) {
        const auto* canvas = task ? task->GetComponentInChildren<DrawCharacterComponent>() : nullptr;
        return canvas && canvas->IsRetry();
    };
    return finder;
}

}  // namespace MyProject::NumberAdditionHandwriting
