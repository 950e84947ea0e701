#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/Common/NumberSubtractLeftNumberPick.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractTrump/Common/NumberSubtractTrumpCards.h"

namespace Platform {
class Component;
class Node;
}  // namespace Platform

namespace MyProject {
class DragTutorial;
class DraggableSpriteCard;
class DropComponent;
class IWorkMixScene;
class SetSpriteComponent;
class TweenCheckmark;
class WorkMixPatternSetupData;
class WorkVoicePlayer;
}  // namespace MyProject

// The screens on which the child drags the one missing playing card into its slot: the formula's cards
// on panels, a row of offered cards, the right one showing the result.
namespace MyProject::NumberSubtractTrump::NumberSubtractTrumpMissingCard {

struct Screen {
    NumberSubtractLeftNumberPick::Problem problem;
    std::vector<int> choiceNumbers;
    NumberSubtractTrumpCards::Cards cards;
    std::vector<DraggableSpriteCard*> trumpCards;
    std::shared_ptr<WorkVoicePlayer> workVoicePlayer;
    IWorkMixScene* scene = nullptr;
};

struct Layout {
    std::vector<SetSpriteComponent*> panels;
    DraggableSpriteCard* cardSource = nullptr;
    DropComponent* dropComponent = nullptr;
    DragTutorial* dragTutorial = nullptr;
    float cardLayoutSpacing = 0;
    // Offered cards draw at this order while one is dragged, the dragged one above.
    int dragSortingOrder = 0;
};

// The task's problem and the cards drawn from the row's tables, the scene and a voice player for owner;
// the choices are the caller's.
std::shared_ptr<Screen> NewScreen(Platform::Component* owner, const WorkMixPatternSetupData& setupData);

// Builds the screen for the screen's problem and choices: panel cards (all different), offered cards
// (never a panel's card), pictures, the tap on a panel, the drags, the sequence-in and the hint.
// A right drop starts onCorrect(card) without waiting.
Platform::Task<> SetupAsync(const Platform::Component* owner, const WorkMixPatternSetupData& setupData, std::shared_ptr<Screen> screen,
                            const Layout& layout, std::function<Platform::Task<>(DraggableSpriteCard*)> onCorrect);

// The right card taken: the right chime, the voices stopped, the card fixed and hung under parent (which
// then hops it), the slot's checkmark in.
void Place(Screen& screen, DraggableSpriteCard* card, TweenCheckmark* checkmark, Platform::Node* parent);

}  // namespace MyProject::NumberSubtractTrump::NumberSubtractTrumpMissingCard
