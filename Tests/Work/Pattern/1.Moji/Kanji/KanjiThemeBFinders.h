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

}  // namespace MyProject::KanjiThemeBFinders
