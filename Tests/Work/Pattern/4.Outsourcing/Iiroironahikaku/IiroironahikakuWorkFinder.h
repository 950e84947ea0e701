#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the comparison work (Work/Iiroironahikaku1): the template wires the right
// picture's button to its first slot, and the slots trade places on screen, so right is that button
// wherever it stands and wrong one of the other two.
namespace MyProject::IiroironahikakuWorkFinder {

WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::IiroironahikakuWorkFinder
