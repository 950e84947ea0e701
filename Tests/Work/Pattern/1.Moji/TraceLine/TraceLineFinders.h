#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the line tracing works.
namespace MyProject::TraceLineFinders {

// The line and outline works: the right answer follows every stroke of the task's line or outline; the wrong one is
// a stroke along the bottom of the screen, off every line, which the tracer leaves alone (no miss).
WorkPlayerSupport::AnswerFinder Lines();

}  // namespace MyProject::TraceLineFinders
