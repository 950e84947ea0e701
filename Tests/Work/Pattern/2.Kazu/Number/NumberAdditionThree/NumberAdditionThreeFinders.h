#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the three-number additions: the sum of the three numbers the screen shows.
namespace MyProject::NumberAdditionThreeFinders {

// The groups' counts added, tapped among the number buttons.
WorkPlayerSupport::AnswerFinder PictureTotal();
// The formula's three numbers added, tapped among the number buttons.
WorkPlayerSupport::AnswerFinder FormulaChoice();
// Yes when the groups' counts add up to the number the title names, else no.
WorkPlayerSupport::AnswerFinder YesOrNo();
// The formula's three numbers added, typed on the keypad.
WorkPlayerSupport::AnswerFinder FormulaOnKeypad();
// The groups' counts added, typed on the keypad.
WorkPlayerSupport::AnswerFinder PictureTotalOnKeypad();

}  // namespace MyProject::NumberAdditionThreeFinders
