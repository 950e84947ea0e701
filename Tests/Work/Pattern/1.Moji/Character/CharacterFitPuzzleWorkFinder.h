#pragma once
#include "Tests/Support/WorkPlayer/HoleFinder.h"

// How the work player answers the character fit puzzle: a tray piece belongs in a hole when it shows
// the very picture piece that hole was cut to.
namespace MyProject::CharacterFitPuzzleWorkFinder {

WorkPlayerSupport::Holes Holes();
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::CharacterFitPuzzleWorkFinder
