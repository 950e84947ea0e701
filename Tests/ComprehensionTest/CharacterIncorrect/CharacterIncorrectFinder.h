#pragma once
#include <string>

namespace Platform {
class Node;
}

namespace MyProject::WorkPlayerSupport {
struct AnswerFinder;
}

namespace MyProject::CharacterIncorrectFinders {

// Level 1: the mirrored character button (right) or another one (wrong).
Platform::Node* MirroredCharacter(Platform::Node* task, bool isRight);
// Levels 2 to 4: the choice whose name shows no turned character (right) or the one that does (wrong).
Platform::Node* RightlyWrittenChoice(Platform::Node* task, bool isRight);

// Level 5: the kana of the turned character of the name (right) or another character of the name (wrong);
// empty when the question shows no turned character.
std::string KanaToWrite(Platform::Node* task, bool isRight);

WorkPlayerSupport::AnswerFinder TapMirrored();
WorkPlayerSupport::AnswerFinder TapRightlyWritten();
WorkPlayerSupport::AnswerFinder WriteMirrored();

}  // namespace MyProject::CharacterIncorrectFinders
