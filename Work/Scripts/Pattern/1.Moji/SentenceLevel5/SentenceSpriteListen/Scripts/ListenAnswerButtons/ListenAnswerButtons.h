#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextMesh;
}  // namespace Platform

namespace MyProject {

class IWorkMixScene;
class ListenButton;
class TweenSequenceIn;
class WorkVoicePlayerComponent;

// What the listening works with answer buttons share (money and counting): the buttons wait at scale 0
// until the asked voice has been heard to its end, and the label with the answer waits at alpha 0
// until the right tap.
namespace ListenAnswerButtons {

struct Screen {
    const Platform::Component* owner = nullptr;
    IWorkMixScene* scene = nullptr;
    Platform::TextMesh* label = nullptr;
    WorkVoicePlayerComponent* voicePlayer = nullptr;
};

// Hides the buttons until heard (out of reach of taps), sets the listen button to the asked voices and
// hides it until the task's play-in has ended; keep the entrance it returns for the task.
std::shared_ptr<TweenSequenceIn> RevealAfterListen(ListenButton* listenButton, IWorkMixScene* scene, std::vector<std::string> askedVoices,
                                                   const std::vector<Platform::Component*>& buttons);

// One tap on a button, under one tap block: a wrong one reads the tapped choice and counts a miss,
// leaving the task open; the right one fades the label in, reads it with hopping characters and answers.
// voices: what the tapped choice reads.
Platform::Task<> AnswerAsync(Screen screen, const Platform::Component* button, bool isCorrect, std::vector<std::string> voices);

}  // namespace ListenAnswerButtons
}  // namespace MyProject
