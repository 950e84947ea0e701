#pragma once
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::NumberOrderFinders {

// The order core screens (fill the gaps, order them all): the right answer drags, slot by slot from
// the left, the card showing each blank slot's number onto it; the wrong one drags a card onto a blank
// slot of another number. Slots and cards are read from the screen's own components.
WorkPlayerSupport::AnswerFinder DragCardsIntoSlots();
WorkPlayerSupport::Moves SlotMoves(Platform::Node* task, bool isRight);

// The keypad rows (the row of five a step apart, the skip window): types the blank's number, read off
// the screen's controller, or another number of as many digits.
WorkPlayerSupport::AnswerFinder KeyRowOfFive();
WorkPlayerSupport::AnswerFinder KeySkipWindow();

// The balloons: the right answer taps every balloon from the smallest number up, the wrong one the
// second smallest first (the balloons fly on; each tap aims where the balloon is then).
WorkPlayerSupport::AnswerFinder TapBalloonsInOrder();

// The scrolling line: the right answer drags the line sideways until the asked number stands well
// inside the screen, then taps it; the wrong one taps the other number nearest the middle.
WorkPlayerSupport::AnswerFinder ScrollToTheAskedNumber();

// The sliding cards: the sort row of the screen's cards, solved by their numbers rising.
WorkPlayerSupport::AnswerFinder SlideCardsIntoOrder();

}  // namespace MyProject::NumberOrderFinders
