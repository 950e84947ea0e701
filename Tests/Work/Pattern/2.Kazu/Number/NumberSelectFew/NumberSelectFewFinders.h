#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// The answer finders of the order-by-count, select-by-count object and ordinal works: each reads the
// right answer off the screen as a child would.
namespace MyProject::NumberSelectFewFinders {

// Each card onto the slot of its number; wrong: a card onto a slot of another number.
WorkPlayerSupport::AnswerFinder CardsOntoSlots();
// The panels' keys in order of their counts, from the end the title names; wrong: a panel out of turn.
WorkPlayerSupport::AnswerFinder PanelsInOrder();
// The colour key of the colour there are as many squares of as the title says.
WorkPlayerSupport::AnswerFinder ColorOfTheCount();
// The numeral of the marked picture's place, counted from the side the title names.
WorkPlayerSupport::AnswerFinder OrdinalPlace();
// The numeral of how many pictures of the named thing there are.
WorkPlayerSupport::AnswerFinder AskedPictureCount();

}  // namespace MyProject::NumberSelectFewFinders
