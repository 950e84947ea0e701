#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::ChooseWordWorks {

// The word button that fills the blank, and the other one.
WorkPlayerSupport::AnswerFinder WordButton();

}  // namespace MyProject::ChooseWordWorks
