#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// The vanishing-picture and picture-set screens, answered as a child does: the memory button, the
// curtain waited out, then a tap on a choice. Read from the live nodes of the task.
namespace MyProject::MemoryChangeFinders {

// The choice showing the vanished picture (right) or another one.
Platform::Node* SpriteChoice(Platform::Node* task, bool isRight);
// The answer button whose picture is in only one of the two sets (right) or another one.
Platform::Node* PicturesButton(Platform::Node* task, bool isRight);
// The pictures a set shows, slot order ("SourcePictures" or "DestPictures").
std::vector<Platform::Node*> SetSlots(Platform::Node* task, const char* set);

WorkPlayerSupport::AnswerFinder Sprite();
WorkPlayerSupport::AnswerFinder Pictures();

}  // namespace MyProject::MemoryChangeFinders
