#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the spot-the-change work (Work/Aha1): right, the touch area over the
// change; wrong, the middle of the part of the picture farthest from it (the hint's shade there).
namespace MyProject::AhaWorkFinder {

WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::AhaWorkFinder
