#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class TextMesh;
}  // namespace Platform

namespace MyProject {

class KanjiWordMaster;
class SpriteButton;
class WorkVoicePlayer;

// A word's picture, which reads the word when tapped, and (where the screen has one) the word in
// hiragana, set up for a task by the component that owns them.
struct KanjiPictureWord {
    Platform::Component* owner = nullptr;
    SpriteButton* picture = nullptr;
    Platform::TextMesh* hiragana = nullptr;  // may be none
    std::shared_ptr<WorkVoicePlayer> player;

    // Completes when the picture has loaded; scaled by scaleRate where given.
    Platform::Task<> SetupAsync(const KanjiWordMaster& word, std::optional<float> scaleRate) const;
    // The first feedback of a tap's verdict: any voice stopped, the verdict's sound, the picture's hop
    // or shake, then the hiragana word's (where there is one) and each of the others'.
    void PlayVerdict(bool isCorrect, const std::vector<const Platform::Component*>& others) const;
};

}  // namespace MyProject
