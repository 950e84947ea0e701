#pragma once
#include <string>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player finds the answers of the playing-card and how-many-remain works, from what their
// screens show: numerals, and the card pictures, whose names end in their number ("heart_7").
namespace MyProject::NumberSubtractWorkFinders {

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

}  // namespace MyProject::NumberSubtractWorkFinders
