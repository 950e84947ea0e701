#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the number line and combination screens are answered, from what they show: the labels of a line
// in place order, the digits on the cards and the pictures on them.
namespace MyProject::NumberLinePairFinders {

// Line 1: the number of the "?" place, from the line's first label, on the keypad.
WorkPlayerSupport::AnswerFinder TypeHiddenNumber();
// Line 2: the arrow dragged to the label of the title's number; the wrong release over the first place,
// which is never asked and no miss.
WorkPlayerSupport::AnswerFinder DragArrow();
// Line 3: the row whose labels count up by one; the wrong one the other row.
WorkPlayerSupport::AnswerFinder OrderedRow();
// Line 4: the first of the two labels out of order; the wrong one a label in order.
WorkPlayerSupport::AnswerFinder SwappedNumber();
// Pair 1: the first panel takes the first digit and then the other, the second panel the reverse; the
// wrong drop puts the first digit in the tens of both panels.
WorkPlayerSupport::AnswerFinder TwoDigitNumbers();
// Pair 2: each card to the place of its digit in the largest or smallest number the title asks; the
// wrong drop the first digit onto the second place.
WorkPlayerSupport::AnswerFinder LargestOrSmallest();
// Pair 3: the pairs A-B, A-C and B-C of the three pictures; the wrong drop the same picture twice into
// the first panel.
WorkPlayerSupport::AnswerFinder PicturePairs();

}  // namespace MyProject::NumberLinePairFinders
