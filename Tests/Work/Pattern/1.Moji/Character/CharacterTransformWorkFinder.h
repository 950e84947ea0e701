#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player finds the answers of the transform screen (Work/CharacterTransform1).
namespace MyProject::CharacterTransformWorks {

// Right: the kana button showing the kana of the full right word at the circle's place. Wrong: another.
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::CharacterTransformWorks
