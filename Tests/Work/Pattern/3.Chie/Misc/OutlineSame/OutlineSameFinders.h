#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class LineRenderer;
class Node;
class Sprite;
}
namespace MyProject::WorkPlayerSupport {
class WorkPlayer;
}

// What the outline finders read off the screen, for the works' own tests.
namespace MyProject::OutlineSameFinders {

// The outline holder ("Outline") of an outline screen or the shadow holder ("Shadow") of a shadow screen.
Platform::Node* ShapeHolder(Platform::Node* task);
// The task's outline line was drawn from, or its shadow shows, the picture the node shows.
bool IsOutlineOf(Platform::Node* task, Platform::Node* picture);
// The line runs through the picture's outline corners, all of them in order.
bool DrawsOutlineOf(const Platform::LineRenderer& line, const Platform::Sprite& sprite);
// The picture cards copied from the hidden source, in card order.
std::vector<Platform::Node*> Cards(Platform::Node* task);
Platform::Node* CardPicture(Platform::Node* card);
// Presses of the rotate button that turn the cards to stand like the outline (0 to 3).
int TurnsNeeded(Platform::Node* task);
// Steps until the answer or turn a touch started has let the taps go again.
void Settle(WorkPlayerSupport::WorkPlayer& player);

// A picture beside an outline ("Sample/Scale/Picture", "Outline/Scale/Line"): right is the same button when
// the line is the picture's outline, the different one otherwise.
WorkPlayerSupport::AnswerFinder Buttons();
// Picture cards ("Cards") and an outline with its drop target ("Outline/Drop"): right is the card the outline
// was drawn from, turned first where a rotate button stands.
WorkPlayerSupport::AnswerFinder Drag();

}  // namespace MyProject::OutlineSameFinders
