#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the money kanji works.
namespace MyProject::KanjiMoneyFinders {

// The hidden-kanji tracing: the right answer follows every stroke of the field; the wrong one is a
// stroke across the name under the picture, off the kanji, which the tracer leaves alone (no miss).
WorkPlayerSupport::AnswerFinder TraceFinder();

}  // namespace MyProject::KanjiMoneyFinders
