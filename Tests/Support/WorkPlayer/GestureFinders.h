#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// Answer finders of works answered by a gesture rather than one tap on a target.
namespace MyProject::WorkPlayerSupport {

// A screen whose value is stepped with a plus and a minus button (paths below the task) and that
// judges only the value it reaches: the right answer presses plus presses(task) times, read before
// the first press; the wrong one presses minus once at the start, which steps nothing and is no miss.
AnswerFinder StepperFinder(std::string plusPath, std::string minusPath, std::function<int(Platform::Node* task)> presses);

// A screen answered by dragging pieces onto places: each (piece, place) of moves(task, isRight) is
// dragged through the event system, in order; a wrong drop counts as a miss.
using Moves = std::vector<std::pair<Platform::Node*, Platform::Node*>>;
AnswerFinder DragFinder(std::function<Moves(Platform::Node* task, bool isRight)> moves);

// A screen answered by lines drawn from dot to dot (each (start, end) of moves(task, isRight), in
// order): unlike a drop, a line is judged while the finger moves onto the end, so the last move lands
// on it before the lift. A wrong line counts as a miss.
AnswerFinder LineFinder(std::function<Moves(Platform::Node* task, bool isRight)> moves);

// A screen answered by several taps (both parts of a sum, say): each node of taps(task, isRight) is
// tapped in order, each answer routine waited out; a wrong tap counts as a miss.
AnswerFinder TapsFinder(std::function<std::vector<Platform::Node*>(Platform::Node* task, bool isRight)> taps);

// A screen whose answers come in only once its listen button has been heard to its end: the button is
// tapped (when target(task, isRight) is not in yet), then the target; a wrong tap's routine is waited out.
AnswerFinder ListenThenTapFinder(std::function<Platform::Node*(Platform::Node* task, bool isRight)> target);

// A screen answered by turning something about a centre (the hands of a clock): the finger goes down
// radius pixels from the centre node at the first of the angles (degrees clockwise from the top), moves
// through the others one frame each and lifts. No angles: the task offers no such answer.
struct Turn {
    Platform::Node* centre = nullptr;
    float radius = 0.0f;
    std::vector<float> angles;
};
AnswerFinder TurnFinder(std::function<Turn(Platform::Node* task, bool isRight)> turn);

}  // namespace MyProject::WorkPlayerSupport
