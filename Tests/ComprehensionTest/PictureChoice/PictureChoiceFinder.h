#pragma once

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

namespace MyProject::PictureChoiceFinders {

// The right button of a picture-choice level on screen, or a wrong one; nullptr when none.
Platform::Node* Choice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapChoice();

}  // namespace MyProject::PictureChoiceFinders
