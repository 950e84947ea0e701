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
// The wrong kanji in a word, tapped: right, its button; wrong, another kanji of the word.
WorkPlayerSupport::AnswerFinder WrongKanjiTapped();
// The wrong kanji in a word, mended by hand: right, the right kanji written; wrong, the wrong kanji
// written again, which the canvas takes as one more try (never a miss).
WorkPlayerSupport::AnswerFinder RightKanjiWritten();
// The written form with the right okurigana: right, its button; wrong, the other one.
WorkPlayerSupport::AnswerFinder RightOkurigana();
// The kanji for the title's reading, by hand: right, the asked kanji written; wrong, another kanji of
// the buttons (one of the canvas's candidates), which the canvas takes as one more try.
WorkPlayerSupport::AnswerFinder KanjiForReading();
// The kanji a mirror shows, tapped: right, its button; wrong, another kanji.
WorkPlayerSupport::AnswerFinder MirrorKanjiTapped();
// The kanji a mirror shows, by hand: right, the kanji written; wrong, a ring (the numeral 0), which the
// canvas's threshold tells from it and takes as one more try.
WorkPlayerSupport::AnswerFinder MirrorKanjiWritten();

}  // namespace MyProject::KanjiOwnBFinders
