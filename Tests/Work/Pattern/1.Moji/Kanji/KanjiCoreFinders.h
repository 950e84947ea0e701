#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the works that are rows of the kanji cores.
namespace MyProject::KanjiCoreFinders {

// Kanji core 7: right, each shown card into its word's gap; wrong, the first card into another word.
WorkPlayerSupport::AnswerFinder DragIntoWords();
// Kanji core 28: right, each word joined to the reading of its red kanji; wrong, the first word to
// the other reading.
WorkPlayerSupport::AnswerFinder ConnectReadings();

// Kanji cores 27 and 30: right, the button of the red kanji's reading or of the circle's kanji; wrong,
// another button.
WorkPlayerSupport::AnswerFinder WordChoice();

// Kanji cores 21, 22 and 29 (a kanji written by hand): right, the asked kanji; wrong, another kanji of the
// sample line (one of the recogniser's candidates), or without samples a ring (the numeral 0), which the
// threshold alone tells from every kanji; the canvas takes it as a retry.
WorkPlayerSupport::AnswerFinder Write();

}  // namespace MyProject::KanjiCoreFinders
