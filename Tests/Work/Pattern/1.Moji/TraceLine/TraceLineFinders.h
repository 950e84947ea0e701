#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the line, outline and numeral tracing works.
namespace MyProject::TraceLineFinders {

// Every tracing work of one field: the right answer follows every stroke of the task's line, outline or numeral; the wrong one is
// a stroke along the bottom of the screen, off every line, which the tracer leaves alone (no miss).
WorkPlayerSupport::AnswerFinder Lines();

}  // namespace MyProject::TraceLineFinders
