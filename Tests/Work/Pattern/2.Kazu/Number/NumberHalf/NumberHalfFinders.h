#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the halves works, read off the live nodes of the task.
namespace MyProject::NumberHalfFinders {

// Two boxes under a group: right fills both with half of all the cards from wherever the cards lie;
// wrong drops one card into the left box, which leaves the right one short (no drop is a miss).
WorkPlayerSupport::AnswerFinder TwoBoxes();
// One box: right moves cards from the group until the box holds half; wrong drops a card beside the
// box, which flies back (no miss).
WorkPlayerSupport::AnswerFinder OneBox();
// Two rows as buttons: the one whose number is half the sample's, or the other.
WorkPlayerSupport::AnswerFinder HalfRow();
// Three number buttons: half of the sample's number.
WorkPlayerSupport::AnswerFinder HalfButton();

}  // namespace MyProject::NumberHalfFinders
