#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// Where the subtraction works' answers are on screen, for the work player.
namespace MyProject::NumberSubtractWorkFinders {

// The picture subtraction screen: the button of the first number less the second, both read off the formula.
WorkPlayerSupport::AnswerFinder PictureSubtraction();
// The difference screen: the first row's count less the second's.
WorkPlayerSupport::AnswerFinder Difference();
// How many fewer with number buttons: the larger group's count less the smaller's, read off the sentence.
WorkPlayerSupport::AnswerFinder HowManyFewer();
// The number-line screens with number buttons (how much smaller, less than): the left number less the
// right, off the formula.
WorkPlayerSupport::AnswerFinder HowMuchSmaller();

}  // namespace MyProject::NumberSubtractWorkFinders
