#pragma once

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

namespace MyProject::SentenceBasicFinders {

// The right button of a question or a wrong one; nullptr when none.
Platform::Node* Choice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapChoice();

}  // namespace MyProject::SentenceBasicFinders
