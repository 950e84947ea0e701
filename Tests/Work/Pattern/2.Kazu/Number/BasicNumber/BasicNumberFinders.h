#pragma once
#include <glm/vec2.hpp>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Camera;
class Slider;
}  // namespace Platform

// How the work player answers the touch-counting, box-counting and ribbon-length works.
namespace MyProject::BasicNumberFinders {

// Touch counting: the right answer touches every picture; the wrong one touches only the first (no miss,
// the task stays open), and a task of one picture offers none.
WorkPlayerSupport::AnswerFinder TouchEvery();

// Box counting: the right answer taps add or remove until the count shown is the target shown; the wrong
// one taps the button that leads away from it (no miss).
WorkPlayerSupport::AnswerFinder AddOrRemoveToTarget();

// Ribbon length: the right answer drags each working ribbon's handle to the length of the sample ribbon of
// its colour; the wrong one drags the first a unit off it (no miss, the task stays open).
WorkPlayerSupport::AnswerFinder DragRibbonsToSamples();

// A ribbon's end at that value, on the screen; a finger drags it there from where it stands and the
// handle is given time to glide onto the whole length.
glm::vec2 ScreenAt(Platform::Slider* ribbon, float value, const Platform::Camera& camera);
void DragTo(WorkPlayerSupport::WorkPlayer& player, Platform::Slider* ribbon, float value, const Platform::Camera& camera);

}  // namespace MyProject::BasicNumberFinders
