// The square-painting copy level for the level player: the model's squares painted by touch, one more
// outside the model for a wrong answer, then the decide button.
#include "Tests/ComprehensionTest/DrawSquareSingle/DrawSquareSingleFinder.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/Controller/DrawSquareSingleController1.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::DrawSquareSingleFinder {

bool Answer(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
    auto* controller = task ? task->GetComponent<DrawSquareSingleController1>() : nullptr;
    if (!controller || !controller->DecideButton() || !Platform::Camera::main()) return false;
    // The grid to paint: the model's shape, its union when it shows two.
    const std::vector<bool>& model = controller->CorrectList();
    const auto squares = WisdomDrawSquareFinders::PaintSquares(task);
    if (squares.empty() || squares.size() != model.size()) return false;
    bool extra = isRight;
    for (size_t i = 0; i < squares.size(); ++i) {
        const bool wanted = model[i] || (!extra && !model[i]);
        if (!model[i] && wanted) extra = true;
        if (squares[i].isOn != wanted) WisdomDrawSquareFinders::Touch(player, squares[i].node);
    }
    if (!extra) return false;
    Platform::UITestInput::Tap(controller->DecideButton()->GetNode());
    return true;
}

namespace {

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = &Answer;
    return finder;
}

const LevelAnswerRegistration registrations[]{{"DrawSquareSingleController1", &Finder}};

}  // namespace
}  // namespace MyProject::DrawSquareSingleFinder
