#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kana tracing works.
namespace MyProject::TraceKanaFinders {

// A kana traced on one field (beside pictures or beside its model): the right answer follows every
// stroke; the wrong one is a stroke in the screen's bottom-left corner, off the field, which the tracer
// leaves alone (no miss).
WorkPlayerSupport::AnswerFinder TraceFinder();
// A word traced character by character: the right answer traces each character's field as it comes,
// waiting for the cover to fade away between two; the wrong one is the same stray stroke.
WorkPlayerSupport::AnswerFinder WordTraceFinder();

}  // namespace MyProject::TraceKanaFinders
