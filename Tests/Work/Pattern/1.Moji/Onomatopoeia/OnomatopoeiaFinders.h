#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the sound-word works and the kana-removal word games.
namespace MyProject::OnomatopoeiaFinders {

// The line screen: right, a line from each picture to the word panel of its word; wrong, from the
// first picture to the other word.
WorkPlayerSupport::AnswerFinder Lines();
// The card screen: right, each card onto the picture its word belongs to; wrong, the first card onto
// a picture of another word.
WorkPlayerSupport::AnswerFinder Cards();
// The picture choice: right, the button of the shown word's row; wrong, another button.
WorkPlayerSupport::AnswerFinder PictureForWord();
// The sentence choice: right, the sentence with the picture's own word; wrong, the other one.
WorkPlayerSupport::AnswerFinder SentenceForPicture();

// The kana-removal picture choice: right, the picture whose name the kana buttons spell without the
// slipped-in kana; wrong, another picture.
WorkPlayerSupport::AnswerFinder RemovalPicture();
// The kana-removal taps: right, every slipped-in kana; wrong, a kana of the name.
WorkPlayerSupport::AnswerFinder RemovalTaps();

}  // namespace MyProject::OnomatopoeiaFinders
