#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the layout-1 works of the additions up to one hundred.
namespace MyProject::NumberAdditionHundredAFinders {

// Layout 1: the button of the two addends shown under the groups, added.
WorkPlayerSupport::AnswerFinder Layout1();

}  // namespace MyProject::NumberAdditionHundredAFinders
