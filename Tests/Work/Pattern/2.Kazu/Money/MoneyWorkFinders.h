#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::MoneyWorkFinders {

// The picking screen: the right answer taps every piece whose name the title marks, the wrong one a
// piece of another name.
WorkPlayerSupport::AnswerFinder Select();

}  // namespace MyProject::MoneyWorkFinders
