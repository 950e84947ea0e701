#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the formula works. Every formula is read off its panel's texts, the
// numbers and, where shown, the symbol and the result; nothing is taken from the controller.
namespace MyProject::NumberFormulaFinders {

// Screen 1: a card that makes each formula come out at its shown result onto its gap (a wrong one: a
// card that does not onto a gap).
WorkPlayerSupport::AnswerFinder SymbolsForResults();
// Screen 3: per row of the grid, the two symbols that make the pair come out the same (a wrong one: the
// other symbol on a gap whose second number is not 0).
WorkPlayerSupport::AnswerFinder SymbolsForPairs();
// Screen 2: each left formula joined to the right one of its result (a wrong one: to another result).
WorkPlayerSupport::AnswerFinder LinesOfEqualResults();
// Screen 4: the panels from the largest result down (a wrong one: the smallest first).
WorkPlayerSupport::AnswerFinder LargestResultFirst();
// Screen 5: the panel whose shown result is not its formula's (a wrong one: a true formula).
WorkPlayerSupport::AnswerFinder WrongResult();

}  // namespace MyProject::NumberFormulaFinders
