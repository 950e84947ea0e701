#pragma once
#include <optional>
#include <vector>
#include "Platform/Core/Color.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/DirectionCubeUtils.h"

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

// Reads a cube task off the screen.
namespace MyProject::DirectionCubeWorks {

// The stack's view from the shown arrow, worked out from the cubes standing in the rig; cell value n is
// colour n - 1 of `colors`.
struct ShownView {
    DirectionCube::DirectionCube1::DirectionType direction = DirectionCube::DirectionCube1::DirectionType::FRONT;
    DirectionCube::DirectionCube1::ChoiceData view;
    std::vector<Platform::Color> colors;
};
// None before the stack is built.
std::optional<ShownView> StackView(Platform::Node* task);

// The answer buttons, in order.
std::vector<Platform::Node*> Choices(Platform::Node* task);
// The button's shown cells are the view, place by place and colour by colour.
bool ShowsView(Platform::Node* choice, const ShownView& shown);

WorkPlayerSupport::AnswerFinder PickView();
// The squares of the painting grid that the view asks to paint: its cells of the paint colour.
std::vector<bool> PaintedView(Platform::Node* task);
WorkPlayerSupport::AnswerFinder PaintView();

}  // namespace MyProject::DirectionCubeWorks
