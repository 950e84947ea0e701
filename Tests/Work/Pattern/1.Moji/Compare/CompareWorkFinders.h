#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the opposite-word works.
namespace MyProject::CompareWorks {

// The connect screen: right, a line from every word on the left to the word on the right of its kind
// (its opposite); wrong, from the first word on the left to a word of another kind.
WorkPlayerSupport::AnswerFinder Lines();

}  // namespace MyProject::CompareWorks
