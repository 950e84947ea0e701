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

// Whether the task shows one of the sentence tests' shared screens (the blank, the column or the cards); if so,
// what it shows.
bool ShownOf(Platform::Node* task, SentenceChoice::ShownQuestion& out);
// The right choice, sentence or card, or a wrong one; nullptr when the task shows none of the screens.
Platform::Node* Choice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapChoice();

}  // namespace MyProject::SentenceChoiceFinders
