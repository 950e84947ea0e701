#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kanji theme works of the second share on the cores no other works
// of the player's table run.
namespace MyProject::KanjiThemeBFinders {

// Kanji core 13: right, the button of the red kanji's reading; wrong, another reading.
WorkPlayerSupport::AnswerFinder RedKanjiReading();
// Kanji core 26: right, the swapped kanji; wrong, the kanji at the swapped place of the other word,
// written rightly.
WorkPlayerSupport::AnswerFinder SwappedKanji();

// Kanji core 10: right, the button of the circle's kanji; wrong, another.
WorkPlayerSupport::AnswerFinder CircleKanji();
// The word pick core: right, the word as written; wrong, the other word.
WorkPlayerSupport::AnswerFinder WrittenWord();
// Kanji core 6: right, the picture of the word written with the kanji shown; wrong, another picture.
WorkPlayerSupport::AnswerFinder KanjiPicture();
// The kanji connect core (words to readings or pictures to words): right, each left panel to the one
// it fits; wrong, the first left panel to another.
WorkPlayerSupport::AnswerFinder Connect();
// The reading review: as kanji core 28 on its connect screen, as kanji core 7 on its drag screens.
WorkPlayerSupport::AnswerFinder ReadReview();
// Kanji cores 11 and 12: right, every right button not found yet; wrong, a button that is not right.
WorkPlayerSupport::AnswerFinder FindAll();

}  // namespace MyProject::KanjiThemeBFinders
