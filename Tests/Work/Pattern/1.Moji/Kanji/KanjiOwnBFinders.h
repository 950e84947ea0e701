#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kanji works that read, pick or mend kanji in words with screens of
// their own.
namespace MyProject::KanjiOwnBFinders {

// The reading two red kanji share: right, the button of that reading; wrong, another reading.
WorkPlayerSupport::AnswerFinder SharedReading();

}  // namespace MyProject::KanjiOwnBFinders
