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

// The targets still waiting (stars or fruits), nearest first from the character on, each from the one before.
std::vector<Platform::Node*> TargetsInFlightOrder(Platform::Node* task);

// One finger on the character, led over every target in turn, each time until the target is reached; false
// when one is not reached in time. step runs one frame.
bool ReachEveryTarget(Platform::Node* task, const std::function<void()>& step);

// The work player's answer: right leads the character over every target, wrong taps it (nothing reached, no miss).
WorkPlayerSupport::AnswerFinder EveryTargetOfTheStage();

}  // namespace MyProject::MoveRocketFinders
