#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpProblem.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpCards.h"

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
// on panels, a row of offered cards, one of them the right number.
namespace MyProject::NumberTrumpMissingCard {

struct Screen {
    NumberTrumpProblem::Problem problem;
    // The numbers the panels show, in panel order (the formula's by default), and the number of the one
    // right card (the result by default).
    std::vector<int> panelNumbers;
    int rightNumber = 0;
    std::vector<int> choiceNumbers;
    // The shared text the sign is read with ("formula.plus" or "formula.minus").
    const char* signKey = "formula.minus";
    NumberTrumpCards::Cards cards;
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
    // Offered cards: a random free card of each number, or (false) the first one the table lists.
    bool offeredCardsAtRandom = false;
};

// The task's problem and the cards drawn from the row's tables, the scene and a voice player for owner;
// the choices are the caller's.
std::shared_ptr<Screen> NewScreen(Platform::Component* owner, const WorkMixPatternSetupData& setupData);

// Builds the screen for the screen's problem and choices: panel cards (all different, one per panel
// number), offered cards (never a panel's card), pictures, the tap on a panel, the drags, the sequence-in and the hint.
// A right drop starts onCorrect(card) without waiting.
Platform::Task<> SetupAsync(const Platform::Component* owner, const WorkMixPatternSetupData& setupData, std::shared_ptr<Screen> screen,
                            const Layout& layout, std::function<Platform::Task<>(DraggableSpriteCard*)> onCorrect);

// The right card taken: the right chime, the voices stopped, the card fixed and hung under parent (which
// then hops it), the slot's checkmark in.
void Place(Screen& screen, DraggableSpriteCard* card, TweenCheckmark* checkmark, Platform::Node* parent);

}  // namespace MyProject::NumberTrumpMissingCard
