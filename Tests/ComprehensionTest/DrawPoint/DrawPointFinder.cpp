// The dot tests for the level player: the lines of the models shown, drawn from dot to dot as a child
// draws them, one fewer for a wrong answer, then the decide button.
#include "Tests/ComprehensionTest/DrawPoint/DrawPointFinder.h"
#include <algorithm>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/DrawPoint/DrawPointFinders.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject::DrawPointFinder {

bool Answer(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
    Platform::Node* decide = task ? task->Find("Decide") : nullptr;
    if (!decide || !decide->GetComponent<ButtonEvent>()) return false;
    std::vector<DrawPoint::DrawPointStageLineData> lines;
    for (const auto& line : DrawPointWorks::ShownFigure(task))
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    if (lines.empty()) return false;
    if (!isRight) lines.erase(lines.begin());
    if (!lines.empty()) {
        const auto draw = WorkPlayerSupport::LineFinder([lines](Platform::Node* screen, bool) {
            WorkPlayerSupport::Moves moves;
            for (const auto& line : lines) moves.emplace_back(DrawPointWorks::DotAt(screen, line.Point1()), DrawPointWorks::DotAt(screen, line.Point2()));
            return moves;
        });
        // Drawing never answers: every line is waited out as a right one would be.
        if (!draw.answer(player, task, true)) return false;
    }
    player.Step(3);
    for (int k = 0; k < 600 && TapBlocker::IsBlock(); ++k) player.Step();
    Platform::UITestInput::Tap(decide);
    return true;
}

namespace {

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = &Answer;
    return finder;
}

const LevelAnswerRegistration registrations[]{{"DrawPointController", &Finder}};

}  // namespace
}  // namespace MyProject::DrawPointFinder
