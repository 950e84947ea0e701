#pragma once
#include <set>
#include <vector>
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject {
class CommonSpriteMaster;
}

// The same-category screens read off the live nodes: which catalogue picture each shown button, panel
// or card draws, and so which group the samples share.
namespace MyProject::FindSameCategoryFinders {

// The shown copies under a row's parent (the inactive source stays out).
std::vector<Platform::Node*> Shown(Platform::Node* task, const char* row);
// The catalogue row whose picture the node's sprite renderer shows (null when none).
const CommonSpriteMaster* ShownRow(Platform::Node* picture);
// The groups every one of the pictures belongs to.
std::set<int> SharedGroups(const std::vector<Platform::Node*>& pictures);

// Work 1: the choices to tap, every right one (isRight) or one wrong one; isSame as the title asks.
std::vector<Platform::Node*> PickSameTaps(Platform::Node* task, bool isSame, bool isRight);
// Work 2: the card of the samples' group (isRight) or another one, onto the samples' drop area.
WorkPlayerSupport::Moves DragCardMoves(Platform::Node* task, bool isRight);
// Work 3: the odd picture (isRight) or one of the group.
Platform::Node* OddOneButton(Platform::Node* task, bool isRight);

// The three in the player; work 1 reads its form from the header's emphasised words.
WorkPlayerSupport::AnswerFinder PickSame();
WorkPlayerSupport::AnswerFinder DragCard();
WorkPlayerSupport::AnswerFinder OddOne();

}  // namespace MyProject::FindSameCategoryFinders
