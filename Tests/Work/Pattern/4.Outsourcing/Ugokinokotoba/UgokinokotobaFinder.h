#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::UgokinokotobaWorks {

// Right: the button of the picture's verb; wrong: the first wrong verb's button.
WorkPlayerSupport::AnswerFinder VerbButtons();

}  // namespace MyProject::UgokinokotobaWorks
