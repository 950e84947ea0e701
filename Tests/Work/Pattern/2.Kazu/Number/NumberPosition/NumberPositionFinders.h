#pragma once
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace MyProject::NumberPositionFinders {

// The place-word rows: the right answer taps the picture at the asked place, the wrong one the
// picture beside it.
WorkPlayerSupport::AnswerFinder TapAskedPlace();

// The line and the grid: the right answer drags the card onto the counted panel's drop area, the
// wrong one onto the next panel's.
WorkPlayerSupport::AnswerFinder DragOntoCountedPanel();
WorkPlayerSupport::AnswerFinder DragOntoCountedCell();

// The two rows: the right answer taps the row in order, the wrong one the mixed row.
WorkPlayerSupport::AnswerFinder TapOrderedRow();

}  // namespace MyProject::NumberPositionFinders
