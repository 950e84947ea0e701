/*
 * Builds and wires the screen on which one missing card is dragged to its slot. NewScreen fills a
 * Screen from the task, the caller adds the choices, and SetupAsync picks cards, clones the
 * draggable ones, loads pictures and lets Wire attach taps, drags and the hint. A right drop
 * starts the caller's onCorrect, from which Place can fix the card. The choice numbers, the cloned
 * cards and the offered pictures are parallel lists: index i is the same offered card in each.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpMissingCard.h"
#include <algorithm>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::NumberTrumpMissingCard {

namespace {

// The screen once its pictures are in: kept out of the coroutine, so no lambda is made in its frame.
void Wire(const WorkMixPatternSetupData& setupData, const std::shared_ptr<Screen>& screen, const Layout& layout,
          const std::vector<std::shared_ptr<Platform::Sprite>>& panelPictures, const std::vector<std::shared_ptr<Platform::Sprite>>& offeredPictures,
          const std::function<Platform::Task<>(DraggableSpriteCard*)>& onCorrect) {
    const std::vector<int> sampleNumbers = screen->panelNumbers;
    // Pictures beyond the last panel stay unused, while a panel without a picture makes at()
    // throw.
    for (size_t i = 0; i < layout.panels.size(); ++i) layout.panels[i]->Apply(panelPictures.at(i));
    std::weak_ptr<WorkVoicePlayer> voice = screen->workVoicePlayer;
    ButtonEventExtensionMethods::SetOnClick2(layout.panels, std::function<void(int)>([voice, sampleNumbers](int i) {
                                                 if (auto player = voice.lock())
                                                     player->PlayAsync(VoiceUtils::GetVoiceFileName(sampleNumbers.at(static_cast<size_t>(i))), true).Forget();
                                             }));

    const int resultNumber = screen->rightNumber;
    const int order = layout.dragSortingOrder;
    const WorkArea& area = screen->scene->WorkArea();
    // Weak for the drag callback, which quits quietly once the screen is gone. The copy of
    // onCorrect in each card may hold the screen itself and so decide how long it lives.
    std::weak_ptr<Screen> weak = screen;
    for (size_t i = 0; i < screen->trumpCards.size(); ++i) {
        DraggableSpriteCard* card = screen->trumpCards[i];
        const int number = screen->choiceNumbers[i];
        // The predicate compares numbers, not cards, so a second offered card with the right
        // number would be accepted as well. onCorrect is copied into each card because Wire has
        // long returned when a drop comes.
        card->Setup(
            offeredPictures.at(i), [number, resultNumber](DropComponent*) { return number == resultNumber; },
            [weak, card, number, order] {
                auto s = weak.lock();
                if (!s) return;
                IHasSortingOrderExtensionMethods::SetSortingOrders(s->trumpCards, card, order);
                s->workVoicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(number), true).Forget();
            },
            {}, [onCorrect, card](DropComponent*) { onCorrect(card).Forget(); });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(screen->trumpCards);

    // Checked even without a hint, as no drop could succeed if the right number were absent. With
    // choices 3, 5, 4 and the right number 4 the index is 2, so the hint uses trumpCards[2].
    const auto right = std::find(screen->choiceNumbers.begin(), screen->choiceNumbers.end(), resultNumber);
    if (right == screen->choiceNumbers.end()) throw Platform::InvalidOperationException("playing-card work: no offered card shows the right number");
    if (layout.dragTutorial)
        layout.dragTutorial->Setup(setupData.IsFirstHalfMissionAndFirstTask(), screen->trumpCards.at(static_cast<size_t>(right - screen->choiceNumbers.begin())),
                                   layout.dropComponent);
}

}  // namespace

std::shared_ptr<Screen> NewScreen(Platform::Component* owner, const WorkMixPatternSetupData& setupData) {
    auto screen = std::make_shared<Screen>();
    screen->scene = setupData.WorkMixScene();
    screen->workVoicePlayer = WorkVoicePlayer::Create(owner, screen->scene);
    screen->problem = NumberTrumpProblem::Pick(setupData);
    // Copies, so a caller may change what the panels show or which card is right before SetupAsync
    // without touching the problem.
    screen->panelNumbers = screen->problem.sampleNumbers;
    screen->rightNumber = screen->problem.resultNumber;
    screen->signKey = NumberTrumpProblem::SignTextKey(setupData);
    screen->cards = NumberTrumpCards::Load(setupData);
    // choiceNumbers is still empty here and must be filled before SetupAsync.
    return screen;
}

Platform::Task<> SetupAsync(const Platform::Component* owner, const WorkMixPatternSetupData& setupData, std::shared_ptr<Screen> screen,
                            const Layout& layout, std::function<Platform::Task<>(DraggableSpriteCard*)> onCorrect) {
    namespace Cards = NumberTrumpCards;
    // Panel cards are drawn first and then taken out of the pool: if a panel shows a 3 and a 3 is
    // also offered, the two are different cards.
    const auto panelCards = Cards::FindAllByNumbersUnique(screen->cards, screen->panelNumbers);
    const auto offeredCards = layout.offeredCardsAtRandom ? Cards::FindAllByNumbersUnique(Cards::Without(screen->cards, panelCards), screen->choiceNumbers)
                                                          : Cards::FindAllByNumbersExcept(screen->cards, panelCards, screen->choiceNumbers);
    screen->trumpCards = CloneExtensionMethods::Clone(layout.cardSource, static_cast<int>(screen->choiceNumbers.size()), layout.cardLayoutSpacing);
    // layout and setupData are references read again after these waits, so the caller must keep
    // both alive until the task ends.
    const auto panelPictures = co_await Cards::LoadSpritesAsync(panelCards, owner);
    const auto offeredPictures = co_await Cards::LoadSpritesAsync(offeredCards, owner);
    Wire(setupData, screen, layout, panelPictures, offeredPictures, onCorrect);
}

void Place(Screen& screen, DraggableSpriteCard* card, TweenCheckmark* checkmark, Platform::Node* parent) {
    SeTypeExtensionMethods::Play(true);
    // Cuts off a number still being spoken, so it does not run into the reading of the formula.
    screen.workVoicePlayer->Stop();
    card->SetCanDrag(false);
    if (checkmark) checkmark->Play();
    card->GetNode()->SetParent(parent);
}

}  // namespace MyProject::NumberTrumpMissingCard
