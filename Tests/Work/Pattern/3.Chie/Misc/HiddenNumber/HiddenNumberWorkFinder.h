#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the hidden-number select work (Work/HiddenNumber3): it reads the shown
// name and taps the button of the number the shipped rows hide in it; wrong, any other button.
namespace MyProject::HiddenNumberWorkFinder {

WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::HiddenNumberWorkFinder
