#pragma once

namespace Platform {
class Node;
}

namespace MyProject::SentenceAdjectiveFinders {

// A choice level's right button, or a wrong one; nullptr when none.
Platform::Node* Choice(Platform::Node* task, bool isRight);

}  // namespace MyProject::SentenceAdjectiveFinders
