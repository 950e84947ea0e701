#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::WordCombineWorks {

// The word-order screens: the right answer puts every word (or particle) into its place in the stored
// order, slot by slot, by drops or by taps; the wrong one puts the last of them into the first slot,
// which neither order of a sentence takes.
WorkPlayerSupport::AnswerFinder Order();

}  // namespace MyProject::WordCombineWorks
