#pragma once
#include <vector>
#include "Platform/Core/Color.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberAreaFinders {

// The colours of the shown squares (active cells with a picture) under node, one entry per square.
std::vector<Platform::Color> SquareColours(Platform::Node* node);
// The colour a square of a colour type wears, from the strong shade the type's name is written in.
Platform::Color SquareColourOfLabel(const Platform::Color& label);
// How many shown squares under node wear colour.
int SquaresOf(Platform::Node* node, const Platform::Color& colour);

// One shape: the number button of its square count is right, another wrong.
WorkPlayerSupport::AnswerFinder OneShape();
// Two shapes ("Panels/..." copies): the number button of the difference of their counts; the same or
// different button ("Answers/Same", "Answers/Different") by the counts; the panel of the larger count.
WorkPlayerSupport::AnswerFinder ShapesDifference();
WorkPlayerSupport::AnswerFinder ShapesSame();
WorkPlayerSupport::AnswerFinder ShapesLarger();
// One grid in two colours ("Grid/Scale"): the number button of the colours' difference; the button
// whose colour name ("Buttons/.../Label", in the colour's strong shade) covers more squares; in each
// row ("Buttons/Row0", "Row1") the number of squares in its sample square's colour.
WorkPlayerSupport::AnswerFinder ColoursDifference();
WorkPlayerSupport::AnswerFinder ColoursLarger();
WorkPlayerSupport::AnswerFinder ColoursEach();

}  // namespace MyProject::NumberAreaFinders
