#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// What the hidden-part finders read off the screen, for the works' own tests.
namespace MyProject::SelectHiddenPartFinders {

// The picture a node's sprite renderer shows is the one another's shows.
bool ShowsSame(Platform::Node* a, Platform::Node* b);
// The copied choices or cards under the parent ("Choices", "Cards"), in order, the hidden sources left out.
std::vector<Platform::Node*> Shown(Platform::Node* task, const char* parent);

// The cover screen: right is the button ("Choices/<side>" copies) whose picture the sample ("Sample/Picture") shows.
WorkPlayerSupport::AnswerFinder Cover();
// The card screen: right is the card whose picture the shape ("Shape/Scale/Picture") shows, onto "Shape/Scale/Drop".
WorkPlayerSupport::AnswerFinder Card();
// The join screen: yes ("Answers/Same") when both halves ("Pair/LeftSlot/Left", "Pair/RightSlot/Right") are of one picture, else no.
WorkPlayerSupport::AnswerFinder Join();

}  // namespace MyProject::SelectHiddenPartFinders
