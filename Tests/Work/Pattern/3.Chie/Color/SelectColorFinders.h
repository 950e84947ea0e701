#pragma once
#include <string>
#include <vector>
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// How the work player answers the colour selection works, read off the screen: the colour of the
// pictures shown and the names on the buttons and cards.
namespace MyProject {
class ColorSpriteMaster;
enum class CommonSpriteColorType : int;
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
// Right: every choice picture of the asked colour, in grid order; wrong: the first of another colour.
// Work 8 names the colour in the caption beside its swatch, work 9 shows it in the sample picture.
WorkPlayerSupport::AnswerFinder PicturesOfNamedColor();  // work 8
WorkPlayerSupport::AnswerFinder PicturesOfSampleColor();  // work 9
std::vector<Platform::Node*> ColorPictureTaps(Platform::Node* task, const std::string& asked, bool isRight);
std::string CaptionColorName(Platform::Node* task);
// Right: a line from the shown picture's dot to the dot of the name of its colour; wrong: to the other
// name (work 4).
WorkPlayerSupport::AnswerFinder LinePictureToItsName();
WorkPlayerSupport::Moves PictureNameLines(Platform::Node* task, bool isRight);
// Right: every shape button of the asked colour; wrong: the first of another. The colour is the one the
// header speaks first (work 6).
WorkPlayerSupport::AnswerFinder ShapesOfHeaderColor();
std::vector<Platform::Node*> ShapeButtonTaps(Platform::Node* task, const std::string& asked, bool isRight);
// Right: each rocket flown into the star of its colour, in rocket order (a rocket left on the other star
// by a wrong try is drawn above it, so a press there takes the rocket); wrong: the first rocket into the
// other star, which sounds wrong and counts no miss (work 5).
WorkPlayerSupport::AnswerFinder RocketsIntoStars();
WorkPlayerSupport::Moves RocketStarMoves(Platform::Node* task, bool isRight);
// The colour a rocket's picture shows and the colour a star is tinted with; NONE when none.
CommonSpriteColorType RocketColorOf(Platform::Node* rocket);
CommonSpriteColorType StarColorOf(Platform::Node* star);
// The name of the colour whose voice is voiceFile; empty when none.
std::string ColorNameOfVoice(const std::string& voiceFile);

}  // namespace MyProject::SelectColorFinders
