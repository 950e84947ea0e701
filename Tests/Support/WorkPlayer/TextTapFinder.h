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

// A label as a child reads it: the markup and the small reading aids over long vowels taken out.
std::string ShownText(const std::string& markup);

// The host header's title as set, and the text of its first <style=em> part (empty without one).
std::string HeaderTitleText();
std::string EmphasisedTitleText();
// The text of a title's first <style=em> part (empty without one).
std::string EmphasisedText(const std::string& title);

}  // namespace MyProject::WorkPlayerSupport
