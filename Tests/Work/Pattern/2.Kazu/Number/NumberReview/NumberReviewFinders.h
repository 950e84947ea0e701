#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the number review works: by the finder of the work whose screen the task
// replays, on that screen.
namespace MyProject::NumberReviewFinders {

WorkPlayerSupport::AnswerFinder ReplayedWork();

}  // namespace MyProject::NumberReviewFinders
