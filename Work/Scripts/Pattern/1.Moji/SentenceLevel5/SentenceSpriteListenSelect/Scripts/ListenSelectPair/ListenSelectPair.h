#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MyProject {

class ButtonEvent;
class IWorkMixScene;
class ListenButton;
class TweenSequenceIn;

// The two listen buttons and the two answer buttons of the listen-select works whose screens are their
// own (money, character): one column each, choice 0 on top. Answer button i waits at scale 0 (out of
// reach of taps) until listen button i has been heard to its end; the listen buttons come in once the
// task's play-in has ended.
struct ListenSelectPair {
    std::vector<ListenButton*> listenButtons;
    std::vector<ButtonEvent*> answerButtons;
    std::shared_ptr<TweenSequenceIn> entrance;

    static ListenSelectPair Clone(ListenButton* listenButtonSource, ButtonEvent* answerButtonSource, float layoutSpacing);
    // voices[i]: what listen button i reads; a tap on answer button i calls onAnswer(i).
    void Setup(IWorkMixScene* scene, const std::vector<std::vector<std::string>>& voices, const std::function<void(int)>& onAnswer);
};

}  // namespace MyProject
