#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kanji works that read, pick or mend kanji in words with screens of
// their own.
namespace MyProject::KanjiOwnBFinders {

// The reading two red kanji share: right, the button of that reading; wrong, another reading.
WorkPlayerSupport::AnswerFinder SharedReading();
// Kanji dragged into a word: right, every card onto a gap of its piece; wrong, the first card onto a gap
// of another piece.
WorkPlayerSupport::AnswerFinder KanjiIntoWord();

}  // namespace MyProject::KanjiOwnBFinders
