#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include <string>

namespace Platform {
class Node;
}

// How the work player finds the answers of the subtraction works, from what their screens show (the
// playing cards by their pictures, whose names end in their number, "heart_7").
namespace MyProject::NumberSubtractWorkFinders {

// Choose the subtraction: the formula button with a minus sign (a wrong one: any other).
WorkPlayerSupport::AnswerFinder ChooseFormula();
// Make the subtraction: plus until the result is the asked one, or plus and back when nothing is to
// be taken (a wrong try: minus at the start, which changes nothing and is no miss).
WorkPlayerSupport::AnswerFinder MakeFormula();
// Drag the quantities: each card from the top onto a free number it shows (a wrong one: the top card
// onto a number it does not show).
WorkPlayerSupport::AnswerFinder DragQuantities();
// Answer the subtraction: the button of the formula's left number less its right number.
WorkPlayerSupport::AnswerFinder AnswerFormula();

// Grid with a missing number: the button of the "?" cell's left heading less its top heading.
WorkPlayerSupport::AnswerFinder GridMissing();
// Grid with a wrong cell: the inner cell that is not its left heading less its top heading (a wrong
// one: a true cell).
WorkPlayerSupport::AnswerFinder GridWrongCell();
// Grid with hidden cells: for each box a card of the value it hides (a wrong one: a card of another
// value onto the first box).
WorkPlayerSupport::AnswerFinder GridHidden();

// The picture subtraction screen: the button of the first number less the second, both read off the formula.
WorkPlayerSupport::AnswerFinder PictureSubtraction();
// The difference screen: the first row's count less the second's.
WorkPlayerSupport::AnswerFinder Difference();
// How many fewer with number buttons: the larger group's count less the smaller's, read off the sentence.
WorkPlayerSupport::AnswerFinder HowManyFewer();
// How many fewer with picture buttons: the button of as many pictures as the larger group's count less
// the smaller's, read off the sentence.
WorkPlayerSupport::AnswerFinder HowManyFewerPictures();
// How much smaller with the counter from 0: plus until the larger number less the smaller (a wrong try:
// minus at 0, which changes nothing and is no miss).
WorkPlayerSupport::AnswerFinder HowMuchSmallerCounter();
// Less than with the counter from the left number: minus until the counter shows the left number less the
// right (a wrong try: plus, which moves the counter away from the answer and is no miss).
WorkPlayerSupport::AnswerFinder LessThanCounter();
// Less than with the dragged arrow, on a line labelled from its first numeral: the arrow onto the numeral of
// the title's first number less its second (a wrong one: onto the first number's own numeral).
WorkPlayerSupport::AnswerFinder LessThanArrow();
// The number-line screens with number buttons (how much smaller, less than): the left number less the
// right, off the formula.
WorkPlayerSupport::AnswerFinder HowMuchSmaller();

// The number of the playing card drawn at or below the node; -1 when it shows none.
int TrumpNumberShownBy(Platform::Node* node);

// The formula in numbers: each card of the pile, top first, onto the free slot of its number (a wrong
// one: the top card onto a slot of another number).
WorkPlayerSupport::AnswerFinder Trump1();
// The formula as cards: each number card of the pile onto the slot under the card of its number.
WorkPlayerSupport::AnswerFinder Trump2();
// The offered card of the first card less the second onto the slot.
WorkPlayerSupport::AnswerFinder Trump3();
// The offered card of the whole less the shown part onto the slot.
WorkPlayerSupport::AnswerFinder Trump4();
// The number button of the first card less the second.
WorkPlayerSupport::AnswerFinder Trump5();
// The number button of the vehicles on screen less the number the title says leave.
WorkPlayerSupport::AnswerFinder Remain2();
// Each number card of the pile into the slot under the group of as many pictures.
WorkPlayerSupport::AnswerFinder Remain3();
// The number button of the sentence's first number less its second.
WorkPlayerSupport::AnswerFinder Remain4();
// The picture button of as many pictures as the sentence's first number less its second.
WorkPlayerSupport::AnswerFinder Remain1();
// The less-than cards: each onto the panel that shows its number plus the amount the title asks.
WorkPlayerSupport::AnswerFinder CardsOntoLargerPanels();

}  // namespace MyProject::NumberSubtractWorkFinders
