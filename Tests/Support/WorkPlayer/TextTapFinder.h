#pragma once
#include <functional>
#include <string>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {

// A screen answered by tapping the button that shows the asked text (a kana in a table, say): right is
// the active button under the task whose text (on its node or the first below it) is asked(task),
// wrong the first active button that shows another text.
AnswerFinder TextTapFinder(std::function<std::string(Platform::Node* task)> asked);

// The host header's title as set, and the text of its first <style=em> part (empty without one).
std::string HeaderTitleText();
std::string EmphasisedTitleText();

}  // namespace MyProject::WorkPlayerSupport
