#pragma once
#include <span>
#include <vector>
#include <glm/vec2.hpp>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the enclosing-shape work.
namespace MyProject::CreateShapeFinders {

// Corners of a shape of `corners` handles (3 a triangle, 4 a quadrilateral) in drawing order that holds
// every outline point with a margin and keeps each corner where a handle can go; empty when none found.
std::vector<glm::vec2> EnclosingCorners(std::span<const glm::vec2> outline, int corners);

// The right answer spreads the stacked handles, then drags each, in its creation order, to a corner
// of EnclosingCorners of the picture's outline; the wrong one drags one handle a little off the stack,
// which holds nothing and is no miss.
WorkPlayerSupport::AnswerFinder DragCornersAroundPicture();

}  // namespace MyProject::CreateShapeFinders
