#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// The work player's answers for the curtain memory works: the memory button first, then the change
// (the illustration) or the choice showing the sample's picture (the outline and shadow works).
namespace MyProject::MemoryCurtainFinders {

WorkPlayerSupport::AnswerFinder Illustration();
WorkPlayerSupport::AnswerFinder Shape();

}  // namespace MyProject::MemoryCurtainFinders
