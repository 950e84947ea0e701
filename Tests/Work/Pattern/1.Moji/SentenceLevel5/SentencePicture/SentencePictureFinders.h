#pragma once
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

// How the work player answers the picture-sentence works.
namespace MyProject::SentencePictureFinders {

// Right, the button of the picture whose name fills the blank; wrong, another button.
WorkPlayerSupport::AnswerFinder BlankPicture();
// Right, the two named pictures in sentence order; wrong, the second one first.
WorkPlayerSupport::AnswerFinder TwoNamesInOrder();
// Right, the touch area of the part; wrong, the picture's corner farthest from it.
WorkPlayerSupport::AnswerFinder PictureParts();
// The same once the listen button has been heard to its end.
WorkPlayerSupport::AnswerFinder HeardPictureParts();
// The right part's touch area, or the corner of the picture farthest from it (a find-the-part template's
// Board/SpriteParent/Corners/Corner1 to Corner4).
Platform::Node* PartTarget(Platform::Node* task, Platform::Node* correct, bool isRight);

}  // namespace MyProject::SentencePictureFinders
