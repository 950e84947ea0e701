#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the works that are rows of the kanji cores.
namespace MyProject::KanjiCoreFinders {

// Kanji core 7: right, each shown card into its word's gap; wrong, the first card into another word.
WorkPlayerSupport::AnswerFinder DragIntoWords();
// Kanji core 28: right, each word joined to the reading of its red kanji; wrong, the first word to
// the other reading.
WorkPlayerSupport::AnswerFinder ConnectReadings();

}  // namespace MyProject::KanjiCoreFinders
