#pragma once

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

namespace MyProject::WordParticleHeNoToMoKaraMadeFinders {

// A choice level's right choice (the one its question judges right) or a wrong one; nullptr when none.
Platform::Node* Choice(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapChoice();
// The handwriting level: the particle's first character written, or another candidate.
WorkPlayerSupport::AnswerFinder WriteCharacter();

}  // namespace MyProject::WordParticleHeNoToMoKaraMadeFinders
