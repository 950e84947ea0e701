#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the additions up to one hundred on the built number-line kinds.
namespace MyProject::HundredLineFinders {

// Plus and minus on a line that counts in steps: as many presses as the steps from the shown number to
// the sum, the step read off the line's first two numerals.
WorkPlayerSupport::AnswerFinder SteppedPlusMinus();

}  // namespace MyProject::HundredLineFinders
