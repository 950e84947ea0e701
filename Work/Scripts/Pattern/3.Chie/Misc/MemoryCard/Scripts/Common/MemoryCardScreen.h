#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryCard/Scripts/MemoryCardCore1/MemoryCardDraw.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {
class ButtonEvent;
class IWorkMixScene;
class MemoryCardComponent;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

// What the card memory screens share: the row of cards and the row of choices copied from their
// sources, their pictures, and the turn of a card.
namespace MyProject::MemoryCard {

struct Sources {
    MemoryCardComponent* card = nullptr;
    ButtonEvent* choice = nullptr;
    float cardSpacing = 0.0f;
    float choiceSpacing = 0.0f;
};

struct LaidOut {
    std::vector<MemoryCardComponent*> cards;
    std::vector<ButtonEvent*> choices;
};

// Copies a card per card and a choice per choice in two centred rows, loads every picture at once and
// sets it; the cards pop in with the host's play-in, the choices wait at scale 0. With tints, card i
// takes the lightest shade of colour i and each choice its row's name (shown when tapped).
Platform::Task<LaidOut> LayOutAsync(const Platform::Component* owner, const Sources& sources, const std::vector<Card>& cards,
                                    const std::vector<Card>& choices, const std::vector<CommonSpriteColorType>& tints);

// The card's turn to its y angle (180 face down, 0 face up), tied to the owner.
Platform::Tween TurnTween(MemoryCardComponent* card, float angle, float duration, Platform::Ease ease);
Platform::Task<> TurnAsync(const Platform::Component* owner, MemoryCardComponent* card, float angle, float duration, Platform::Ease ease);

struct Groups {
    ButtonEvent* memoryButton = nullptr;
    Platform::Node* memoryBase = nullptr;
    Platform::Node* choiceBase = nullptr;
};

// The memory button's turn up to the choices: its sound and the row's memory voice (waited for its
// start), the given cards face down together, the button shrunk, the choice group in place of its own.
Platform::Task<> TurnDownAsync(const Platform::Component* owner, const Groups& groups, const WorkMixPatternSetupData& setupData,
                               WorkVoicePlayer& voicePlayer, const std::vector<MemoryCardComponent*>& cards, float duration, Platform::Ease ease);
// After the pause the choices pop in together; waited for.
Platform::Task<> PopInAsync(const Platform::Component* owner, float interval, const std::vector<ButtonEvent*>& choices);
// The choices take taps and the question title is spoken.
void Ask(const std::vector<ButtonEvent*>& choices, const std::function<void(int)>& onChoice, const WorkMixPatternSetupData& setupData, IWorkMixScene& scene);

// The answer tween under one side of a card, or nullptr.
const Platform::Component* SideFeedback(Platform::Node* side);

}  // namespace MyProject::MemoryCard
