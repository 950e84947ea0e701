// The several-colour painting level for the level player: each square painted in the model's colour from its
// palette entry (one square in another colour for a wrong answer), then the decide button.
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/Controller/DrawSquareMultipleController1.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::DrawSquareMultipleFinder {

namespace {

// The colour each square must take, as the question holds it.
std::vector<Platform::Color> ModelColours(Platform::Node* task) {
    std::vector<Platform::Color> out;
    auto* controller = task ? task->GetComponent<DrawSquareMultipleController1>() : nullptr;
    if (!controller || !controller->SetupData()) return out;
    for (int index : controller->SetupData()->m_stageData.List()) out.push_back(controller->SetupData()->m_colors.at(static_cast<size_t>(index)));
    return out;
}

bool Answer(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
    auto* controller = task ? task->GetComponent<DrawSquareMultipleController1>() : nullptr;
    if (!controller || !controller->DecideButton()) return false;
    static const WorkPlayerSupport::AnswerFinder paint = WisdomDrawSquareFinders::PaintColours(&ModelColours);
    if (!paint.answer(player, task, isRight)) return false;
    player.Step(3);
    Platform::UITestInput::Tap(controller->DecideButton()->GetNode());
    return true;
}

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = &Answer;
    return finder;
}

const LevelAnswerRegistration registrations[]{{"DrawSquareMultipleController1", &Finder}};

}  // namespace
}  // namespace MyProject::DrawSquareMultipleFinder
