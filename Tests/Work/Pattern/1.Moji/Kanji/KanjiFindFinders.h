#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kanji word puzzles (Work/KanjiWordSortPuzzle1).
namespace MyProject::KanjiFindFinders {

// The sort puzzle's cards, each labelled with its character and reading, read against the word's pieces.
WorkPlayerSupport::AnswerFinder SortPuzzle();

}  // namespace MyProject::KanjiFindFinders
