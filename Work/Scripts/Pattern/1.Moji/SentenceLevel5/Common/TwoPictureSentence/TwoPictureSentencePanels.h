#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace Platform

namespace MyProject {
class ButtonEvent;
class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;
}  // namespace MyProject

// Two panels, each a picture with its sentence under one tap target, where the child taps the panel
// whose pairing is right. Index i of the three lists is panel i.
namespace MyProject::TwoPictureSentence {

struct PanelRefs {
    std::vector<Platform::Ref<Platform::SpriteRenderer>> pictures;
    std::vector<Platform::Ref<Platform::TextMesh>> texts;
    std::vector<Platform::Ref<ButtonEvent>> buttons;
};

// Picture i, sentence i and the tap of button i (onTap(i), not awaited); the buttons pop in after the
// host's play-in.
std::shared_ptr<TweenSequenceIn> Show(const PanelRefs& panels, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                                      const std::vector<std::string>& sentences, const std::function<Platform::Task<>(int)>& onTap);

// A tap on panel index, taps blocked until it ends: the tap's sound and the picture's hop or shake; a
// wrong tap is one miss. A right one: the checkmark, both sentences without their marks, the tapped one
// red and the other black, then the sentence read aloud (voiceFileName) and Answer().
Platform::Task<> AnswerAsync(Platform::Component* owner, IWorkMixScene& scene, WorkVoicePlayer& voicePlayer, PanelRefs panels,
                             int index, bool isCorrect, std::string voiceFileName);

// The same tap on a screen that reads no sentence: the voices speak on, and a right tap's marks are
// followed by 1.0 s and Answer().
Platform::Task<> AnswerWithoutReadingAsync(Platform::Component* owner, IWorkMixScene& scene, PanelRefs panels, int index, bool isCorrect);

}  // namespace MyProject::TwoPictureSentence
