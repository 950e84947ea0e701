#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// Answer finders of the same-count, select-the-number and select-by-count works: each counts what the
// task shows (pictures, blocks) and picks the answer from it, never from the controller's state.
namespace MyProject::NumberSelectFinders {

// The shown pictures under the task node's "Pictures" (or the node itself), copies only.
int PicturesShown(Platform::Node* node);

// Same or different: the pictures of the shown groups of the active screen.
WorkPlayerSupport::AnswerFinder SameOrDifferent();
// The numeral button of the group's count; wrong: another shown button.
WorkPlayerSupport::AnswerFinder TapNumeral();
// Each card onto the group of its count; wrong: the first card onto the other group.
WorkPlayerSupport::AnswerFinder DragNumerals();
// Yes when the group holds the asked number, else no.
WorkPlayerSupport::AnswerFinder YesOrNo();
// The block shape of the count the title asks.
WorkPlayerSupport::AnswerFinder ShapeOfCount();
// The kind button of the picture shown the asked number of times.
WorkPlayerSupport::AnswerFinder KindOfCount();

}  // namespace MyProject::NumberSelectFinders
