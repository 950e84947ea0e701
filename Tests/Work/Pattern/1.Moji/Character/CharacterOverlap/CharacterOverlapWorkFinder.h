#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the overlapped kana works.
namespace MyProject::CharacterOverlapWorks {

// The find-every-kana screen (Work/CharacterOverlap2): right, every button whose kana lies in the overlap, each once; wrong: a button of another kana.
WorkPlayerSupport::AnswerFinder EveryKana();
// The which-picture screen (Work/CharacterOverlap1): right, the picture whose name is overlapped;
// wrong, another picture.
WorkPlayerSupport::AnswerFinder WhichPicture();

}  // namespace MyProject::CharacterOverlapWorks
