#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the select-hiragana and the picture-initial works.
namespace MyProject::SelectHiraganaFinders {

// The hiragana buttons: right, every button of the asked hiragana; wrong, one of another.
WorkPlayerSupport::AnswerFinder AskedButtons();
// Three pictures: right, the one beginning with the asked initial; wrong, another.
WorkPlayerSupport::AnswerFinder InitialPicture();

}  // namespace MyProject::SelectHiraganaFinders
