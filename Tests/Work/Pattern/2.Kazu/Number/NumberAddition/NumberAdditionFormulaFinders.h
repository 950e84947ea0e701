#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the formula and greater-than works with screens of their own, from what they show.
namespace MyProject::NumberAdditionFormulaFinders {

// The formula buttons: the one with a plus; any other is wrong.
WorkPlayerSupport::AnswerFinder FormulaButtons();
// The picture cards onto the formula's numbers, top card first, each onto the first free number it
// matches; wrong: the top card onto a number it does not match.
WorkPlayerSupport::AnswerFinder CardsOntoFormula();
// The number cards into the formula's slots under the picture groups, by the groups' counts.
WorkPlayerSupport::AnswerFinder CardsOntoGroups();
// The greater-than cards: each onto the panel that shows its number less the amount the title asks.
WorkPlayerSupport::AnswerFinder CardsOntoSmallerPanels();
// Number cards onto number panels, each onto the panel showing its number plus the title's amount times
// panelOffset (-1 for greater-than, +1 for less-than).
WorkPlayerSupport::AnswerFinder CardsOntoPanelsBy(int panelOffset);

}  // namespace MyProject::NumberAdditionFormulaFinders
