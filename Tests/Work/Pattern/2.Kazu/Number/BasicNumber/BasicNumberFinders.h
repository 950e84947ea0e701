#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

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

}  // namespace MyProject::BasicNumberFinders
