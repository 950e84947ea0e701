#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the chart-copying works.
namespace MyProject::CreateChartFinders {

// The right answer drags each slider's handle to the value of the sample slider at its place; the wrong
// one drags one slider a step off its sample value (no miss, the task stays open).
WorkPlayerSupport::AnswerFinder DragSlidersToSample();

}  // namespace MyProject::CreateChartFinders
