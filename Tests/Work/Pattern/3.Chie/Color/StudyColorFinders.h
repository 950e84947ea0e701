#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player plays the colour studies, where no touch is wrong: a try that is not the answer
// touches what does nothing (the patch study's guide) or only some of the colours.
namespace MyProject::StudyColorFinders {

WorkPlayerSupport::AnswerFinder TouchThePatch();      // work 2
WorkPlayerSupport::AnswerFinder TouchEveryColour();   // works 1 and 4

}  // namespace MyProject::StudyColorFinders
