#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player finds the answers of the screens that hide a kana of a word under a circle and offer
// kana keys (HiddenName, CorrectName): the transform screen (Work/CharacterTransform1) and the same-kana choice.
namespace MyProject::CharacterTransformWorks {

// Right: the kana button showing the kana of the full word at the (first) circle's place. Wrong: another.
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::CharacterTransformWorks
