#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

namespace MyProject::CompareSelectFinders {

// The picture button at the right picture's place (right) or at another one (wrong); the buttons stand in
// the order of the question's pictures.
Platform::Node* PictureChoice(Platform::Node* task, bool isRight);
WorkPlayerSupport::AnswerFinder TapPicture();

}  // namespace MyProject::CompareSelectFinders
