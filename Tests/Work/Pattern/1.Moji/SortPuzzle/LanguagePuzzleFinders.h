#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player sorts the language puzzles (Work/OnomatopoeiaSortPuzzle1, Work/PictureDrag1).
namespace MyProject::LanguagePuzzleFinders {

// The hiragana cards read against the shown picture's sound word.
WorkPlayerSupport::AnswerFinder SoundWordCards();
// The strips of the cut picture, each known by the cut it shows.
WorkPlayerSupport::AnswerFinder PictureStrips();

}  // namespace MyProject::LanguagePuzzleFinders
