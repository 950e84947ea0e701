#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the kanji category works.
namespace MyProject::KanjiCategoryFinders {

// Works 1 and 2: right, every right button in turn; wrong, one other button.
WorkPlayerSupport::AnswerFinder SelectAll();

}  // namespace MyProject::KanjiCategoryFinders
