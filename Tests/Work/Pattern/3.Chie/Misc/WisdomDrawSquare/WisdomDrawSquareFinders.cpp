// The square painting works answered as a child sees them: square i of the paint grid takes the fill
// that cell i of the sample shows (the mirror's cell i stands mirrored across the line from square i).
#include <functional>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomDrawSquare/WisdomDrawSquareFinders.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquare3ColorSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/SampleColorSquare.h"

namespace MyProject::WisdomDrawSquareFinders {

std::vector<bool> SampleShape(Platform::Node* task) {
    std::vector<bool> out;
    for (auto* sample : task->GetComponentsInChildren<WisdomDrawSquare1::SampleColorSquare>(false)) {
        if (!sample->GetNode()->ActiveInHierarchy()) continue;
        Platform::Node* fill = sample->GetNode()->Find("Fill");
        out.push_back(fill && fill->ActiveSelf());
    }
    return out;
}

std::vector<PaintSquare> PaintSquares(Platform::Node* task) {
    std::vector<PaintSquare> out;
    for (auto* square : task->GetComponentsInChildren<WisdomDrawSquare1::ColorSquare>(false))
        if (square->GetNode()->ActiveInHierarchy()) out.push_back({square->GetNode(), square->IsOn()});
    for (auto* square : task->GetComponentsInChildren<WisdomDrawSquare3::DrawSquare3ColorSquare>(false))
        if (square->GetNode()->ActiveInHierarchy()) out.push_back({square->GetNode(), square->IsOn()});
    return out;
}

glm::vec2 ScreenOf(Platform::Node* node) { return glm::vec2(Platform::Camera::main()->WorldToScreenPoint(node->Position())); }

void Stroke(Platform::Engine& engine, const std::vector<Platform::Node*>& squares) {
    Platform::UITestInput::Press(ScreenOf(squares.front()));
    engine.Step(2);
    for (Platform::Node* square : squares) {
        Platform::UITestInput::MoveTo(ScreenOf(square));
        engine.Step(2);
    }
    Platform::UITestInput::Release(ScreenOf(squares.back()));
    engine.Step(3);
}

void Touch(WorkPlayerSupport::WorkPlayer& player, Platform::Node* square) {
    const glm::vec2 at(Platform::Camera::main()->WorldToScreenPoint(square->Position()));
    player.DrawStrokes({{at, at + glm::vec2(2.0f, 0.0f)}});
    player.Step(2);
}

WorkPlayerSupport::AnswerFinder PaintShape(std::function<std::vector<bool>(Platform::Node*)> shapeOf) {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [shapeOf](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::vector<bool> shape = shapeOf(task);
        const auto squares = PaintSquares(task);
        if (squares.empty() || squares.size() != shape.size() || !Platform::Camera::main()) return false;
        for (size_t i = 0; i < squares.size(); ++i) {
            if (isRight && squares[i].isOn != shape[i]) Touch(player, squares[i].node);
            if (!isRight && !shape[i] && !squares[i].isOn) {
                Touch(player, squares[i].node);
                return true;
            }
        }
        return isRight;
    };
    finder.wrongTaken = [shapeOf](Platform::Node* task) {
        const std::vector<bool> shape = shapeOf(task);
        const auto squares = PaintSquares(task);
        for (size_t i = 0; i < squares.size() && i < shape.size(); ++i)
            if (squares[i].isOn && !shape[i]) return true;
        return false;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder PaintSample() { return PaintShape(&SampleShape); }

}  // namespace MyProject::WisdomDrawSquareFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"WisdomDrawSquareController", {&WisdomDrawSquareFinders::PaintSample, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
