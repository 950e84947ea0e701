#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the crossword works.
namespace MyProject::CrosswordFinders {

// The drag crosswords: right, the card of the core's answer onto the empty cell; wrong, another card.
WorkPlayerSupport::AnswerFinder DragCards();

}  // namespace MyProject::CrosswordFinders
