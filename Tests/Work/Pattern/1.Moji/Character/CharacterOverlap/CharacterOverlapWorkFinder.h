#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the find-every-overlapped-kana work (Work/CharacterOverlap2).
namespace MyProject::CharacterOverlapWorks {

// Right: every button whose kana lies in the overlap, each once; wrong: a button of another kana.
WorkPlayerSupport::AnswerFinder EveryKana();

}  // namespace MyProject::CharacterOverlapWorks
