#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the find-the-wrong-character work.
namespace MyProject::SentenceAdjective9Work {

// Right: the one character where the shown sentence differs from a shipped sentence written right;
// wrong: any other character, a space included.
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::SentenceAdjective9Work
