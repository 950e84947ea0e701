#pragma once
#include <string>
#include <vector>
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the shape-selection works, from what stands on screen: a picture is told
// by its shape: the start of a plain picture's name ("circle_red" is a circle), a thing's by its row.
namespace MyProject::SelectShapeFinders {

// The shape of the picture a renderer node shows ("circle"); "" without one.
std::string ShapeShown(Platform::Node* node);
// The shown answer buttons of the naming screen, and the shown picture copies of the tap-all grid.
std::vector<Platform::Node*> AnswerButtons(Platform::Node* task);
std::vector<Platform::Node*> Pictures(Platform::Node* task);
// Whether a choice's checkmark shows (it was found).
bool Found(Platform::Node* choice);

// The button of the thing's shape (a wrong one: another shape).
WorkPlayerSupport::AnswerFinder NameTheShape();
// The pictures of the asked shape not yet found, each tapped (a wrong one: a picture of another shape).
std::vector<Platform::Node*> PictureTaps(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder EveryPictureOfTheShape();
// Every card onto the free panel of its shape (a wrong one: a card onto a panel of another shape).
WorkPlayerSupport::Moves PanelMoves(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder CardsOntoPanelsOfTheirShape();
// The cards of the asked shape onto the free shape panels, or the one card of the samples' shape onto the
// panel (a wrong one: a card of another shape onto a panel).
WorkPlayerSupport::Moves ShapeCardMoves(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder CardsOntoTheirShape();
// A line from the shown picture whose shape stands at the right to that shape (a wrong one: to the other
// shape, or from the other picture).
WorkPlayerSupport::Moves ConnectLines(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder LinePictureToItsShape();

}  // namespace MyProject::SelectShapeFinders
