#pragma once
#include <vector>
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

namespace Platform {
class Node;
}

// What the symbol-name finders read off the screen, for the work's own tests.
namespace MyProject::SymbolNameFinders {

// The picture the question panel keeps hidden until the answer ("ScaleBase/QuestionPanel/PictureBase/Picture").
Platform::Node* HiddenPicture(Platform::Node* task);
// The picture button ("Choices" copies) showing the hidden picture, or another one.
Platform::Node* ChoiceButton(Platform::Node* task, bool isRight);

// The picture screen: right is the button of the hidden picture.
WorkPlayerSupport::AnswerFinder Pictures();

// The kana buttons ("Kana" copies) to tap for the hidden name, in its order; wrong: a button of a kana
// other than the name's first (a later kana of the name out of its turn, or none of it).
std::vector<Platform::Node*> KanaTaps(Platform::Node* task, bool isRight);
// The kana screen: the hidden name spelt.
WorkPlayerSupport::AnswerFinder Kana();

}  // namespace MyProject::SymbolNameFinders
