#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player finds the answers of the kanji number works.
namespace MyProject::KanjiNumberWorks {

// Number to kanji: right is the button showing the kanji numeral word of the number shown; wrong another.
WorkPlayerSupport::AnswerFinder NumberToKanji();
// Kanji to number: right is the button showing the value of the kanji word shown; wrong another.
WorkPlayerSupport::AnswerFinder KanjiToNumber();
// The hidden kanji written by hand: right writes the canvas's kanji, wrong the first kanji the work's
// "incorrects" table tells it apart from (a retry, no miss).
WorkPlayerSupport::AnswerFinder WriteHiddenKanji();

// The tracing works: right traces the field's strokes; wrong slides a finger across the pictures (or a
// corner without them) instead, which the field does not take (no miss; the tracing waits).
WorkPlayerSupport::AnswerFinder TraceCount();
// The counted-picture choice: right is the kanji button of the count of pictures shown; wrong another.
WorkPlayerSupport::AnswerFinder PickCount();

// The same-reading drag: right drags the card of the number shown onto the drop place; wrong another card.
WorkPlayerSupport::AnswerFinder DragSameReading();

}  // namespace MyProject::KanjiNumberWorks
