#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the word problems that are written by hand or set with spinners. The
// written ones take the handwriting finder (the canvas's model holds the asked number); the spinner
// screen is set from the sentence's amounts and the sign it shows.
namespace MyProject::NumberSentenceWriteFinders {

// Right: the plus presses that take each number from where it stands to the formula of the sentence
// (left, right, then the result). Wrong: a minus on the left number at 1, which keeps it and is no
// miss, as no formula is ever a miss on this screen.
WorkPlayerSupport::AnswerFinder Spinner();

}  // namespace MyProject::NumberSentenceWriteFinders
