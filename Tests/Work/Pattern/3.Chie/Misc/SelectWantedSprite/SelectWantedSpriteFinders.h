#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Platform {
class Node;
}

namespace MyProject {
class WantedSpriteMaster;
}

namespace MyProject::SelectWantedSpriteFinders {

// The shown picture buttons under parent, each with the bundle path of the picture it shows.
std::vector<std::pair<Platform::Node*, std::string>> ShownChoices(Platform::Node* parent);
// Whether a shown bundle path is the picture of the row.
bool ShowsPicture(const std::string& shown, const WantedSpriteMaster& picture);
// The button of the sentence screen that shows the described picture (right) or another (wrong).
Platform::Node* SentenceChoice(Platform::Node* task, bool isRight);

}  // namespace MyProject::SelectWantedSpriteFinders
