#pragma once
#include <memory>
#include <string>
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"

namespace Platform {
class Component;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {
class WorkKanjiReverse1PatternMaster;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
template <class T>
class MasterTableObject;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiReverse {

// Every pattern's kanji is one character with a mirror picture; no id twice (a wrong kanji equal to
// the answer is never offered, so it may stand). MasterDataException "<table>: pattern N: ..." at the first that does not hold up.
void CheckPatternRows(const MasterTableObject<WorkKanjiReverse1PatternMaster>& table, const std::string& name);

// The mirror screen both works share: a half picture on each side of the light-blue line, the left
// one standing edge-on until the reveal turns it over into the mirror image.
struct KanjiMirror {
    Platform::Component* owner = nullptr;
    Platform::SpriteRenderer* border = nullptr;
    Platform::SpriteRenderer* right = nullptr;
    Platform::SpriteRenderer* left = nullptr;
    float rotateDuration = 1.0f;
    Platform::Ease rotateEase = Platform::Ease::OutCubic;
    std::shared_ptr<WorkVoicePlayer> player;
    const WorkKanjiReverse1PatternMaster* pattern = nullptr;

    // The setup's task row of the work row's "tasks" and a pattern of it not drawn before in the work
    // scene ("patterns"), both tables checked once per work scene; the voice player made.
    void Draw(const WorkMixPatternSetupData& setupData);
    // The pattern's picture, loaded for the owner.
    Platform::Task<std::shared_ptr<Platform::Sprite>> LoadAsync() const;
    // The picture on both sides.
    void Show(std::shared_ptr<Platform::Sprite> sprite) const;
    // Both pictures hop, left then right, and the line fades out.
    void PlayCorrect() const;
    // 1 s, the left picture turns over, both hop again (then `hop`, where given) with the right sound,
    // 1 s.
    Platform::Task<> TurnAsync(const Platform::Component* hop) const;
};

}  // namespace MyProject::Kanji::KanjiReverse
