#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the katakana selection and look-alike kana works.
namespace MyProject::KanaKataWorks {

// The select-all-katakana buttons: right, every katakana; wrong, one hiragana.
WorkPlayerSupport::AnswerFinder KatakanaButtons();
// The two pictures with names: right, the one named in katakana; wrong, the other.
WorkPlayerSupport::AnswerFinder KatakanaNamedPicture();
// The choose-the-name screen: right, the right name's card onto the picture; wrong, the other card.
WorkPlayerSupport::AnswerFinder NameCardOntoPicture();

// The look-alike circle: right, the button of the asked kana; wrong, its look-alike.
WorkPlayerSupport::AnswerFinder SimilarCircleKana();
// The look-alike line: right, from the picture to its name; wrong, to the name with the look-alike.
WorkPlayerSupport::AnswerFinder SimilarNameLine();

}  // namespace MyProject::KanaKataWorks
