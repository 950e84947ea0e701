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

class ButtonEvent;
class IWorkMixScene;
class IWorkVoicePlayer;
class ListenButton;
class TweenSequenceIn;

// The two spoken choices every listen-select screen shares: per choice a listen button and an answer
// button that shows once the choice's voices have been heard to the end, the label of the right one
// hidden until the right tap, and the tap's judgement. Held by its screen, which it must not outlive.
class ListenSelectChoices final {
public:
    // Two copies of each source in one column, spacing apart, choice 0 on top.
    void Clone(ListenButton* listenSource, ButtonEvent* answerSource, float spacing);
    // After Clone: the label (at alpha 0), the listen buttons with the voices of each choice, their
    // entrance after the task's play-in, and the answer buttons at scale 0 until heard. A right tap
    // reads the right choice's voices on voicePlayer; picture gets the hop or shake of each tap.
    void Setup(Platform::Component* owner, IWorkMixScene* scene, Platform::TextMesh* nameText, IWorkVoicePlayer* voicePlayer,
               const Platform::Component* picture, std::string text, std::vector<std::vector<std::string>> voices, int rightIndex);

    const std::vector<ListenButton*>& ListenButtons() const { return m_listenButtons; }
    const std::vector<ButtonEvent*>& AnswerButtons() const { return m_answerButtons; }
    int RightIndex() const { return m_rightIndex; }
    const std::vector<std::vector<std::string>>& Voices() const { return m_voices; }

private:
    Platform::Task<> AnswerAsync(int index);

    Platform::Component* m_owner = nullptr;
    IWorkMixScene* m_scene = nullptr;
    Platform::TextMesh* m_nameText = nullptr;
    IWorkVoicePlayer* m_voicePlayer = nullptr;
    const Platform::Component* m_picture = nullptr;
    std::vector<ListenButton*> m_listenButtons;
    std::vector<ButtonEvent*> m_answerButtons;
    std::vector<std::vector<std::string>> m_voices;
    int m_rightIndex = 0;
    std::shared_ptr<TweenSequenceIn> m_listenEntrance;
};

}  // namespace MyProject
