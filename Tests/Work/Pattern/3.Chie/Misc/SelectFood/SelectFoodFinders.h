#pragma once
#include <string>
#include <vector>
#include "Tests/Support/WorkPlayer/GestureFinders.h"

namespace Platform {
class Node;
}

namespace MyProject {
class CommonSpriteMaster;
}

// The food screens read off the live nodes: which catalogue picture each button or card shows, and
// whether it is of the kind the title names (its emphasised words).
namespace MyProject::SelectFoodFinders {

// The catalogue row whose picture the node draws (null when none).
const CommonSpriteMaster* ShownRow(Platform::Node* picture);
// The sub-category id of the kind named by `name` in the shipped table (-1 when none).
int KindNamed(const std::string& name);

// The shown copies under a row's parent (the inactive source left out).
std::vector<Platform::Node*> Shown(Platform::Node* task, const char* parent);
// Every button of the kind (isRight) or the first other one.
std::vector<Platform::Node*> Taps(Platform::Node* task, int kind, bool isRight);
// Each card of the kind onto a place of its own (isRight), or the first other card onto the first place.
WorkPlayerSupport::Moves Drags(Platform::Node* task, int kind, bool isRight);

}  // namespace MyProject::SelectFoodFinders
