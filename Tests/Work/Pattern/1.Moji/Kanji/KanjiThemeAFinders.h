#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the first share's theme kinds that no other finder serves.
namespace MyProject::KanjiThemeAFinders {

// KanjiThemeWords: right, each word to its reading or picture to its word (the connect core's screen
// switched on); wrong, the first word to another.
WorkPlayerSupport::AnswerFinder ConnectWords();
// KanjiThemeSpell: right, the reading's letters in order (an unmarked button of each); wrong, a letter
// that is not the next.
WorkPlayerSupport::AnswerFinder SpellReading();
// KanjiDrawSquare: right, a touch on every square the kanji's grid shows it on (and on any other
// coloured one, which clears it); wrong, a touch that colours a square off the grid, which the screen
// takes without a miss (it answers only once the grid is right).
WorkPlayerSupport::AnswerFinder ColourKanjiSquares();

}  // namespace MyProject::KanjiThemeAFinders
