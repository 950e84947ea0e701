#pragma once

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

namespace MyProject::SentenceCardsFinders {

// The right card, or a wrong one; nullptr when the task shows no cards.
Platform::Node* Card(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapCard();

}  // namespace MyProject::SentenceCardsFinders
