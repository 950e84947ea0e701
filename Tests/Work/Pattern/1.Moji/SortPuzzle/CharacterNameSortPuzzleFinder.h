#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player sorts the name sort puzzle's cards (Work/CharacterNameSortPuzzle1).
namespace MyProject::CharacterNameSortPuzzleWorks {

// The cards with the kana they show, read against the shown picture's name.
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::CharacterNameSortPuzzleWorks
