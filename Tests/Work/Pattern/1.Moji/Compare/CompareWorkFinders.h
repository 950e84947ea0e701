#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the opposite-word works.
namespace MyProject::CompareWorks {

// The connect screen: right, a line from every word on the left to the word on the right of its kind
// (its opposite); wrong, from the first word on the left to a word of another kind.
WorkPlayerSupport::AnswerFinder Lines();
// The fill screens: right, for every open box in order a card of its kana not yet placed; wrong, a
// card of another kana onto the first open box.
WorkPlayerSupport::AnswerFinder Cards();

}  // namespace MyProject::CompareWorks
