#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the listening works of the listen core.
namespace MyProject::ListenFinders {

// Listen first, then tap: right, the panel of the right picture; wrong, the first other panel.
WorkPlayerSupport::AnswerFinder ListenCorePanel();

}  // namespace MyProject::ListenFinders
