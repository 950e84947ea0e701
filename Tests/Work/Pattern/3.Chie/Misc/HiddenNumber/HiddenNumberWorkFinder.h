#pragma once
#include <string>
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the hidden-number works: it reads the shown name and looks up the
// number the shipped rows hide in it.
namespace MyProject::HiddenNumberWorkFinder {

// The number hidden in the name the text at `path` under the task shows; -1 when none is shown.
int HiddenNumberOf(Platform::Node* task, const std::string& path);
// The select work: the button of that number; wrong, any other button.
WorkPlayerSupport::AnswerFinder Finder();
// The connect work: a line from the name's dot to the dot of that number's panel; wrong, to the other.
WorkPlayerSupport::Moves LineMoves(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder Lines();

}  // namespace MyProject::HiddenNumberWorkFinder
