#pragma once

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

namespace MyProject::SentenceChoice {
struct ShownQuestion;
}

namespace MyProject::SentenceChoiceFinders {

// Whether the task shows one of the sentence tests' shared screens (the column or the cards); if so, what it shows.
bool ShownOf(Platform::Node* task, SentenceChoice::ShownQuestion& out);
// The right sentence or card, or a wrong one; nullptr when the task shows neither screen.
Platform::Node* Choice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapChoice();

}  // namespace MyProject::SentenceChoiceFinders
