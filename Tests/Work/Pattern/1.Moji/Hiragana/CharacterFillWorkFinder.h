#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player finds the answers of the build-the-name screen (Work/Common/CharacterFillCore).
namespace MyProject::CharacterFillWorks {

// Right: every slot gets a card of its kana, left to right. Wrong: a card onto a slot of another kana.
WorkPlayerSupport::AnswerFinder Finder();

}  // namespace MyProject::CharacterFillWorks
