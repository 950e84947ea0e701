/*
 * Runs the task of filling the gap in a card row: picks the missing number, builds the row and two
 * loose cards, and completes the row on the right drop. The public SetupAsync reads one of two
 * task tables and passes plain numbers to the second overload, which another controller can also
 * call directly. Both table checks end in CheckRow, and WrongPool serves the checks as well as the
 * draw, so they agree on which wrong cards exist. A shared Screen carries the panels, the loose
 * cards and the gap's index from setup to AnswerAsync.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTrumpCore/Scripts/NumberTrumpCore1/NumberTrumpCore1Controller.h"
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/TrumpMaster/TrumpType.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrump1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/Master/Generated/Scripts/Runtime/WorkNumberTrumpOrder1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTrump/NumberTrumpSeries.h"

namespace MyProject::NumberTrumpCore::NumberTrumpCore1 {

PLATFORM_REGISTER_COMPONENT(NumberTrumpCore1Controller, NumberTrumpCore1Controller);

namespace {
void CheckRow(const std::string& where, std::span<const int> numbers, std::span<const int> choiceNumbers, int choiceCount,
              const NumberTrumpCards::Cards& cards) {
    // A repeated number would leave the gap ambiguous: its index is found by value, and a second
    // equal card would still stand in the row.
    NumberTrumpSeries::RequireDistinct(where, numbers, 2);
    if (choiceCount != NumberTrumpCore1Controller::CHOICE_COUNT)
        throw Platform::InvalidOperationException(where + "choice count " + std::to_string(choiceCount) + ", the screen shows two loose cards");
    const std::vector<int> pool = NumberTrumpCore1Controller::WrongPool(numbers, choiceNumbers);
    if (pool.empty()) throw Platform::InvalidOperationException(where + "no wrong card: every choice number stands in the row");
    // Row and loose cards share one suit picked at random later, so the row's numbers and all the
    // wrong candidates need a card in each suit.
    NumberTrumpSeries::RequireEverySuit(where, cards, numbers);
    NumberTrumpSeries::RequireEverySuit(where, cards, pool);
}
}  // namespace

// State of one task. numbers and panels run left to right with equal indices, and missingIndex
// points into both; trumpCards follows the drawn choices instead. The component pointers are plain
// and own nothing.
struct NumberTrumpCore1Controller::Screen {
    std::vector<int> numbers;
    int missingNumber = 0;
    std::vector<SetSpriteComponent*> panels;
    size_t missingIndex = 0;
    std::vector<DraggableSpriteCard*> trumpCards;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    IWorkMixScene* scene = nullptr;
};

void NumberTrumpCore1Controller::Check(const std::string& path, std::span<const WorkNumberTrump1Master> rows, const NumberTrumpCards::Cards& cards) {
    // This table's rows give no choice count here, so the constant is passed and the count test in
    // CheckRow cannot fail for them.
    for (const WorkNumberTrump1Master& row : rows)
        CheckRow(NumberTrumpSeries::Where(path, row.TaskId()), row.Numbers(), row.ChoiceNumbers(), CHOICE_COUNT, cards);
}

void NumberTrumpCore1Controller::Check(const std::string& path, std::span<const WorkNumberTrumpOrder1Master> rows, const NumberTrumpCards::Cards& cards) {
    for (const WorkNumberTrumpOrder1Master& row : rows)
        CheckRow(NumberTrumpSeries::Where(path, row.TaskId()), row.Numbers(), row.ChoiceNumbers(), row.ChoiceCount(), cards);
}

// Keeps the first occurrence of each candidate, in the given order. Row 3, 4, 5 with candidates 4,
// 6, 7, 6 gives 6, 7; if every candidate stands in the row the result is empty, which callers must
// treat as an error.
std::vector<int> NumberTrumpCore1Controller::WrongPool(std::span<const int> numbers, std::span<const int> allChoiceNumbers) {
    std::vector<int> pool;
    for (int n : allChoiceNumbers)
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end() && std::find(pool.begin(), pool.end(), n) == pool.end()) pool.push_back(n);
    return pool;
}

Platform::Task<> NumberTrumpCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The work's row chooses the table. Both branches hand over their own copies of the numbers,
    // which the second overload keeps in its coroutine frame across suspensions.
    if (setupData.Row().Is("rows", "trump_order")) {
        const auto& table = NumberTrumpSeries::Load<WorkNumberTrumpOrder1Master>(
            setupData, [](const std::string& path, std::span<const WorkNumberTrumpOrder1Master> rows, const NumberTrumpCards::Cards& cards) { Check(path, rows, cards); });
        const WorkNumberTrumpOrder1Master& row = NumberTrumpSeries::TaskRow(table, setupData);
        // Named, not temporaries of the co_await: the compiler destroys such a temporary twice.
        std::vector<int> sorted = NumberTrumpSeries::Sorted(row.Numbers(), row.IsLarge());
        std::vector<int> choiceNumbers = row.ChoiceNumbers();
        // Only this table sorts its cards and can ask for mirrored end labels.
        co_await SetupAsync(setupData, std::move(sorted), std::move(choiceNumbers), row.ChoiceCount(), row.IsLarge());
        co_return;
    }
    const auto& table = NumberTrumpSeries::Load<WorkNumberTrump1Master>(
        setupData, [](const std::string& path, std::span<const WorkNumberTrump1Master> rows, const NumberTrumpCards::Cards& cards) { Check(path, rows, cards); });
    const WorkNumberTrump1Master& row = NumberTrumpSeries::TaskRow(table, setupData);
    std::vector<int> numbers = row.Numbers();
    std::vector<int> choiceNumbers = row.ChoiceNumbers();
    // The stored order is the order on screen, and false leaves the end labels as they are.
    co_await SetupAsync(setupData, std::move(numbers), std::move(choiceNumbers), CHOICE_COUNT, false);
}

Platform::Task<> NumberTrumpCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<int> numbers, std::vector<int> allChoiceNumbers,
                                                        int choiceCount, bool isLarge) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    auto screen = std::make_shared<Screen>();
    screen->scene = setup.WorkMixScene();
    screen->voicePlayer = WorkVoicePlayer::Create(this, screen->scene);
    // A copy: the handlers and the draw below go on using the numbers parameter.
    screen->numbers = numbers;

    // Another count would leave the missing card off the screen, or a card without a number.
    if (choiceCount != CHOICE_COUNT)
        throw Platform::InvalidOperationException("card row: choice count " + std::to_string(choiceCount) + ", the screen shows two loose cards");
    // This test and the one on the count are repeated here because a direct caller of this
    // overload has not gone through Check.
    const std::vector<int> pool = WrongPool(numbers, allChoiceNumbers);
    if (pool.empty()) throw Platform::InvalidOperationException("card row: no wrong card outside the row");

    // A row of three cards hides each of them once in five tasks: the mission still shows each gap with its
    // wrong card and suit once.
    struct Gap {
        int missing = 0;
        std::vector<int> choices;
        TrumpType suit{};
    };
    const Gap gap = AskedInScene::DrawNew(
        [&] {
            Gap drawn;
            // The missing number comes from the row and the other card from the pool, which shares
            // no number with the row, so just one loose card fits. For row 3, 4, 5 and pool 6, 7,
            // missing 4 may be offered with 7.
            drawn.missing = UsedValuesStatic::Get(numbers);
            drawn.choices = Sorvel::EnumerableExtensionMethods::RandomElements2(pool, drawn.missing, choiceCount);
            drawn.suit = NumberTrumpSeries::PickSuit();
            return drawn;
        },
        [&](const Gap& drawn) {
            // The key holds the suit, the gap, the whole row and the loose cards. Row order
            // counts, but the loose cards go through Unordered so that 4, 7 and 7, 4 are one
            // question.
            std::string question = "trump-gap:" + TrumpTypeExtensionMethods::GetName(drawn.suit) + ":" + std::to_string(drawn.missing) + ":";
            for (int n : numbers) question += std::to_string(n) + ",";
            std::vector<std::string> choices;
            for (int n : drawn.choices) choices.push_back(std::to_string(n));
            return question + ":" + AskedInScene::Unordered(std::move(choices));
        });
    screen->missingNumber = gap.missing;
    // The missing number was drawn from numbers, so the search finds it: 4 in 3, 4, 5 gives index
    // 1.
    screen->missingIndex = static_cast<size_t>(std::find(numbers.begin(), numbers.end(), screen->missingNumber) - numbers.begin());
    const std::vector<int>& choices = gap.choices;
    const TrumpType suit = gap.suit;
    const NumberTrumpCards::Cards cards = NumberTrumpCards::Load(setup);
    // Includes the missing card, so that panels, sprites and numbers keep the same indices; its
    // panel is hidden further down.
    const NumberTrumpCards::Cards rowCards = NumberTrumpSeries::SuitCards(cards, suit, numbers);
    const NumberTrumpCards::Cards choiceCards = NumberTrumpSeries::SuitCards(cards, suit, choices);

    const int count = static_cast<int>(numbers.size());
    screen->panels = CloneExtensionMethods::Clone(m_trumpPanelSource.Get(), count, m_trumpPanelLayoutSpacing);
    screen->trumpCards = CloneExtensionMethods::Clone(m_trumpCardSource.Get(), CHOICE_COUNT, m_trumpCardLayoutSpacing);
    auto rowPictures = NumberTrumpCards::LoadSpritesAsync(rowCards, this);
    auto choicePictures = NumberTrumpCards::LoadSpritesAsync(choiceCards, this);
    const auto rowSprites = co_await std::move(rowPictures);
    const auto choiceSprites = co_await std::move(choicePictures);

    if (isLarge) NumberTrumpSeries::MirrorEndLabels(m_smallHeader.Get(), m_largeHeader.Get());
    // One arrow for each pair of neighbours, at the panels' spacing: a row of four cards gets
    // three. The checked minimum of two cards leaves at least one.
    CloneExtensionMethods::Clone(m_arrowPanelSource.Get(), count - 1, m_trumpPanelLayoutSpacing);

    for (size_t i = 0; i < screen->panels.size(); ++i) screen->panels[i]->Apply(rowSprites.at(i));
    std::weak_ptr<WorkVoicePlayer> voice = screen->voicePlayer;
    // numbers is captured by value because this coroutine's frame is gone when a panel is tapped.
    // The voice player is held weakly, so the panels do not keep it alive.
    ButtonEventExtensionMethods::SetOnClick2(screen->panels, std::function<void(int)>([voice, numbers](int i) {
                                                 if (auto player = voice.lock())
                                                     player->PlayAsync(VoiceUtils::GetVoiceFileName(numbers.at(static_cast<size_t>(i))), true).Forget();
                                             }));
    SetSpriteComponent* missing = screen->panels.at(screen->missingIndex);
    // The panel is only hidden, not removed, so the other panels keep their indices and it still
    // gives the gap's position.
    missing->GetNode()->SetActive(false);
    Platform::Node* slot = m_dropComponent->GetNode();
    const glm::vec3 at = missing->GetNode()->LocalPosition();
    // Takes x and y from the hidden panel but keeps the slot's own depth. Both are local
    // positions, so the slot's parent and the panels' parent must share the same space for the
    // slot to land on the gap.
    slot->SetLocalPosition({at.x, at.y, slot->LocalPosition().z});

    std::weak_ptr<Screen> weak = screen;
    const int missingNumber = screen->missingNumber;
    for (size_t k = 0; k < screen->trumpCards.size(); ++k) {
        DraggableSpriteCard* card = screen->trumpCards[k];
        const int number = choices.at(k);
        // The drop test compares copied numbers and needs no Screen.
        card->Setup(
            choiceSprites.at(k), [number, missingNumber](DropComponent*) { return number == missingNumber; },
            [weak, card, number] {
                // The lift callback holds the Screen weakly and leaves its lifetime to the drop
                // callback; without a Screen a lift neither reorders the cards nor speaks.
                auto s = weak.lock();
                if (!s) return;
                IHasSortingOrderExtensionMethods::SetSortingOrders(s->trumpCards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                s->voicePlayer->PlayAsync(VoiceUtils::GetVoiceFileName(number), true).Forget();
            },
            // The right drop holds the task's state once SetupAsync has returned.
            {}, [this, screen, card](DropComponent*) { AnswerAsync(screen, card).Forget(); });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(screen->scene->WorkArea());
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(screen->trumpCards);

    setup.SetRowTitle({});
    // trumpCards and choices share their order, so the missing number's position in choices is
    // also that of the card the tutorial should drag.
    const size_t right = static_cast<size_t>(std::find(choices.begin(), choices.end(), missingNumber) - choices.begin());
    if (m_dragTutorial) m_dragTutorial->Setup(setup.IsFirstHalfMissionAndFirstTask(), screen->trumpCards.at(right), m_dropComponent.Get());
}

// Started by the drop callback of the fitting card, so there is no wrong case to handle here.
Platform::Task<> NumberTrumpCore1Controller::AnswerAsync(std::shared_ptr<Screen> screen, DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("NumberTrumpCore1.Answer");
    SeTypeExtensionMethods::Play(true);
    // Ends the number voice that lifting the card started, before the same player goes to
    // FinishRowAsync.
    screen->voicePlayer->Stop();
    // The placed card stays where it is from here on; a second drag could start the answer again.
    card->SetCanDrag(false);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(m_dropComponent.Get());
    if (TweenCheckmark* checkmark = m_dropComponent->GetNode()->GetComponentInChildren<TweenCheckmark>(true)) checkmark->Play();

    std::vector<const Platform::Component*> row(screen->panels.begin(), screen->panels.end());
    // The dropped card takes the hidden panel's place, so that row matches screen->numbers
    // position by position. With the gap at index 1 of three, the row is panel 0, the card, panel
    // 2.
    row.at(screen->missingIndex) = card;
    // row lives in this coroutine's frame, and the await keeps it alive until the finish is done;
    // the tap block lasts as long.
    co_await NumberTrumpSeries::FinishRowAsync(this, row, screen->numbers, screen->voicePlayer, screen->scene);
}

}  // namespace MyProject::NumberTrumpCore::NumberTrumpCore1
