#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the block-heap and colour-erasing screens are answered, from what they show.
namespace MyProject::BlockCountFinders {

// The number button that says how many blocks the heap holds; the wrong one another button.
WorkPlayerSupport::AnswerFinder CountHeap();
// The colour button whose blocks leave the title's number when they go; the wrong one a colour that
// leaves another number.
WorkPlayerSupport::AnswerFinder EraseColour();

}  // namespace MyProject::BlockCountFinders
