#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kanji-combining work.
namespace MyProject::KanjiAddFinders {

// Right, the button of the kanji the two parts make; wrong, another.
WorkPlayerSupport::AnswerFinder CombinedKanji();

}  // namespace MyProject::KanjiAddFinders
