#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the decomposition works on screens of their own, from what they show.
namespace MyProject::NumberDecomposeFinders {

// The missing part: the card of the shown total less the shown part dragged into the gap (a wrong
// one: the other card).
WorkPlayerSupport::AnswerFinder MissingPart();
// Two boxes: each box filled with as many picture cards as its number says (a wrong one: the first
// box filled and one card more dropped on it).
WorkPlayerSupport::AnswerFinder SplitIntoBoxes();
// Two kinds mixed: onto each box the card of the count of the pictures that look like its mark (a
// wrong one: a card of another number onto the first box).
WorkPlayerSupport::AnswerFinder KindCounts();
// Three groups with a slot each: the cards in column order, each onto the slot of the group of its
// number (a wrong one: the first card onto a slot of another count).
WorkPlayerSupport::AnswerFinder NumeralsOntoGroups();
// Three numerals with a slot each: the cards of pictures in column order, each onto the slot of the
// numeral of its count (a wrong one: the first card onto a slot of another numeral).
WorkPlayerSupport::AnswerFinder PicturesOntoNumerals();
// Two answer rows under a two-colour group: the row whose runs before and after its sign hold as many
// pictures of each colour as the group (a wrong one: the other row).
WorkPlayerSupport::AnswerFinder ColourSplit();

}  // namespace MyProject::NumberDecomposeFinders
