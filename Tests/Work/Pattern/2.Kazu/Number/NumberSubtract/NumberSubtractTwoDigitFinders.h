#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the two-digit subtraction screens of their own kind.
namespace MyProject::NumberSubtractTwoDigitFinders {

// Formulas to differences: each formula panel to the panel its own row filled (two rows may share a
// difference); a wrong one: the first formula to a panel of another row.
WorkPlayerSupport::AnswerFinder FormulaLines();
// The formula to the panel of its difference (a wrong one: to the other number).
WorkPlayerSupport::AnswerFinder AnswerLine();

}  // namespace MyProject::NumberSubtractTwoDigitFinders
