#pragma once
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the overlap works: the button of the picture at the asked layer of the
// pile (wrong: another one), and the shape cards dragged onto the place in the title's order (wrong:
// the second shape first).
namespace MyProject::SelectOverlapFinders {

Platform::Node* PileButton(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder TapPile();
WorkPlayerSupport::Moves StackMoves(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder DragStack();

}  // namespace MyProject::SelectOverlapFinders
