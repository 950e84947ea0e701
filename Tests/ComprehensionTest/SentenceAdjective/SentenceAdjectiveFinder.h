#pragma once

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

namespace MyProject::SentenceAdjectiveFinders {

// A choice level's button whose text is the right one, or one whose text is not; nullptr when none.
Platform::Node* Choice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapChoice();

}  // namespace MyProject::SentenceAdjectiveFinders
