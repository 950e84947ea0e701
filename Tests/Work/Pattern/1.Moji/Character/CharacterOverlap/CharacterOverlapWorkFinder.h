#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the overlapped kana works.
namespace MyProject::CharacterOverlapWorks {

// The find-every-kana screen (Work/CharacterOverlap2): right, every button whose kana lies in the overlap, each once; wrong: a button of another kana.
WorkPlayerSupport::AnswerFinder EveryKana();
// The which-picture screen (Work/CharacterOverlap1): right, the picture whose name is overlapped;
// wrong, another picture.
WorkPlayerSupport::AnswerFinder WhichPicture();
// The write-the-coloured-kana screen (Work/CharacterOverlap3): right, the kana the canvas asks for;
// wrong, another kana of the overlap (a rival the canvas tells apart), which it takes as a retry.
WorkPlayerSupport::AnswerFinder WriteColouredKana();

}  // namespace MyProject::CharacterOverlapWorks
