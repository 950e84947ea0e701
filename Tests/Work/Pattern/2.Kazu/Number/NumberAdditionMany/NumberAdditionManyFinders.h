#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the how-many-more works on the number-line screens, from the numbers
// their sentence shows (screen 32 takes NumberAdditionWorkFinders::Layout32).
namespace MyProject::NumberAdditionManyFinders {

// Screen 33: plus from the shown count until it is the total less the left number.
WorkPlayerSupport::AnswerFinder Layout33();
// Screen 34: the button of the total less the left number.
WorkPlayerSupport::AnswerFinder Layout34();
// The picture-choice screen: the button carrying as many pictures as the total is more than the left number.
WorkPlayerSupport::AnswerFinder PictureChoices();

}  // namespace MyProject::NumberAdditionManyFinders
