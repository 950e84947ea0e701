#pragma once
#include <memory>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {
class DraggableTextCard;
class IHasVoiceFileName;
class IWorkMixScene;
class TweenSpriteCorrect;
class WorkVoicePlayer;
namespace DakutenHandakutenSelect2 {
class CharacterIcon;
}
}  // namespace MyProject

// What the two card works share around the sentence icons and the card that lands in the blank.
namespace MyProject::ParticleCardLanding {

using DakutenHandakutenSelect2::CharacterIcon;

// Only the blank takes a card; an index outside the icons opens none.
void OpenOnlyBlank(const std::vector<CharacterIcon*>& icons, int hideIndex);
// The icon at the index, or null.
CharacterIcon* IconAt(const std::vector<CharacterIcon*>& icons, int index);

struct Landing {
    Platform::Component* controller = nullptr;
    IWorkMixScene* workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    // Held by the task's closure, which the caller keeps alive.
    const IHasVoiceFileName* sentence = nullptr;
    TweenSpriteCorrect* tweenSpriteCorrect = nullptr;
    std::vector<Platform::SpriteRenderer*> pictures;
    // The sentence's icons in reading order; the card takes the blank's place in the hops.
    std::vector<CharacterIcon*> icons;
    int hideIndex = -1;
    // The longer-particle work silences the title first.
    bool stopsTitle = false;
};

// The right card has landed: its correct look, the hops, the sentence read while its characters hop,
// then the next task. Holds the tap block throughout.
Platform::Task<> AnswerAsync(Landing landing, DraggableTextCard* card, std::shared_ptr<const void> keepAlive);

}  // namespace MyProject::ParticleCardLanding
