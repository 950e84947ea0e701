#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::RegularOrder {
class SampleBoard;
}

namespace MyProject::RegularOrderFinders {

// The set-up board that the "?" panel hides (a copy, so it shows squares, and hidden); none before set-up.
RegularOrder::SampleBoard* CoveredBoard(Platform::Node* task);
// Paints the covered pattern: in one colour by strokes, or square by square from the pot of its colour.
WorkPlayerSupport::AnswerFinder PaintCovered();

}  // namespace MyProject::RegularOrderFinders
