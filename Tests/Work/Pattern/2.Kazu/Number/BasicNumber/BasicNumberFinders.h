#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the touch-counting, box-counting and ribbon-length works.
namespace MyProject::BasicNumberFinders {

// Touch counting: the right answer touches every picture; the wrong one touches only the first (no miss,
// the task stays open), and a task of one picture offers none.
WorkPlayerSupport::AnswerFinder TouchEvery();

}  // namespace MyProject::BasicNumberFinders
