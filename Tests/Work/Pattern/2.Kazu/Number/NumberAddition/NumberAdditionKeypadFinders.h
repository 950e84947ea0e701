#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player finds the answers of the split screen with its own buttons and of the
// two-digit screens of their own, from the numbers they show.
namespace MyProject::NumberAdditionKeypadFinders {

// Layout 19: the button of the total less the left part.
WorkPlayerSupport::AnswerFinder Layout19();
// The formula and number-line keypad screens: the two numbers of the formula added, typed.
WorkPlayerSupport::AnswerFinder FormulaOnKeypad();
// The two-groups keypad screen: the two counts added, typed.
WorkPlayerSupport::AnswerFinder GroupsOnKeypad();
// The line of one problem: the last number of the line is right, the red start wrong.
WorkPlayerSupport::AnswerFinder LineEnd();

}  // namespace MyProject::NumberAdditionKeypadFinders
