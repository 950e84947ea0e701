#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the position kanji works.
namespace MyProject::KanjiWriteFinders {

// The place choices of two or three animals (a kanji or word button per place): right is the button
// of the place the title asks about, wrong another one.
WorkPlayerSupport::AnswerFinder PositionChoiceFinder();
// The rightly written place word: right is the button with the word as the row writes it, wrong the
// one with its kanji replaced.
WorkPlayerSupport::AnswerFinder WrittenPlaceFinder();

// The position kanji tracing (beside animals or a model): the right answer follows every stroke of the
// field; the wrong one is a stroke off the field, which the tracer leaves alone (no miss).
WorkPlayerSupport::AnswerFinder PositionTraceFinder();

// The position kanji joined to their readings: right joins each to its own, wrong the first to another.
WorkPlayerSupport::AnswerFinder PositionConnectFinder();

}  // namespace MyProject::KanjiWriteFinders
