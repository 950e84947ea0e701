#pragma once
#include <string>
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the colour selection works, read off the screen: the colour of the
// pictures shown and the names on the buttons and cards.
namespace MyProject {
class ColorSpriteMaster;
}

namespace MyProject::SelectColorFinders {

// The colour picture row a node shows; null when it shows none.
const ColorSpriteMaster* ColorPictureOf(Platform::Node* node);
// The colour name of the colour picture a node shows; empty when it shows none.
std::string ColorNameOfPicture(Platform::Node* node);

WorkPlayerSupport::AnswerFinder NameOfPictureColor();  // work 1
// Right: each name card onto the drop place of the picture of its colour, in card order; wrong: the
// first card onto the other picture.
WorkPlayerSupport::AnswerFinder NameCardsOntoPictures();  // work 2
WorkPlayerSupport::Moves NameCardMoves(Platform::Node* task, bool isRight);
// Right: every card of the colour the plate names into the slots, one each; wrong: the first card of
// another colour into the first slot.
WorkPlayerSupport::AnswerFinder AskedColorCardsIntoSlots();  // work 3
WorkPlayerSupport::Moves AskedColorCardMoves(Platform::Node* task, bool isRight);

}  // namespace MyProject::SelectColorFinders
