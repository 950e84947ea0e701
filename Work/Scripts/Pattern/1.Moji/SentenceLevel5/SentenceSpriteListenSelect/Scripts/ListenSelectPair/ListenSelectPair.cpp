/*
 * Clones two listen buttons and two answer buttons from their sources and wires them up for one
 * task. Clone has to run before Setup, which works on the vectors that Clone filled and ties the
 * two columns together by index.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectPair/ListenSelectPair.h"

#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject {

ListenSelectPair ListenSelectPair::Clone(ListenButton* listenButtonSource, ButtonEvent* answerButtonSource, float layoutSpacing) {
    ListenSelectPair pair;
    pair.listenButtons = CloneExtensionMethods::Clone(listenButtonSource, 2, 1, layoutSpacing);
    pair.answerButtons = CloneExtensionMethods::Clone(answerButtonSource, 2, 1, layoutSpacing);
    return pair;
}

void ListenSelectPair::Setup(IWorkMixScene* scene, const std::vector<std::vector<std::string>>& voices, const std::function<void(int)>& onAnswer) {
    // A vector of ButtonEvent pointers does not convert to one of Component pointers, so the
    // answer buttons are copied into a new vector.
    ListenButtonExtensionMethods::Setup(listenButtons, scene, voices,
                                        std::vector<const Platform::Component*>(answerButtons.begin(), answerButtons.end()));
    entrance = TweenSequenceInExtensionMethods::TweenSequenceIn(listenButtons);
    ButtonEventExtensionMethods::SetOnClick(answerButtons, onAnswer);
    // Runs after the click handlers are set, so a button can answer as soon as it has grown.
    for (ButtonEvent* button : answerButtons) button->GetNode()->SetLocalScale({0.0f, 0.0f, 1.0f});
}

}  // namespace MyProject
