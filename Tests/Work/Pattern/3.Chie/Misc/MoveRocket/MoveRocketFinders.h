#pragma once
#include <functional>
#include <vector>

namespace Platform {
class Node;
}
namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

namespace MyProject::MoveRocketFinders {

// The stars still waiting, nearest first from the rocket on, each from the one before.
std::vector<Platform::Node*> StarsInFlightOrder(Platform::Node* task);

// One finger on the rocket, led over every star in turn, each time until the star is reached; false when
// one is not reached in time. step runs one frame.
bool FlyThroughStars(Platform::Node* task, const std::function<void()>& step);

// The work player's answer: right flies through every star, wrong taps the rocket (no star, no miss).
WorkPlayerSupport::AnswerFinder StarsOfTheStage();

}  // namespace MyProject::MoveRocketFinders
